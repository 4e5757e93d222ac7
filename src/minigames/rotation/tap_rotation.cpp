/*
 * Turns a tapped circle together with its neighbours and reports a win when all circles stand at a
 * correct angle. RotateCircle starts a TurnCircle for each circle involved and one WinCheck, which
 * waits on runningTurns until the motions are over. canRotate lets in one such round at a time.
 * The skips move the circles through ShowSolution or not at all, without touching the counted
 * angles.
 */
#include "minigames/rotation/tap_rotation.h"

#include "minigames/core/finish_if_active.h"

namespace minigames {
namespace {

constexpr float kSkipPauseSeconds = 0.3f;
constexpr float kSlowSkipSeconds = 1;
constexpr float kQuickSkipSeconds = 0.3f;
constexpr std::string_view kOneAnswerEach = "this kind has no second correct angle";

}  // namespace

REGISTER(KxCircleTapRotation_Va) { CirclesAnchor::Describe(type); }
REGISTER(Kx_TapRotation_DoubleCircle_VA) { CirclesAnchor::Describe(type); }
REGISTER(Kx_Tap_Rotate_Buttons_Va) { CirclesAnchor::Describe(type); }

REGISTER(TapRotation::Neighbour) { FIELDS(neighbourRotation, neighbour); }

REGISTER(TapRotation::CircleAngle) {
  type.Base<SteppedCircle>();
  FIELDS(neighbour);
}

REGISTER(TapRotation) {
  type.Base<Puzzle>();
  FIELDS(isUsingSelfController, circle, onCompleted, onClick, onRotate);
  OPERATIONS(RotateCircle, FinishMinigame);
  // RotateCircle passes the result of IndexOf straight on as an index, so a neighbour outside the
  // list would give -1.
  type.Require("a neighbour must be one of the circles", [](const TapRotation& self) {
    return self.circle.All([&](const CircleAngle& entry) {
      return entry.neighbour.All([&](const Neighbour& coupled) { return self.IndexOf(coupled.neighbour) >= 0; });
    });
  });
}

REGISTER(KxCircleTapRotationWN) {
  type.Base<TapRotation>();
  type.Require(kOneAnswerEach, [](const KxCircleTapRotationWN& self) { return self.HasOneAnswerEach(); });
}

REGISTER(Kx_TapRotation_DoubleCircle) {
  type.Base<TapRotation>();
  type.Require(kOneAnswerEach, [](const Kx_TapRotation_DoubleCircle& self) { return self.HasOneAnswerEach(); });
}

REGISTER(Kx_Tap_Rotate_Buttons) { type.Base<TapRotation>(); }

bool TapRotation::HasOneAnswerEach() const {
  return circle.All([](const CircleAngle& entry) { return !entry.correctAngleSecond; });
}

int TapRotation::IndexOf(Ref<Node> node) const {
  return circle.FindIndex([&](const CircleAngle& entry) { return entry.circle == node; });
}

void TapRotation::Start() {
  for (CircleAngle& entry : circle) {
    // Drops whole turns: a step of 450 becomes 90, which ends at the same angle but takes less
    // time.
    entry.tapRotation = std::fmod(entry.tapRotation, 360.f);
    // Makes the picture agree with the number that IsCorrect will compare.
    entry.circle->SetLocalAngle(entry.currentAngle);
  }
}

void TapRotation::Pressed(Vec3 position, const Hit& hit) {
  Puzzle::Pressed(position, hit);
  if (!isUsingSelfController || !hit) return;
  // RotateCircle lifts this block itself, at once when it refuses the tap and otherwise through
  // WinCheck.
  BlockInput();
  RotateCircle(hit.node);
}

void TapRotation::RotateCircle(Ref<Node> circleToRotate) {
  const int index = IndexOf(circleToRotate);
  if (!canRotate || !canPlay || index < 0) return UnblockInput();

  canRotate = false;
  onClick.InvokeEvents();
  onRotate.InvokeEvents();
  const CircleAngle& tapped = circle[index];
  // Sends the final angle before the motion begins, while currentAngle still holds the old one. It
  // isn't wrapped: 270 and a step of 90 send 360.
  mirror(index, tapped.currentAngle + tapped.tapRotation);
  for (const Neighbour& coupled : tapped.neighbour) {
    StartStep(TurnCircle(IndexOf(coupled.neighbour), coupled.neighbourRotation));
  }
  StartStep(TurnCircle(index, tapped.tapRotation));
  StartStep(WinCheck());
}

Routine TapRotation::TurnCircle(int index, float step) {
  // Counted before the first wait, so WinCheck can't take a turn that has started for one that is
  // over.
  ++runningTurns;
  co_await circle[index].TurnBy(step);
  // The number must be moved on first, since AnnounceAngle picks its event by it.
  circle[index].Advance(step);
  circle[index].AnnounceAngle();
  --runningTurns;
}

Routine TapRotation::WinCheck() {
  co_await EndOfFrame();
  co_await EndOfFrame();
  while (runningTurns > 0) co_await EndOfFrame();
  UnblockInput();

  // Stays false once the puzzle is solved, so later taps are refused.
  canRotate = !circle.All(&CircleAngle::IsCorrect);
  if (canRotate) co_return;
  onCompleted.InvokeEvents();
  ReportWin();
}

void TapRotation::FinishMinigame(bool includeEvents) { FinishIfActive(onCompleted, includeEvents); }

// Moves only the node: currentAngle stays as it was, and neither onCorrect nor onWrong fires.
Routine TapRotation::ShowSolution(const CircleAngle& entry, float seconds) {
  co_await TurnLocal(entry.circle, Rotation::Z(entry.correctAngle), seconds);
  co_await NextFrame();
}

Routine TapRotation::CallSkip() {
  co_await NextFrame();
  onCompleted.InvokeEvents();
  FinishCurrentMiniGame();
}

Routine KxCircleTapRotationWN::Skip() {
  for (const CircleAngle& entry : circle) {
    co_await Seconds(kSkipPauseSeconds);
    // Input is blocked for each turn separately and is released for the pause before the next
    // circle. Three circles take about 3.9 seconds.
    BlockInput();
    co_await ShowSolution(entry, kSlowSkipSeconds);
    UnblockInput();
  }
  co_await CallSkip();
}

Routine Kx_TapRotation_DoubleCircle::Skip() {
  BlockInput();
  co_await NextFrame();
  UnblockInput();
  FinishCurrentMiniGame();
}

Routine Kx_Tap_Rotate_Buttons::Skip() {
  // One block covers the whole skip, pauses included. Three circles take about 1.8 seconds.
  BlockInput();
  for (const CircleAngle& entry : circle) {
    co_await Seconds(kSkipPauseSeconds);
    co_await ShowSolution(entry, kQuickSkipSeconds);
  }
  UnblockInput();
  co_await CallSkip();
}

}  // namespace minigames
