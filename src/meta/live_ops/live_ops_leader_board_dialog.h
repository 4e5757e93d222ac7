#pragma once

#include "meta/live_ops/live_ops_dialogs.h"
#include "platform/ui/ui_rect.h"

namespace meta {

/// The standings of the player's table, and the time that is left. Once the event has ended, closing leads to the
/// reward.
class LeaderboardView : public LiveOpsDialog {
 public:
  static void Describe(Type<LeaderboardView>& type);

  void CloseButton() override;
  virtual void SetupFinishedLeaderboard();

 protected:
  void Awake() override;
  void LiveOpsTimerUpdate(int secondsLeft, bool active, bool finished);
  static bool IsPlayerInTable();
  void ResetAllFields();
  void ShowAllPlayers();
  /// How far the list is scrolled for the player at that index.
  virtual float ScrollFor(int index) const = 0;
  /// -1 when the player is not shown.
  int PlayerIndex() const { return newList.FindIndex(&LeaderboardPerson::isLocalPerson); }
  Ref<PlayerFieldLeaderBoard> Row(int index) const;
  /// The one above that row.
  Ref<LeaderboardEmptyField> Spacer(int index) const;

  /// Spacers and rows in turn, with a spacer at either end. The first two are copied as needed.
  Ref<UiRect> playersHolderWorld;
  List<LeaderboardPerson> newList;

 private:
  int RowCount() const { return playersHolderWorld->node().ChildCount() / 2; }

  Ref<Text> timertext;  // its parent is the timer's box
};

class LiveOpsLeaderBoardDialog final : public LeaderboardView {
 public:
  static void Describe(Type<LiveOpsLeaderBoardDialog>& type);
  /// The next level follows the reward.
  static inline Static<bool> openedFromLevelDone;
  /// The player's row is to climb to its place.
  static inline Static<bool> newEventFirstOpen;

  void CloseButton() override;
  void CollectRewardButtonClicked() { CloseButton(); }
  void SetupFinishedLeaderboard() override;

 private:
  void Opened() override;
  void Closed() override;
  void LateUpdate() override;
  float ScrollFor(int index) const override;
  Routine Climb(int index);

  Ref<Node> collectRewardButton, bubbleInfo;
  Ref<DummyPlayerLeaderBoard> dummyPlayer;
  Ref<UiRect> dummyList;  // lies over the holder
  RoutineHandle climb;
  float closableFrom = 0;  // real time
};

/// A view that waits for the table, and has no climb.
class LiveOpsLeaderBoardLevelDone final : public LeaderboardView {
 public:
  static void Describe(Type<LiveOpsLeaderBoardLevelDone>& type);

  void SetupFinishedLeaderboard() override;
  void ActivateTimerHolder(bool on) { timerHolder->SetActive(on); }

 private:
  void Opened() override { StartRoutine(AwaitPlayer()); }
  void Closed() override { ActivateTimerHolder(true); }
  float ScrollFor(int index) const override;
  Routine AwaitPlayer();

  float fieldSize = 165;
  Ref<Node> timerHolder, loader;
};

}  // namespace meta
