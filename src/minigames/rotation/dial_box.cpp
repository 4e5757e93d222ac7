/*
 * Turns numbered dials under a finger and finishes the box when all of them stand at their correct
 * stops. The controller remembers the dial that was pressed and passes it the drag and the
 * release. The dial then runs Settle, which moves the pointer, stores the stop, reports the hint
 * and asks the controller to check the whole box.
 */
#include "minigames/rotation/dial_box.h"

#include "minigames/core/switching.h"
#include "room/minigame/minigame_controller.h"
#include "room/minigame/minigame_object.h"
#include "room/reactions/reaction_controller.h"

namespace minigames {
namespace {

constexpr int kStopCount = 10;
// Degrees that fall from stop to stop at uneven distances, so the nearest stop has to be searched
// for and can't be computed by division.
constexpr std::array<float, kStopCount> kStops = {0,        -32.5f,   -72.4f,   -111.26f, -146.93f,
                                                  -182.37f, -216.39f, -252.79f, -290.77f, -327.2f};
constexpr float kDialTurnSeconds = 0.3f;
constexpr float kDialFinishSeconds = 0.5f;
constexpr int kRestingLook = 1;  // the child that hides under a finger

bool IsStop(int value) { return value >= 0 && value < kStopCount; }

}  // namespace

REGISTER(RoundButton2_5) {
  FIELDS(ID, index, currentValue, pinToRotate, enableFingerRotation);
  // Rotate indexes kStops with currentValue, and an index outside the range could never be matched
  // by a dial.
  type.Require("stops run from 0 to 9",
               [](const auto& self) { return IsStop(self.index) && IsStop(self.currentValue); });
  type.Require("a dial needs a pointer", [](const auto& self) { return bool(self.pinToRotate); });
}

float RoundButton2_5::FingerAngle(Vec3 position) const {
  return AngleOf(WorldPoint(position) - Vec2(pinToRotate->Position()));
}

void RoundButton2_5::MouseDown(Vec3 position) {
  node().Child(kRestingLook)->SetActive(false);
  // Keeps the pointer from jumping to the finger. With the pointer at 40 and the finger at 100 the
  // offset is -60, so moving the finger to 110 puts the pointer at 50.
  angleOffset = pinToRotate->Angle() - FingerAngle(position);
}

void RoundButton2_5::Holding(Vec3 position) {
  if (enableFingerRotation) pinToRotate->SetAngle(FingerAngle(position) + angleOffset);
}

void RoundButton2_5::MouseUp(bool isClick) {
  node().Child(kRestingLook)->SetActive(true);
  if (isClick) {
    Rotate();
    // The number in the reaction id starts at one: ID 0 invokes Click_01.
    ReactionController::instance->InvokeReaction(fmt::format("Click_0{}", ID + 1), CompletionType::Simulation);
  } else if (enableFingerRotation) {
    RotateToClosest();
  }
}

void RoundButton2_5::Rotate() {
  const float from = kStops[currentValue];
  currentValue = (currentValue + 1) % kStopCount;
  // From the last stop the pointer goes on from -327.2 to -360. A target of 0 would spin it back
  // through the whole dial.
  StartStep(Settle(from, currentValue == 0 ? -360 : kStops[currentValue], currentValue));
}

void RoundButton2_5::RotateToClosest() {
  // Brings the angle into the falling range of kStops: 20 becomes -340, which is 12.8 from stop 9.
  const float angle = pinToRotate->Angle() - 360;
  const auto distance = [&](float stop) { return std::abs(angle - stop); };
  const auto closest = std::ranges::min_element(kStops, {}, distance);
  // -360 is the first stop met from the far side, and kStops doesn't hold it. An angle of 10
  // becomes -350, which is 22.8 from stop 9 but only 10 from -360, so the dial settles on stop 0.
  if (distance(*closest) > distance(-360)) {
    StartStep(Settle(pinToRotate->LocalAngle(), 0, 0));  // just short of the first stop
  } else {
    StartStep(Settle(pinToRotate->LocalAngle() - 360, *closest, static_cast<int>(closest - kStops.begin())));
  }
}

Routine RoundButton2_5::Settle(float from, float to, int stop) {
  // The collider is off during the motion, so no new press can hit the dial until it has settled.
  SetTouchable(node(), false);
  co_await Over(kDialTurnSeconds, [&](float t) { pinToRotate->SetLocalAngle(Lerp(from, to, t)); });
  // Must come before the two checks below, which both read currentValue through IsCorrect.
  currentValue = stop;
  SetTouchable(node(), true);
  CheckHint();
  if (const auto box = BoxMiniGameController2_5::instance) box->CheckGameFinished();
}

void RoundButton2_5::CheckHint() const {
  // Reports a wrong stop too, so a dial that is turned away from its answer passes false.
  if (const auto minigame = MinigameController::instance->currentMinigame) minigame->SetStepDone(ID, IsCorrect());
}

REGISTER(BoxMiniGameController2_5) {
  type.Base<Puzzle>();
  FIELDS(blocks);
  OPERATIONS(CheckGameFinished, FinishAndClose);
}

void BoxMiniGameController2_5::Pressed(Vec3 position, const Hit& hit) {
  Puzzle::Pressed(position, hit);
  tempBlock = hit ? hit.node->Get<RoundButton2_5>() : nullptr;
  if (tempBlock) tempBlock->MouseDown(position);
}

void BoxMiniGameController2_5::Holding(Vec3 position) {
  if (tempBlock) tempBlock->Holding(position);
}

void BoxMiniGameController2_5::Released(Vec3 /*position*/, bool isClick, const Hit& /*hit*/) {
  // Clears tempBlock before the dial reacts, so a later Holding can't reach a dial that was let
  // go.
  if (const auto dial = std::exchange(tempBlock, {})) dial->MouseUp(isClick);
}

void BoxMiniGameController2_5::CheckGameFinished() {
  if (blocks.All(&RoundButton2_5::IsCorrect)) StepAfter(kDialFinishSeconds, [this] { FinishAndClose(); });
}

}  // namespace minigames
