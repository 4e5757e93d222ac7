/*
 * Turns the hub's show and close requests for one id into an animator trigger or a plain switch of
 * the content, and brings sound, blur, room blocker and ad banner along. `Start` subscribes both
 * handlers to the hub. `dialogShown` is the state they share with the back key and the glyph work,
 * and it makes a repeated request do nothing. While the dialog is closed, the glyphs of its texts
 * are placed in small portions, starting over whenever those texts change.
 */
#include "shell/dialogs/dialog_instance.h"

#include "platform/animation/animator.h"
#include "platform/input/input.h"
#include "room/constants.h"
#include "room/inventory/asset_bar.h"
#include "services/ads/ads_manager.h"
#include "shell/audio/sound_manager.h"
#include "shell/dialogs/ui_manager.h"
#include "shell/localization/localize_me.h"
#include "toolkit/visuals/blur_renderer.h"

namespace shell {

using room::AssetBar;
using services::AdsManager;
using toolkit::BlurRenderer;

REGISTER(DialogInstance) {
  FIELDS(dialogInstanceId, controlEscapeButton, openDialogsOnClose, playAnimation, UseBlur, turnOffBlurOnDisable,
         blockGameplay, playOpenSound, playCloseSound);
  OPERATIONS(ShowDialog, CloseDialog);
  type.Require("its first child needs an animator or, without playAnimation, a child to switch",
               [](const DialogInstance& dialog) {
                 if (dialog.node().ChildCount() == 0) return false;
                 const Ref<Node> motion = dialog.node().Child(0);
                 return dialog.playAnimation ? bool(motion->Get<Animator>()) : motion->ChildCount() > 0;
               });
}

REGISTER(DialogsDimController) { OPERATIONS(ShowDim, HideDim); }

REGISTER(DisableOnDisable) {}

namespace {

// Each glyph new to the atlas takes about a millisecond to rasterise.
constexpr int kGlyphsAheadPerTurn = 2;

}  // namespace

void DialogInstance::Start() {
  // So that its first showing does not wait for the glyphs that no screen before it has shown.
  PlaceGlyphsAheadAgain();
  if (!UIManager::instance) return;
  UIManager::instance->showDialog.Add(this, &DialogInstance::ShowDialog);
  UIManager::instance->closeDialog.Add(this, &DialogInstance::CloseDialog);
}

void DialogInstance::ShowDialog(DialogIDs id) {
  // A second request to show an open dialog ends here, so the sound, the trigger and the change of
  // stacking happen once for each opening.
  if (id != dialogInstanceId || dialogShown) return;
  if (id == DialogIDs::GamePlayMenu && AssetBar::instance) AssetBar::instance->ShowAssetBar();
  dialogShown = true;
  if (playOpenSound && SoundManager::instance) SoundManager::instance->PlaySound(SoundItem::DialogOpen);
  if (blockGameplay) UIManager::instance->BlockGameplay(id);
  // The last index is the front: among five siblings the dialog moves to index 4. A root without a
  // parent keeps its place.
  if (const Ref<Node> layer = node().Parent()) node().SetSiblingIndex(layer->ChildCount() - 1);
  Animate(true);
  // The dialog shown last decides about the blur, so one without `UseBlur` also takes away the
  // blur that an earlier dialog asked for.
  if (const auto blur = BlurRenderer::instance) UseBlur ? blur->ShowBlur() : blur->HideBlur();
  if (AdsManager::instance) AdsManager::instance->CheckBanner(true);
}

void DialogInstance::CloseDialog(DialogIDs id) {
  if (id != dialogInstanceId || !dialogShown) return;
  if (id == DialogIDs::GamePlayMenu && AssetBar::instance) AssetBar::instance->HideAssetBar();
  // The pending press is dropped too; otherwise a key that went down in this showing could close
  // the next one when released.
  dialogShown = didStartEscape = false;
  if (playCloseSound && SoundManager::instance) SoundManager::instance->PlaySound(SoundItem::DialogClose);
  if (blockGameplay) UIManager::instance->UnblockGameplay(id);
  Animate(false);
  if (turnOffBlurOnDisable && BlurRenderer::instance) BlurRenderer::instance->HideBlur();
  if (AdsManager::instance) AdsManager::instance->CheckBanner(false);
}

void DialogInstance::Animate(bool show) {
  const Ref<Node> motion = node().Child(0);
  if (playAnimation) {
    motion->Get<Animator>()->SetTrigger(show ? "ShowDialog" : "CloseDialog");
  } else {
    motion->Child(0)->SetActive(show);
  }
}

void DialogInstance::PlaceGlyphsAheadAgain() {
  // The list of texts is kept and only the position goes back to the first. If the work is already
  // queued, that is enough, and a second job would advance the same index.
  nextTextAhead = 0;
  if (std::exchange(placingAhead, true)) return;
  // The result serves twice: it tells whether to call again, and when false it clears
  // `placingAhead`, so that a later request can queue the work anew.
  WorkAhead([this] { return placingAhead = PlaceGlyphsAhead(); });
}

bool DialogInstance::PlaceGlyphsAhead() {
  if (dialogShown) return false;  // showing it has placed them
  if (!textsAhead) textsAhead = node().GetAllInChildren<Text>(Search::IncludeInactive);
  // With a budget of 2, a text that places 1 glyph is finished and leaves 1 for the next. If that
  // one places 1 as well, it has used all it was offered, so the index stays and the next turn
  // asks it again.
  for (int placed = 0; placed < kGlyphsAheadPerTurn && nextTextAhead < textsAhead->Count();) {
    const Ref<Text> label = (*textsAhead)[nextTextAhead];
    const int most = kGlyphsAheadPerTurn - placed;
    int placedNow = 0;
    // An empty reference counts as nothing placed and is passed over.
    if (label) {
      const Ref<LocalizeMe> localized = label->Get<LocalizeMe>();
      placedNow = localized ? label->PlaceGlyphs(localized->TextToShow(), localized->FontToShow(), most)
                            : label->PlaceGlyphs(label->text, label->font, most);
    }
    placed += placedNow;
    if (placedNow < most) ++nextTextAhead;  // otherwise it may need more
  }
  return nextTextAhead < textsAhead->Count();
}

void DialogInstance::Update() {
  if (!dialogShown) return;
  if (Input::KeyDown(Key::Back)) didStartEscape = true;
  // Press and release must both fall into this showing. A dialog opened by the release that closed
  // another one has seen no press, and stays open.
  if (!Input::KeyUp(Key::Back) || !didStartEscape) return;
  if (!controlEscapeButton || *room::Constants::nativeFullscreenShown) return;
  // Both requests go through the hub and not straight to the method here, so that its record of
  // open dialogs stays right.
  shell::CloseDialog(dialogInstanceId);
  for (const DialogIDs id : openDialogsOnClose) shell::ShowDialog(id);
}

void DialogsDimController::ShowDim() { Get<Animator>()->SetTrigger("ShowDim"); }
void DialogsDimController::HideDim() { Get<Animator>()->SetTrigger("HideDim"); }

}  // namespace shell
