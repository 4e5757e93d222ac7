/*
 * Fills the rows of a leaderboard, animates the player's climb and shows what places win. A row
 * draws a placeholder first and gets its web picture through the avatar event, which may be raised
 * during Show itself or much later. The climbing copy needs SetField before Animate, because the
 * first stores the target and the points that the second uses. The gift bubble reads its amounts
 * through LiveOpsController, while the prize preview reads the settings directly.
 */
#include "meta/live_ops/leaderboard_rows.h"

#include "meta/live_ops/avatar_cache.h"
#include "meta/live_ops/live_ops_controller.h"
#include "platform/animation/animator.h"
#include "platform/storage/prefs.h"
#include "platform/ui/ui_rect.h"
#include "room/constants.h"

namespace meta {
namespace {

using room::Constants;

constexpr int kMostRowsClimbed = 3;
constexpr float kClimbSpeedPerRow = 300, kClimbSwell = 0.3f;
constexpr float kFirstRowMiddle = 88;

// Rows run downwards, so y falls as the index grows: index 0 gives -88 and index 2 gives -408.
float MiddleOfRow(int index) { return -kLeaderboardRowHeight * static_cast<float>(index) - kFirstRowMiddle; }

/// The most points that one frame of the climb counts.
int LargestStep(int points) { return points < 10 ? 1 : points < 50 ? 3 : 5; }

}  // namespace

REGISTER(PlayerFieldLeaderBoard) {
  FIELDS(rankText, nameText, balansText, playerAvatar, medalsObjs, mark, meColor, othersColor);
}

void PlayerFieldLeaderBoard::Awake() {
  Constants::liveOpsAvatarTextureReady->Add(this, &PlayerFieldLeaderBoard::IconLoadedEventListener);
}

void PlayerFieldLeaderBoard::Show(const LeaderboardPerson& person) {
  const bool isMe = person.isLocalPerson;
  node().SetActive(true);
  mark->SetActive(isMe);
  nameText->text = isMe ? Prefs::GetString("playerName", "Me") : person.displayName;
  for (const auto& label : {rankText, nameText, balansText}) label->color = isMe ? meColor : othersColor;
  SetPlayerBalansText(person.statValue);
  SetPlayerIcon(person);
}

void PlayerFieldLeaderBoard::SetRankText(int index) {
  // Indexes past the list share its last object: with four objects, index 7 shows number 3. An
  // empty list gives -1, and the loop does nothing.
  const int medal = std::min(index, medalsObjs.Count() - 1);
  for (int i = 0; i < medalsObjs.Count(); ++i) medalsObjs[i]->SetActive(i == medal);
  rankText->text = std::to_string(index + 1);
}

void PlayerFieldLeaderBoard::SetPlayerBalansText(int points) { balansText->text = fmt::format("{} pts", points); }

void PlayerFieldLeaderBoard::SetPlayerIcon(const LeaderboardPerson& person) {
  AvatarCache& cache = *AvatarCache::instance;
  // A refresh with the same person skips this, so a loaded picture stays and no new random
  // placeholder is drawn.
  if (!EqualsIgnoringCase(avatarUrl, person.avatarLocation) || !EqualsIgnoringCase(playfabID, person.playfabID)) {
    playerAvatar->texture = nullptr;
    playerAvatar->sprite = cache.PackedOrDefaultAvatar(person.avatarLocation);
  }
  // Both must be stored before the call below: a cached picture is announced inside it, and the
  // listener compares the id with playfabID.
  avatarUrl = person.avatarLocation;
  playfabID = person.playfabID;
  cache.TryDownloadIcon({avatarUrl, playfabID, person.isLocalPerson});
}

void PlayerFieldLeaderBoard::IconLoadedEventListener(const std::string& id, const TexturePtr& texture) {
  // The event reaches each listening row, so a row takes only the picture of the person it shows
  // now. That also drops a late download for someone it showed before.
  if (EqualsIgnoringCase(id, playfabID)) playerAvatar->texture = texture;
}

REGISTER(DummyPlayerLeaderBoard) { type.Base<PlayerFieldLeaderBoard>(); }

void DummyPlayerLeaderBoard::SetField(const LeaderboardPerson& player, int start, int end) {
  Show(player);
  SetRankText(start);
  // Replaces the total that Show has just written, because Animate counts up from 0.
  balansText->text = "0";
  endPointsValue = player.statValue;
  endLeaderboardIndexValue = end;
  // From index 9 to index 2 this is 3, so the copy starts at row 5, y -888, while its rank still
  // reads 10.
  rowsToClimb = std::min(start - end, kMostRowsClimbed);
  Place(MiddleOfRow(end + rowsToClimb), 1);
}

Routine DummyPlayerLeaderBoard::Animate() {
  const float from = MiddleOfRow(endLeaderboardIndexValue + rowsToClimb), to = MiddleOfRow(endLeaderboardIndexValue);
  int points = 0;
  // The duration is that of a single row, 160 / 300 or about 0.53, however many rows are climbed.
  co_await Over(kLeaderboardRowHeight / kClimbSpeedPerRow, [&](float t) {
    // The cap keeps the count from passing the total, and holds it at 0 when the total is 0.
    points = std::min(points + Random::Range(1, LargestStep(endPointsValue) + 1), endPointsValue);
    SetPlayerBalansText(points);
    // Half a sine wave: the scale goes from 1 to 1.3 midway and back to 1 on landing.
    Place(Lerp(from, to, t), 1 + kClimbSwell * std::sin(t * kTau / 2));
  });
  // The random steps may not have reached the total when the time is up, so the exact values are
  // written here. The rank changes on arrival, not during the climb.
  SetRankText(endLeaderboardIndexValue);
  SetPlayerBalansText(endPointsValue);
}

void DummyPlayerLeaderBoard::Place(float y, float scale) {
  Get<UiRect>()->SetAnchoredPosition({0, y});
  node().SetLocalScale(Vec3(scale));
  balansText->node().SetLocalScale(Vec3(scale));
}

REGISTER(LeaderboardEmptyField) {
  FIELDS(targetHeight, speed);
  OPERATIONS(SetFullSize, DisableEmpty, ExpandEmpty, ShrinkEmpty);
}

void LeaderboardEmptyField::Update() {
  const float step = speed * kDeltaTime;
  // The clamp lands exactly on the goal, which lets the float comparison end the movement: with a
  // step of 5, a size of 158 and a goal of 160 give 160, not 163.
  if (size != goal) Resize(std::clamp(goal, size - step, size + step));
}

void LeaderboardEmptyField::Jump(float height) {
  // The goal moves too, or Update would slide the gap back to the old one.
  goal = height;
  Resize(height);
}

void LeaderboardEmptyField::Resize(float height) {
  size = height;
  Get<UiRect>()->SetSizeDelta({0, size});
}

REGISTER(RewardAmounts) {
  // Show checks an index against `parts` alone and then uses it for both lists.
  FIELDS(parts, rewardTexts);
  type.Require("each part needs its text",
               [](const RewardAmounts& amounts) { return amounts.parts.size() == amounts.rewardTexts.size(); });
}

REGISTER(LeaderboardPresentReward) {
  FIELDS(bubbleAnimation, amounts, placeImages);
  OPERATIONS(ShowGoldBubble, ShowSilverBubble, ShowBronzeBubble, ShowNthBubble, HideBubble, PickUpReward);
}

void LeaderboardPresentReward::ShowBubble(int place) {
  // Places count from 1 and images from 0. A place beyond the list leaves them all hidden.
  for (int i = 0; i < placeImages.Count(); ++i) placeImages[i]->SetActive(i == place - 1);
  amounts.Show(LiveOpsController::instance->GetRewardFromEvent(place)->rewards);
  bubbleAnimation->SetActive(true);
  // Only the height is taken from the gift box; the bubble keeps its own x and z.
  Vec3 position = bubbleAnimation->Position();
  position.y = node().Position().y;
  bubbleAnimation->SetPosition(position);
  bubbleAnimation->Get<Animator>()->SetTrigger("open");
}

REGISTER(LiveOpsPrizePreview) { FIELDS(tier, amounts); }

void LiveOpsPrizePreview::OnEnable() {
  // The workday prizes are shown only while that event can still be joined. In any other state the
  // preview uses the other set.
  const bool workday = *Constants::liveOpsWorkdayEventState == Constants::LiveOpsWorkdayEventState::CanStart;
  if (const auto client = LiveOpsController::instance) amounts.Show(client->Settings().Rewards(workday, tier));
}

}  // namespace meta
