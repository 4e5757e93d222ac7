/*
 * Makes a button play a sound and then close and open the dialogs set on it. Clicks are heard only
 * while the component is enabled. A shop button first tells `UIManager` where the shop is opened
 * from, before its dialog events go out.
 */
#include "shell/dialogs/button_action.h"

#include "platform/ui/button.h"
#include "shell/audio/sound_manager.h"
#include "shell/dialogs/ui_manager.h"

namespace shell {
namespace {

SoundItem PickEnterSound() {
  constexpr int kDraws = 100, kDrawsEach = 33;
  // Draws 0 to 32 give the first sound, 33 to 65 the second and the rest the third.
  const int draw = Random::Range(0, kDraws);
  if (draw < kDrawsEach) return SoundItem::Click_Enter;
  return draw < 2 * kDrawsEach ? SoundItem::Click_Enter_2 : SoundItem::Click_Enter_3;
}

std::optional<SoundItem> SoundOf(ButtonAction::ButtonType kind) {
  using enum ButtonAction::ButtonType;
  if (kind == NoSound) return std::nullopt;
  if (kind == Click_Enter) return PickEnterSound();
  // The name depends on the enum's order: kinds declared before `NoSound` get the prefix, so
  // moving one across it changes which sound is looked up.
  return ParseEnum<SoundItem>((kind < NoSound ? "Button" : "") + EnumName(kind));
}

}  // namespace

REGISTER(ButtonAction) {
  FIELDS(openDialogs, closeDialogs, opensShop, shopOpenedFrom, buttonType);
  OPERATIONS(ButtonClicked, PlayButtonSound);
}

void ButtonAction::OnEnable() {
  if (const auto button = Get<Button>()) button->onClick.Add(this, &ButtonAction::ButtonClicked);
}

void ButtonAction::OnDisable() {
  if (const auto button = Get<Button>()) button->onClick.Remove(this);
}

void ButtonAction::ButtonClicked() {
  if (opensShop) {
    Log("this button opens shop");
    UIManager::instance->ShopIsOpening(shopOpenedFrom);
  }
  PlayButtonSound();
  for (const DialogIDs id : closeDialogs) UIManager::instance->closeDialog.Raise(id);
  for (const DialogIDs id : openDialogs) UIManager::instance->showDialog.Raise(id);
}

void ButtonAction::PlayButtonSound() const {
  if (!SoundManager::instance) return LogError("SoundManager missing");
  if (const auto sound = SoundOf(buttonType)) SoundManager::instance->PlaySound(*sound);
}

}  // namespace shell
