/*
 * Shuffles the parts at the start and lets the player put them back by exchanging places, by
 * clicking two parts or dragging one onto another. The places found in Start are the solution,
 * index by index. Both ways end in Exchange, which shuts off interaction, glides the parts and
 * sets a delayed CheckFinish. Once finished is set, by a win or a skip, neither a running exchange
 * nor a waiting check opens the game again.
 */
#include "minigames/slide/puzzle_switch_places_controller.h"

namespace minigames {
namespace {

constexpr float kSelectedGrowth = 0.2f;
constexpr float kDragAfterSeconds = 0.15f;
constexpr float kGlideDelaySeconds = 0.1f;
constexpr float kStepPerFrame = 0.15f;
constexpr float kCheckSeconds = 1;

void Grow(Node& part, float by) { part.SetLocalScale(part.LocalScale() + Vec3(by, by, 0)); }

Routine GoToLocalPosition(Ref<Node> part, Vec3 localPosition) {
  co_await Seconds(kGlideDelaySeconds);
  // Ends only on exact equality, which counts on MoveTowards stopping at the target and not
  // passing it.
  while (part->LocalPosition() != localPosition) {
    part->SetLocalPosition(MoveTowards(part->LocalPosition(), localPosition, kStepPerFrame));
    co_await NextFrame();
  }
  while (part->LocalScale() != Vec3(1)) {
    part->SetLocalScale(MoveTowards(part->LocalScale(), Vec3(1), kStepPerFrame));
    co_await NextFrame();
  }
}

}  // namespace

REGISTER(PuzzleSwitchPlacesController) {
  type.Base<Puzzle>();
  FIELDS(allParts, switchPlacesOnClick, switchPlacesOnDrag, distanceFromOtherPosition, deltaPosition);
  type.Require("the parts need one parent", [](const auto& self) {
    return self.allParts.All([&](Ref<Node> part) { return part->Parent() == self.allParts[0]->Parent(); });
  });
  type.Require("a shuffle needs parts in at least two places", [](const auto& self) {
    return self.allParts.Any(
        [&](Ref<Node> part) { return part->LocalPosition() != self.allParts[0]->LocalPosition(); });
  });
}

void PuzzleSwitchPlacesController::Start() {
  finalLocalPositions = Places();
  const List<Vec3> shuffled = ShufflePositions();
  for (int i = 0; i < allParts.Count(); ++i) allParts[i]->SetLocalPosition(shuffled[i]);
  enableInteraction = true;
}

List<Vec3> PuzzleSwitchPlacesController::Places() const {
  List<Vec3> places;
  for (const Ref<Node>& part : allParts) places.push_back(part->LocalPosition());
  return places;
}

List<Vec3> PuzzleSwitchPlacesController::ShufflePositions() const {
  // Drawn again until something differs. Registration demands two different places, without which
  // the loop would never end.
  List<Vec3> places = finalLocalPositions;
  while (places == finalLocalPositions) Random::Shuffle(places);
  return places;
}

void PuzzleSwitchPlacesController::Pressed(Vec3 position, const Hit& hit) {
  Puzzle::Pressed(position, hit);
  if (!enableInteraction || IndexOfHit(allParts, hit) < 0) return;
  pressed = hit.node;
  pressedLocalPosition = pressed->LocalPosition();
  deltaTime = 0;
  inputPressedPosition = position;
}

void PuzzleSwitchPlacesController::Holding(Vec3 position) {
  deltaTime += kDeltaTime;
  if (!enableInteraction || !pressed || !IsDraging(position) || !switchPlacesOnDrag) return;
  if (selected_1) Grow(*std::exchange(selected_1, {}), -kSelectedGrowth);
  pressed->SetPosition(Vec3(WorldPoint(position), pressed->Position().z));
}

bool PuzzleSwitchPlacesController::IsDraging(Vec3 position) const {
  // A long press counts as a drag even if the finger hasn't moved; a quick one has to go farther
  // than deltaPosition.
  return deltaTime > kDragAfterSeconds || Distance(position, inputPressedPosition) > deltaPosition;
}

void PuzzleSwitchPlacesController::Released(Vec3 /*position*/, bool isClick, const Hit& /*hit*/) {
  if (!enableInteraction || !pressed) return;
  if (isClick && switchPlacesOnClick) {
    PartClicked();
  } else if (switchPlacesOnDrag) {
    CheckClosestPosition();
  }
  pressed = {};
}

void PuzzleSwitchPlacesController::MiniGameSkipped(const std::string& /*miniGameId*/) {
  if (!IsMiniGameActive()) return;
  finished = true;
  enableInteraction = false;
  FinishCurrentMiniGame();
}

void PuzzleSwitchPlacesController::PartClicked() {
  pressed->SetLocalPosition(pressedLocalPosition);  // a slow click has already drawn it to the finger
  Grow(*pressed, kSelectedGrowth);
  // Clicking the selected part again exchanges it with itself: it stays in place and
  // GoToLocalPosition shrinks it back, which undoes the selection.
  if (selected_1) {
    StartStep(Exchange(pressed, std::exchange(selected_1, {})));
  } else {
    selected_1 = pressed;
  }
}

void PuzzleSwitchPlacesController::CheckClosestPosition() {
  Ref<Node> closest;
  // The limit shrinks with each nearer part. With a limit of 1 and parts at 0.5 and 0.3, the
  // second wins; if none is below the limit, closest stays empty and Exchange sends the part back.
  float least = distanceFromOtherPosition;
  for (const Ref<Node>& part : allParts) {
    const float distance = Distance(part->Position(), pressed->Position());
    if (part == pressed || distance >= least) continue;
    closest = part;
    least = distance;
  }
  StartStep(Exchange(pressed, closest));
}

Routine PuzzleSwitchPlacesController::Exchange(Ref<Node> part, Ref<Node> other) {
  enableInteraction = false;
  pendingCheck.Stop();
  // The target is read before other starts to move. The two glides run side by side, and awaiting
  // both means interaction returns only when both parts are in place.
  const RoutineHandle there = StartStep(GoToLocalPosition(part, other ? other->LocalPosition() : pressedLocalPosition));
  if (other) co_await GoToLocalPosition(other, pressedLocalPosition);
  co_await there;
  if (finished) co_return;
  enableInteraction = true;
  pendingCheck = StepAfter(kCheckSeconds, [this] { CheckFinish(); });
}

void PuzzleSwitchPlacesController::CheckFinish() {
  // Exact comparison works because glides end on values taken from these same places. A part that
  // is away from its place in a drag makes them differ, and the check after its exchange decides.
  if (finished || Places() != finalLocalPositions) return;
  finished = true;
  enableInteraction = false;
  if (selected_1) Grow(*std::exchange(selected_1, {}), -kSelectedGrowth);
  ReportWin();
}

}  // namespace minigames
