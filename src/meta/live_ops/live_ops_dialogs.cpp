/*
 * Puts up the dialogs around a live event: the notice before it can be joined, the two invitations
 * and the final reward. The base class owns the enable and disable callbacks, holds hints back
 * between them and passes control on to Opened and Closed. CloseButton asks the shell to close a
 * dialog by its id, while a refusal is stored and a reward collected in Closed.
 */
#include "meta/live_ops/live_ops_dialogs.h"

#include "guidance/hints/hint_manager.h"
#include "meta/backend/cloud_backend_controller.h"
#include "meta/live_ops/live_ops_controller.h"
#include "meta/live_ops/live_ops_keys.h"
#include "meta/live_ops/live_ops_leader_board_dialog.h"
#include "room/constants.h"
#include "room/levels/level_order.h"
#include "shell/dialogs/back_key.h"
#include "shell/dialogs/ui_manager.h"
#include "toolkit/visuals/blur_renderer.h"

namespace meta {
namespace {

using guidance::HintManager;
using room::Constants;
using shell::DialogIDs;

constexpr const char* kPreStartText = "LiveOpsPreStartSpeechBubbleTextOriginal";

// Any other open dialog makes this false, and the blur then stays for it.
bool IsRoomInView() {
  return shell::UIManager::instance->openedDialogs.All(
      [](DialogIDs id) { return id == DialogIDs::GamePlayMenu || id == DialogIDs::Cinematic; });
}

}  // namespace

REGISTER(LiveOpsDialog) { OPERATIONS(CloseButton); }

void LiveOpsDialog::CloseOnBackKey() {
  shell::ListenToBackKey(this, [this] { CloseButton(); });
}

void LiveOpsDialog::OnEnable() {
  if (HintManager::instance) HintManager::instance->StopAndHoldHint(HintManager::HintBlockReason::DialogOpen);
  Opened();
}

void LiveOpsDialog::OnDisable() {
  // Closed has lasting effects, so quitting with the second invitation open does not store a
  // refusal.
  if (IsQuitting()) return;
  if (HintManager::instance) HintManager::instance->RemoveBlockReason(HintManager::HintBlockReason::DialogOpen);
  if (const auto blur = toolkit::BlurRenderer::instance; blur && IsRoomInView()) blur->HideBlur();
  Closed();
}

REGISTER(LiveOpsPreStartDialog) {
  type.Base<LiveOpsDialog>();
  FIELDS(contentText);
  OPERATIONS(SetupDialog, TextLocalized);
}

void LiveOpsPreStartDialog::CloseButton() { shell::CloseDialog(DialogIDs::LiveOpsPreStartDialog); }

void LiveOpsPreStartDialog::SetupDialog() {
  // The label's text is overwritten below, so the form with the placeholder is stored first. A
  // later opening fills in the stored form again.
  if (!Prefs::Has(kPreStartText)) Prefs::SetString(kPreStartText, contentText->text);
  // A threshold of 19 shows level 20. The sum is made in 64 bits so that the largest int does not
  // overflow.
  const int64_t firstLevel = int64_t{LiveOpsController::instance->Threshold()} + 1;
  contentText->text = ReplaceAll(Prefs::GetString(kPreStartText), "[a]", std::to_string(firstLevel));
}

void LiveOpsPreStartDialog::TextLocalized() {
  // Without this, SetupDialog would keep the stored text and put the previous wording back.
  Prefs::Delete(kPreStartText);
  SetupDialog();
}

REGISTER(LiveOpsEnteranceDialog) {
  type.Base<LiveOpsDialog>();
  OPERATIONS(OptInLiveOpsEvent);
}

void LiveOpsEnteranceDialog::OptInLiveOpsEvent() {
  CloudBackendController::instance->OptedInLiveOpsEvent();
  shell::CloseDialog(DialogIDs::LiveOpsEnteranceDialog);
}

void LiveOpsEnteranceDialog::CloseButton() {
  shell::CloseDialog(DialogIDs::LiveOpsEnteranceDialog);
  shell::ShowDialog(DialogIDs::LiveOpsEnteranceBackupDialog);
}

REGISTER(LiveOpsEnteranceBackupDialog) {
  type.Base<LiveOpsDialog>();
  OPERATIONS(OptInLiveOpsEvent);
}

void LiveOpsEnteranceBackupDialog::Awake() { CloseOnBackKey(); }

void LiveOpsEnteranceBackupDialog::OptInLiveOpsEvent() {
  CloudBackendController::instance->OptedInLiveOpsEvent();
  // Set before closing, because Closed reads it to tell joining from refusing.
  optIn = true;
  CloseButton();
}

void LiveOpsEnteranceBackupDialog::CloseButton() { shell::CloseDialog(DialogIDs::LiveOpsEnteranceBackupDialog); }

void LiveOpsEnteranceBackupDialog::Closed() {
  // The presence of the key is what counts, not its text.
  if (!optIn) Prefs::SetString(live_keys::kOptOut, "asd");
}

REGISTER(LiveOpsRewardDialog) {
  type.Base<LiveOpsDialog>();
  FIELDS(amounts);
}

void LiveOpsRewardDialog::CloseButton() { shell::CloseDialog(DialogIDs::LiveOpsRewardDialog); }

void LiveOpsRewardDialog::Opened() {
  shown = *Constants::rewardableItemStatic;
  amounts.Show(shown ? shown->rewards : List<RewardableItem::OneReward>());
  // With no reward the dialog closes itself, and Closed still does its part.
  if (!shown) CloseButton();
}

void LiveOpsRewardDialog::Closed() {
  if (const auto client = LiveOpsController::instance; client && *Constants::showLiveOpsFinishedDialog) {
    Constants::rewardableItemStatic = shown;  // another grant may have used the slot meanwhile
    client->CollectRewards(false);
  }
  // The flag is cleared as it is read, so one opening moves the level order on once.
  if (std::exchange(*LiveOpsLeaderBoardDialog::openedFromLevelDone, false)) {
    room::LevelOrder::instance->LevelCompletedDialogClosed();
  }
}

}  // namespace meta
