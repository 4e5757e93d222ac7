/*
 * Switches the looks of the hint and skip buttons, and the panel's sections, on and off.
 * RefreshHelpDialog works the looks out from the inventory and the tutorial when the panel is
 * enabled and whenever refreshInventory is raised while it is shown. MiniGameShown and
 * MiniGameClosed swap the sections between room and mini-game.
 */
#include "shell/screens/help_dialog.h"

#include "guidance/hints/hint_manager.h"
#include "guidance/tutorial/tutorial_controller.h"
#include "meta/economy/economy_manager.h"
#include "room/constants.h"

namespace shell {

using guidance::TutorialController;
using meta::EconomyManager;

REGISTER(HelpDialog) {
  FIELDS(helpButtons, helpSections, helpButton);
  OPERATIONS(RefreshHelpDialog, SetHintButton, SetSkipButton, MiniGameShown, MiniGameClosed);
  type.Require("the panel needs ten looks and four sections", [](const HelpDialog& help) {
    return help.helpButtons.Count() >= kLookCount && help.helpSections.Count() >= kSectionCount;
  });
}

void HelpDialog::OnEnable() {
  if (helpButton) helpButton->SetActive(false);
  RefreshHelpDialog();
  // Paired with the Remove in OnDisable, so a hidden panel does not react to the inventory.
  EconomyManager::refreshInventory->Add(this, &HelpDialog::RefreshHelpDialog);
  if (const auto tutorial = TutorialController::instance) tutorial->HelpDialogOnEnable();
}

void HelpDialog::OnDisable() {
  if (helpButton && !IsQuitting()) helpButton->SetActive(true);
  EconomyManager::refreshInventory->Remove(this);
}

void HelpDialog::RefreshHelpDialog() {
  const ButtonState skip =
      EconomyManager::instance->inventory->HasSkips(1) ? ButtonState::Active : ButtonState::Missing;
  ShowLook(skip, {kMiniGameSkipActive, kMiniGameSkipMissing});
  // During the tutorial the room's skip is disabled whatever the stock, while the mini-game's look
  // above goes by stock alone.
  SetSkipButton(TutorialController::IsTutorialActive() ? ButtonState::Disabled : skip);
  SetHintButton(HintState());
}

// The tutorial is asked first, so the stock plays no part while it runs. Outside it, an empty
// stock gives Missing even if the next hint would be a repeat.
HelpDialog::ButtonState HelpDialog::HintState() const {
  if (TutorialController::IsTutorialActive()) {
    const Ref<TutorialController> tutorial = TutorialController::instance;
    if (!tutorial || !tutorial->ShouldSetFreeHint()) return ButtonState::Disabled;
    Log("<color=yellow>FREE HINT BUTTON TUTORIAL</color>");
    return ButtonState::ActiveFree;
  }
  if (!EconomyManager::instance->inventory->HasHints(1)) return ButtonState::Missing;
  return guidance::HintManager::instance->IsNextHintRepeatOfPrevious() ? ButtonState::ActiveRepeat
                                                                       : ButtonState::Active;
}

void HelpDialog::SetHintButton(ButtonState state) {
  ShowLook(state, {kHintActive, kHintMissing, kHintDisabled, kHintFree, kHintRepeat});
}

void HelpDialog::SetSkipButton(ButtonState state) { ShowLook(state, {kSkipActive, kSkipMissing, kSkipDisabled}); }

// The list is ordered by ButtonState, not by Look: Missing is 1 and picks the second entry,
// kHintMissing, whose own index is 2. The skip button lists three looks, so ActiveFree, which is
// 3, ends in the Fault.
void HelpDialog::ShowLook(ButtonState state, std::initializer_list<Look> looksByState) {
  const auto index = static_cast<size_t>(state);
  if (index >= looksByState.size()) Fault("state is out of range for this button");
  for (const Look look : looksByState) helpButtons[look]->SetActive(look == std::data(looksByState)[index]);
}

void HelpDialog::MiniGameShown() {
  ShowSection(kRoomHint, false);
  ShowSection(kRoomSkip, false);
  ShowSection(kMiniGameSkip, true);
  if (*room::Constants::miniGameHintActive) ShowSection(kMiniGameHint, true);
  helpButtons[EconomyManager::instance->inventory->HasSkips(1) ? kMiniGameSkipActive : kMiniGameSkipMissing]->SetActive(
      true);
}

void HelpDialog::MiniGameClosed() {
  ShowSection(kRoomHint, true);
  ShowSection(kRoomSkip, true);
  ShowSection(kMiniGameSkip, false);
  ShowSection(kMiniGameHint, false);
}

void HelpDialog::ShowSection(Section section, bool shown) {
  if (helpSections[section]) helpSections[section]->SetActive(shown);
}

}  // namespace shell
