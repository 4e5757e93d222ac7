// The dialogs that lead into a live event and out of it.
#pragma once

#include "meta/economy/rewardable_item.h"
#include "meta/live_ops/leaderboard_rows.h"

namespace meta {

/// They open over the menu or over a room, and hold hints back meanwhile.
class LiveOpsDialog : public Component {
 public:
  static void Describe(Type<LiveOpsDialog>& type);
  virtual void CloseButton() = 0;

 protected:
  /// For the leaderboard and the last call, which answer the back key themselves; the others leave it to the hub.
  void CloseOnBackKey();
  virtual void Opened() {}
  /// Not called when the app quits.
  virtual void Closed() {}

 private:
  void OnEnable() final;
  void OnDisable() final;
};

/// Tells from which level on the event can be joined.
class LiveOpsPreStartDialog final : public LiveOpsDialog {
 public:
  static void Describe(Type<LiveOpsPreStartDialog>& type);

  void CloseButton() override;
  void SetupDialog();
  /// The label has been given its text afresh, with the placeholder.
  void TextLocalized();

 private:
  void Opened() override { SetupDialog(); }

  Ref<Text> contentText;
};

class LiveOpsEnteranceDialog final : public LiveOpsDialog {
 public:
  static void Describe(Type<LiveOpsEnteranceDialog>& type);

  void OptInLiveOpsEvent();
  /// Refuses, and is asked once more.
  void CloseButton() override;
};

class LiveOpsEnteranceBackupDialog final : public LiveOpsDialog {
 public:
  static void Describe(Type<LiveOpsEnteranceBackupDialog>& type);

  void OptInLiveOpsEvent();
  void CloseButton() override;

 private:
  void Awake() override;
  void Closed() override;

  bool optIn = false;
};

/// Shows the reward of the final place, and pays it as it closes.
class LiveOpsRewardDialog final : public LiveOpsDialog {
 public:
  static void Describe(Type<LiveOpsRewardDialog>& type);
  void CloseButton() override;

 private:
  void Opened() override;
  void Closed() override;

  RewardAmounts amounts;
  Shared<RewardableItem> shown;
};

}  // namespace meta
