/*
 * Runs one level's cell, from working out what each track offers to carrying out its claims.
 * SetBattlePassField has to come first, since the level index it stores names the cell's claim
 * keys. RefreshButtonStates then derives both tracks' states from the level's state, the stored
 * claims and the switches, and the buttons act on the states it left. A press that pays or spins
 * stores its claim and ends in another refresh, which turns the track to claimed. In the
 * level-complete dialog the newest cell can stay covered until UnlockRewards.
 */
#include "meta/battle_pass/battle_pass_field.h"

#include "meta/battle_pass/buy_battle_pass_dialog.h"
#include "meta/economy/economy_manager.h"
#include "meta/wheel/spin_the_wheel_dialog.h"
#include "platform/animation/animator.h"
#include "platform/animation/skeleton_player.h"
#include "platform/storage/prefs.h"
#include "platform/text/text.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "room/constants.h"
#include "room/levels/level_order.h"
#include "services/ads/ads_manager.h"
#include "shell/audio/sound_manager.h"
#include "shell/dialogs/ui_manager.h"

namespace meta {
namespace {

using room::Constants;
using services::AdsManager;
using shell::DialogIDs;
using shell::SoundItem;
using ItemType = RewardableItem::OneReward::ItemType;
using RewardState = FieldSetReward::RewardState;

// Each is followed by the level's index.
constexpr const char* kFreeCollected = "BattlePassFreeCollected";
// EconomyManager writes this key and FieldSetReward reads it, both with the name spelled out, so a
// rename has to reach them too.
constexpr const char* kDoubleCollected = "BattlePassDoubleFreeCollected";
constexpr const char* kVipCollected = "BattlePassVipCollected";
/// The claims of before the last reset of progress, by their keys.
constexpr const char* kClaimsSetAside = "BattlePassClaimsBeforeReset";

constexpr Vec2 kCoverSize{383.34f, 326.38f};
constexpr float kUnlockSeconds = 3.66f, kKissSeconds = 2.8f;
constexpr int kGrannyTrack = 1;

// Compares by order: a LevelState declared after Active counts as done, so a new state's place in
// that enum matters.
bool IsDone(int level) {
  return room::LevelOrder::instance->GetLevelState(level) > room::SingleLevel::LevelState::Active;
}

bool IsVideoReady() {
  return AdsManager::instance && AdsManager::instance->IsRewardedVideoReady(AdsManager::Location::BattlePass);
}

ItemType FirstType(const List<RewardableItem::OneReward>& rewards) {
  return rewards.empty() ? ItemType::Coins : rewards[0].itemType;
}

void Play(SoundItem sound) {
  if (shell::SoundManager::instance) shell::SoundManager::instance->PlaySound(sound);
}

// The state's number picks the look: 3 turns on looks[3] and turns the others off. State 0 is
// NotDone in both enums and shows the dim frame.
void ShowState(const List<Ref<Node>>& looks, int state, Node& litFrame, Node& dimFrame) {
  for (int i = 0; i < looks.Count(); ++i) looks[i]->SetActive(i == state);
  litFrame.SetActive(state != 0);
  dimFrame.SetActive(state == 0);
}

}  // namespace

REGISTER(BattlePassField) {
  FIELDS(levelText, vipButtonStates, freeButtonStates, lockedBadge, completedBadge, goldenActiveObject,
         goldenInactiveObject, silverActiveObject, silverInactiveObject, fullGlowImage, lockedPosition,
         isLevelDoneField, covers, claimGroups, fieldSetRewardVip, fieldSetRewardFree, GrannySpine);
  OPERATIONS(TopRewardsButton, BottomRewardsButton, FreeDoubleRewardButtonClicked, UnlockRewards, AnimationFinished);
}

// Starts from the list set aside earlier and adds the keys now stored, without duplicates, so
// claims survive several resets in a row. A free claim on level index 4 is found as
// BattlePassFreeCollected4.
List<std::string> BattlePassField::Claims() {
  List<std::string> claims = Prefs::GetStringArray(kClaimsSetAside);
  const auto economy = EconomyManager::instance;
  const int fields = economy && economy->battlePassRewards ? economy->battlePassRewards->battlePassRewards.Count() : 0;
  for (int level = 0; level < fields; ++level) {
    for (const char* prefix : {kFreeCollected, kDoubleCollected, kVipCollected}) {
      const std::string key = fmt::format("{}{}", prefix, level);
      if (Prefs::Has(key) && !claims.Contains(key)) claims.push_back(key);
    }
  }
  return claims;
}

void BattlePassField::SetClaimsAside(const List<std::string>& claims) {
  // An empty list writes nothing, so it can't wipe claims set aside before.
  if (!claims.empty()) Prefs::SetStringArray(kClaimsSetAside, claims);
}

void BattlePassField::RestoreClaimsSetAside() {
  for (const std::string& key : Prefs::GetStringArray(kClaimsSetAside)) {
    if (!Prefs::Has(key)) Prefs::SetString(key, "aaa");
  }
}

DialogIDs BattlePassField::Dialog() const {
  return isLevelDoneField ? DialogIDs::LevelDoneBattlePass : DialogIDs::BattlepassCurrentStateDialog;
}

// What the refresh reads is set before it runs at the end. Clearing `revealed` lets a newest cell
// be covered again in this showing. Levels count from 0 and labels from 1, so index 4 is shown as
// 5.
void BattlePassField::SetBattlePassField(const BattlePassRewards::GroupOfRewards& group, int level, bool listed) {
  inTable = listed;
  fieldSetRewardVip->SetBattlePassFieldReward(group, level, true);
  fieldSetRewardFree->SetBattlePassFieldReward(group, level, false);
  fieldTypeVip = FirstType(group.vipRewards);
  fieldTypeFree = FirstType(group.freeRewards);
  levelId = level;
  levelText->text = std::to_string(level + 1);
  revealed = false;
  RefreshButtonStates();
}

// Both tracks are first drawn in the cell's common state and a claimed one is greyed afterwards;
// the other order would colour it again.
void BattlePassField::RefreshButtonStates() {
  const bool done = IsDone(levelId);
  SetLevelCompletedState(done);
  if (done) {
    ShowUnlocking();
  } else {
    SetCovered(false);
    SetGlow(0);
    RefreshWidgets(RewardState::Locked);
  }

  // A level that isn't done shows NotDone even if its claim is stored, as after a reset and a
  // restore. The claim shows once the level is done again.
  SetVipState(done ? CurrentVipState() : VipState::NotDone);
  SetFreeState(done ? CurrentFreeState() : FreeState::NotDone);
  if (vipState == VipState::Claimed) fieldSetRewardVip->RefreshRewards(RewardState::Claimed);
  if (freeState == FreeState::Claimed) fieldSetRewardFree->RefreshRewards(RewardState::Claimed);
}

void BattlePassField::ShowUnlocking() {
  // With levels 0 to 4 done, cell 3 opens at once because 4 is done, while cell 4 goes on to the
  // waiting branch below. In the overview cell 4 opens at once too.
  if (IsDone(levelId + 1) || !isLevelDoneField) {
    SetCovered(false);
    SetGlow(1);
    return RefreshWidgets(RewardState::Unlocked);
  }
  // The newest cell waits for its dialog to unlock it.
  const bool fromWheel = *Constants::battlePassFromSpinTheWheel;
  SetCovered(!revealed && levelId != 0 && !fromWheel);
  // A widget that is already Unlocked ignores this request, so refreshes after UnlockRewards don't
  // grey the rewards again.
  if (!fromWheel) RefreshWidgets(RewardState::ToBeUnlockedNow);
}

// A cell beyond a short remote table has nothing to claim.
BattlePassField::VipState BattlePassField::CurrentVipState() const {
  // Looked up before the table, so a reward taken earlier still shows as claimed if the table has
  // become shorter.
  if (Prefs::Has(Key(kVipCollected))) return VipState::Claimed;
  if (!inTable) return VipState::NotDone;
  if (!*Constants::battlePassBought) return VipState::NotBought;
  return fieldTypeVip == ItemType::FreeSpin ? VipState::Spin : VipState::Claimable;
}

BattlePassField::FreeState BattlePassField::CurrentFreeState() const {
  // The single and the doubled claim take the same reward, so either key closes the track.
  if (Prefs::Has(Key(kFreeCollected)) || Prefs::Has(Key(kDoubleCollected))) return FreeState::Claimed;
  if (!inTable) return FreeState::NotDone;
  if (fieldTypeFree == ItemType::FreeSpin) return FreeState::Spin;
  return *Constants::freeRewardBattlePassEnabled && IsVideoReady() ? FreeState::ClaimableOrDoubled
                                                                   : FreeState::Claimable;
}

void BattlePassField::SetVipState(VipState state) {
  vipState = state;
  ShowState(vipButtonStates, static_cast<int>(state), *goldenActiveObject, *goldenInactiveObject);
}

void BattlePassField::SetFreeState(FreeState state) {
  freeState = state;
  ShowState(freeButtonStates, static_cast<int>(state), *silverActiveObject, *silverInactiveObject);
  // Whatever a claim's animation left of the free rewards' sizes and place is undone.
  for (const Ref<Node>& child : fieldSetRewardFree->node().Children()) child->SetLocalScale(Vec3(1));
  if (const auto rect = fieldSetRewardFree->Get<UiRect>()) rect->SetAnchoredPosition({0, 0});
}

void BattlePassField::SetLevelCompletedState(bool done) {
  lockedBadge->SetActive(!done);
  completedBadge->SetActive(done);
}

void BattlePassField::SetGlow(float fill) {
  fullGlowImage->fillAmount = fill;
  fullGlowImage->node().SetActive(true);
}

void BattlePassField::SetCovered(bool covered) {
  for (const auto& group : claimGroups) group->alpha = covered ? 0 : 1;
  for (const auto& cover : covers) cover->SetSize({covered ? kCoverSize.x : 0, kCoverSize.y});
}

void BattlePassField::RefreshWidgets(RewardState state) {
  fieldSetRewardVip->RefreshRewards(state);
  fieldSetRewardFree->RefreshRewards(state);
}

// Acts on the state of the last refresh; NotDone and Claimed do nothing. After a claim the refresh
// finds the stored key, so another press pays nothing.
void BattlePassField::TopRewardsButton() {
  if (vipState == VipState::Claimable) {
    Collect(true);
  } else if (vipState == VipState::Spin) {
    Spin(true);
  } else if (vipState == VipState::NotBought) {
    BuyBattlePassDialog::OpenFrom(Dialog());
  }
  RefreshButtonStates();
}

void BattlePassField::BottomRewardsButton() {
  if (freeState == FreeState::Claimable || freeState == FreeState::ClaimableOrDoubled) {
    Collect(false);
  } else if (freeState == FreeState::Spin) {
    Spin(false);
  }
  RefreshButtonStates();
}

void BattlePassField::FreeDoubleRewardButtonClicked() {
  // No claim is stored here: EconomyManager stores it once the video has been watched, so a video
  // broken off leaves the reward claimable. Readiness is asked again, as the look may date from an
  // earlier refresh.
  if (IsVideoReady()) EconomyManager::instance->ShowBattlePassVideoFreeReward(levelId, true);
}

void BattlePassField::Collect(bool premium) {
  Play(SoundItem::Vip_Pass_Collect);
  // Stored ahead of the payout, so a refresh set off by the wallet's change already finds the
  // reward claimed.
  Prefs::SetString(Key(premium ? kVipCollected : kFreeCollected), "aaa");
  EconomyManager::instance->RewardBattlePassField(levelId, premium);
  if (GrannySpine) BlowKiss();
}

void BattlePassField::Spin(bool premium) {
  shell::CloseDialog(Dialog());
  // Both flags are set before the wheel is shown, so that they are in place when it is enabled.
  Constants::spinTheWheelFromBattlePass = true;
  SpinTheWheelDialog::autoStartWheelOnEnable = true;
  shell::ShowDialog(DialogIDs::SpinTheWheelDialog);
  Constants::purchaseBattlePassOpenedFrom = Dialog();
  Prefs::SetString(Key(premium ? kVipCollected : kFreeCollected), "aaa");
}

void BattlePassField::BlowKiss() {
  const auto granny = GrannySpine->Get<SkeletonPlayer>();
  granny->Tracks().Play(kGrannyTrack, "Granny_Kiss", false);
  Play(SoundItem::Vip_Pass_Kiss);
  // Drops the return to idle left by an earlier kiss. With claims at 0 and 2 seconds, idle comes
  // back at 4.8 instead of cutting the second kiss short at 2.8.
  granny->CancelAllCalls();
  granny->CallAfter(kKissSeconds, [granny] { granny->Tracks().Play(kGrannyTrack, "Granny_Idle", true); });
}

// For a hidden cell the request is only noted, and OnEnable makes it again; that second call finds
// the node active, clears the note and starts the routine.
void BattlePassField::AnimateProgressToThis() {
  animateWhenEnabled = !node().IsActive();
  if (!animateWhenEnabled) StartRoutine(Unlock());
}

void BattlePassField::OnEnable() {
  if (animateWhenEnabled) AnimateProgressToThis();
}

Routine BattlePassField::Unlock() {
  // The level is already done, so the locked badge is put back for the clip to start from; the
  // refresh after the wait restores the completed one.
  SetLevelCompletedState(false);
  Get<Animator>()->SetTrigger("UnlockLevel");
  silverActiveObject->SetActive(true);
  co_await Seconds(kUnlockSeconds);
  RefreshButtonStates();
}

// The unlocking's clip has scaled and uncovered the rewards as it liked; what has been claimed is greyed again.
void BattlePassField::AnimationFinished() {
  RefreshButtonStates();
  // The refresh leaves a waiting newest cell's glow alone, so it is filled here.
  SetGlow(1);
}

void BattlePassField::UnlockRewards() {
  // Has to be set before the refresh, which would otherwise cover the newest cell again.
  revealed = true;
  RefreshWidgets(RewardState::Unlocked);
  RefreshButtonStates();  // which greys again what has been claimed
}

}  // namespace meta
