// The pieces of a live event's leaderboard.
#pragma once

#include "meta/live_ops/live_ops_field.h"
#include "platform/text/text.h"
#include "platform/ui/image.h"

namespace meta {

inline constexpr float kLeaderboardRowHeight = 160;

/// One member's row.
class PlayerFieldLeaderBoard : public Component {
 public:
  static void Describe(Type<PlayerFieldLeaderBoard>& type);

  /// The player's own row is marked, and shows the name they signed in with.
  void Show(const LeaderboardPerson& person);
  /// `index` counts from 0.
  void SetRankText(int index);

 protected:
  void SetPlayerBalansText(int points);
  Ref<Text> balansText;

 private:
  void Awake() override;
  void SetPlayerIcon(const LeaderboardPerson& person);
  void IconLoadedEventListener(const std::string& id, const TexturePtr& texture);

  Ref<Text> rankText, nameText;
  Ref<Image> playerAvatar;
  List<Ref<Node>> medalsObjs;  // first, second, third, any other
  Ref<Node> mark;
  Color meColor, othersColor;
  std::string avatarUrl, playfabID;
};

/// The copy of the player's row that climbs to its place when their event begins.
class DummyPlayerLeaderBoard final : public PlayerFieldLeaderBoard {
 public:
  static void Describe(Type<DummyPlayerLeaderBoard>& type);

  /// Puts it at the start of a climb between two indexes, of which three rows at most are shown.
  void SetField(const LeaderboardPerson& player, int start, int end);
  Routine Animate();

 private:
  void Place(float y, float scale);

  int endPointsValue = 0, endLeaderboardIndexValue = 0, rowsToClimb = 0;
};

/// The gap above a row, which opens where the climbing row will land.
class LeaderboardEmptyField final : public Component {
 public:
  static void Describe(Type<LeaderboardEmptyField>& type);

  void SetFullSize() { Jump(targetHeight); }
  void DisableEmpty() { Jump(0); }
  void ExpandEmpty() { goal = targetHeight; }
  void ShrinkEmpty() { goal = 0; }

 private:
  void Update() override;
  void Jump(float height);
  void Resize(float height);

  float targetHeight = kLeaderboardRowHeight;
  float speed = 300;  // canvas pixels a second
  float size = 0, goal = 0;
};

/// Three amounts, of coins, hints and skips, each shown only when a reward has it.
struct RewardAmounts {
  static void Describe(Type<RewardAmounts>& type);
  /// For a list of any records with an `itemType` and an `amount`.
  template <class Rewards>
  void Show(const Rewards& rewards) const {
    for (const auto& part : parts) part->SetActive(false);
    for (const auto& reward : rewards) {
      const int kind = static_cast<int>(reward.itemType);
      if (!parts.HasIndex(kind)) continue;
      parts[kind]->SetActive(true);
      rewardTexts[kind]->text = std::to_string(reward.amount);
    }
  }

  List<Ref<Node>> parts;
  List<Ref<Text>> rewardTexts;
};

/// A gift box, which tells in a bubble what a place wins.
class LeaderboardPresentReward final : public Component {
 public:
  static void Describe(Type<LeaderboardPresentReward>& type);

  void ShowGoldBubble() { ShowBubble(1); }
  void ShowSilverBubble() { ShowBubble(2); }
  void ShowBronzeBubble() { ShowBubble(3); }
  void ShowNthBubble() { ShowBubble(4); }
  void HideBubble() { bubbleAnimation->SetActive(false); }
  void PickUpReward() { HideBubble(); }

 private:
  void ShowBubble(int place);

  Ref<Node> bubbleAnimation;
  RewardAmounts amounts;
  List<Ref<Node>> placeImages;
};

/// Shows what a place will win in the event that can be joined.
class LiveOpsPrizePreview final : public Component {
 public:
  static void Describe(Type<LiveOpsPrizePreview>& type);

 private:
  void OnEnable() override;

  int tier = 0;
  RewardAmounts amounts;
};

}  // namespace meta
