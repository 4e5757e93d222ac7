/*
 * Moves a marker one link at a time between waypoints, lights the tokens it reaches and draws a
 * glowing trail. A press on an arrow goes to TryDirection, which finds the neighbour that way and
 * starts the move, the arrow's glow and the trail segment. LerpNavigator ends the move, lights
 * tokens and reports the win once none is dark. The current waypoint is not stored but taken as
 * the one nearest to the marker, so presses are ignored while it moves.
 */
#include "locations/late/location_46_03_navigator.h"

#include "platform/graphics/sprite_renderer.h"

namespace locations {
namespace {

using Navigator = Location_46_03_Navigator_Minigame;

constexpr int kStartWaypoint = 17;
constexpr int kTokensForGlow = 5;
constexpr float kTrailLength = 5.17f;  // of the template
constexpr float kTrailOverlap = 0.03f;
constexpr int kDirections = 4;
// Left, up, right, down: the order of the arrows in Pressed and of the used marks. Opposites lie
// two apart, which TryDirection needs.
constexpr Vec2 kHeadings[kDirections] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};

void SetLit(const Navigator::Token& token, bool lit) {
  token.token_off->SetActive(!lit);
  token.token_on->SetActive(lit);
}

bool HasNumberedName(const Node& waypoint) {
  const List<std::string> parts = Split(waypoint.name, '_');
  return parts.Count() >= 3 && ParseInt(parts[1]) && ParseInt(parts[2]);
}

}  // namespace

REGISTER(Navigator::Token) { FIELDS(token_on, token_off, waypoint); }

REGISTER(Navigator::Waypoint) {
  FIELDS(gameObject, neighbors);
  type.Require("a waypoint is named like way_2_3",
               [](const Waypoint& self) { return HasNumberedName(*self.gameObject); });
}

REGISTER(Navigator) {
  type.Base<Puzzle>();
  FIELDS(waypoints, navigator, arrowLeft, arrowUp, arrowRight, arrowDown, tokens, glows, numbers, path_glow_template,
         lerpTime, solid, transparent, onClick);
  OPERATIONS(ResetMinigame);
  type.Require("waypoint 17 is the start, and is missing",
               [](const Navigator& self) { return self.waypoints.HasIndex(kStartWaypoint); });
  // TryDirection relies on both halves: a diagonal link would match no heading, and for an
  // unlisted neighbour its search for the far waypoint would find nothing.
  type.Require("a neighbour must be a waypoint in the same row or column", [](const Navigator& self) {
    return self.waypoints.All([&](const Waypoint& from) {
      return from.neighbors.All([&](Ref<Node> to) {
        const Vec3 way = to->LocalPosition() - from.gameObject->LocalPosition();
        return (way.x == 0) != (way.y == 0) &&
               self.waypoints.Any([&](const Waypoint& listed) { return listed.gameObject == to; });
      });
    });
  });
}

void Navigator::Pressed(Vec3 position, const Hit& hit) {
  Puzzle::Pressed(position, hit);
  const int direction = IndexOfHit(List<Ref<Node>>{arrowLeft, arrowUp, arrowRight, arrowDown}, hit);
  if (animating || direction < 0) return;
  onClick.InvokeEvents();
  TryDirection(direction, hit.node);
}

void Navigator::MiniGameSkipped(const std::string& /*miniGameId*/) {
  // The reset has to come first, as it also darkens the tokens that are lit next.
  ResetMinigame();
  for (const Token& token : tokens) SetLit(token, true);
  UpdateNumbers();
  if (IsMiniGameActive()) FinishCurrentMiniGame();
}

void Navigator::ResetMinigame() {
  for (Waypoint& waypoint : waypoints) waypoint.used = {};
  for (const Token& token : tokens) SetLit(token, false);
  for (const Ref<Node>& segment : std::exchange(pathGlow, {})) Destroy(segment);
  UpdateNumbers();
  navigator->SetLocalPosition(waypoints[kStartWaypoint].gameObject->LocalPosition());
}

Navigator::Waypoint& Navigator::CurrentWaypoint() {
  return *std::ranges::min_element(waypoints, {}, [&](const Waypoint& each) {
    return Distance(each.gameObject->Position(), navigator->Position());
  });
}

void Navigator::TryDirection(int direction, Ref<Node> arrow) {
  Waypoint& here = CurrentWaypoint();
  const Vec3 start = here.gameObject->LocalPosition();
  Ref<Node> next;
  for (const Ref<Node>& neighbor : here.neighbors) {
    // From (2, 3) to (2, 5) the signs are (0, 1), which is heading 1, up, whatever the length of
    // the link.
    if (glm::sign(Vec2(neighbor->LocalPosition() - start)) == kHeadings[direction]) next = neighbor;
  }
  if (!next) return;
  // One call tests and sets the mark, so a second use of the link resets the board instead of
  // moving the marker along it.
  if (std::exchange(here.used[direction], true)) return ResetMinigame();

  // The link is marked at its far end too, or it could be taken back once: right is 2, and (2 + 2)
  // % 4 = 0 is left.
  waypoints.Find([&](const Waypoint& each) { return each.gameObject == next; })->used[(direction + 2) % kDirections] =
      true;
  StartStep(LerpNavigator(next->LocalPosition()));
  StartStep(ArrowGlow(arrow));
  InstantiateTrailGlow(start, next->LocalPosition());
}

Routine Navigator::LerpNavigator(Vec3 destination) {
  animating = true;
  // Each step starts from where the marker is now, so it runs ahead of an even slide: after steps
  // at t = 0.25 and 0.5, 0.75 * 0.5 = 0.375 of the way is left.
  co_await Over(lerpTime,
                [&](float t) { navigator->SetLocalPosition(Lerp(navigator->LocalPosition(), destination, t)); });
  animating = false;

  for (const Token& token : tokens) {
    if (Approximately(token.waypoint->LocalPosition(), destination)) SetLit(token, true);
  }
  UpdateNumbers();
  if (!tokens.Any([](const Token& token) { return token.token_off->IsActive(); })) ReportWin();
}

Routine Navigator::ArrowGlow(Ref<Node> arrow) {
  arrow->Get<SpriteRenderer>()->color = solid;
  co_await Seconds(lerpTime);
  arrow->Get<SpriteRenderer>()->color = transparent;
}

void Navigator::InstantiateTrailGlow(Vec3 start, Vec3 destination) {
  const Ref<Node> segment = pathGlow.emplace_back(Clone(*path_glow_template, node()));
  segment->SetActive(true);
  segment->SetLocalPosition((start + destination) * 0.5f);
  // A link 10.34 long gives a scale of 2 + 0.03, so the segment reaches a little past both
  // waypoints.
  segment->SetLocalScale({Distance(start, destination) / kTrailLength + kTrailOverlap, 1, 1});
  if (start.y != destination.y) segment->SetLocalAngle(90);
}

void Navigator::UpdateNumbers() {
  const int lit = tokens.CountIf([](const Token& token) { return token.token_on->IsActive(); });
  // With no token lit, entry 0 shows; a count past the end of the list shows none.
  for (int i = 0; i < numbers.Count(); ++i) numbers[i]->SetActive(i == lit);
  if (lit != kTokensForGlow) return;
  for (const Ref<Node>& glow : glows) glow->SetActive(true);
}

}  // namespace locations
