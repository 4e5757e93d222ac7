/*
 * Draws light patterns by showing one picture of each bulb and hiding the others. Each step
 * advances a counter and gives `Light` a function from bulb to picture. The flash runs on a timer
 * from `Start`, and shares `currentSpinStep` with the pair and spin patterns.
 */
#include "meta/wheel/lamps_spin_the_wheel.h"

namespace meta {
namespace {

constexpr float kFirstFlashAfter = 0.5f, kFlashPeriod = 0.7f;
constexpr int kDark = 0, kFlashColour = 2, kColours = 4;

}  // namespace

REGISTER(LampsSpinTheWheel) {
  FIELDS(numberOfBulbs, numberOfGroupSteps, numberOfBulbsInGroup);
  OPERATIONS(FlashAnimationStep, PairAnimationStep, DoSpinStep, DoGroupStep);
  type.Require("the counts must be positive", [](const LampsSpinTheWheel& lamps) {
    return lamps.numberOfBulbs > 0 && lamps.numberOfGroupSteps > 0 && lamps.numberOfBulbsInGroup > 0;
  });
}

void LampsSpinTheWheel::Start() {
  CallEvery(kFirstFlashAfter, kFlashPeriod, [this] { FlashAnimationStep(); });
}

// The node needs at least `numberOfBulbs` children. `pictureOf` is asked again for each picture of
// a bulb, so it must not change anything.
void LampsSpinTheWheel::Light(const std::function<int(int)>& pictureOf) {
  for (int index = 0; index < numberOfBulbs; ++index) {
    const Ref<Node> bulb = node().Child(index);
    for (int i = 0; i < bulb->ChildCount(); ++i) bulb->Child(i)->SetActive(i == pictureOf(index));
  }
}

void LampsSpinTheWheel::FlashAnimationStep() {
  // Any value but 0 goes back to 0, so a number left by `DoSpinStep` does no harm.
  currentSpinStep = currentSpinStep == 0 ? 1 : 0;
  Light([this](int bulb) { return currentSpinStep == 1 && bulb % 2 == 0 ? kFlashColour : kDark; });
}

void LampsSpinTheWheel::PairAnimationStep() {
  currentSpinStep = currentSpinStep == 0 ? 1 : 0;
  Light([this](int bulb) { return (bulb + currentSpinStep) % 2 == 0 ? kFlashColour : kDark; });
}

void LampsSpinTheWheel::DoSpinStep() {
  currentSpinStep = (currentSpinStep + 1) % numberOfBulbs;
  const int next = (currentSpinStep + 1) % numberOfBulbs;
  Light([&](int bulb) {
    // At step 5 bulbs 4, 5 and 6 show pictures 1, 2 and 3. At step 30 of 31, `next` wraps round to
    // bulb 0.
    return bulb == currentSpinStep || bulb == next || bulb == currentSpinStep - 1 ? bulb % kColours + 1 : kDark;
  });
}

void LampsSpinTheWheel::DoGroupStep() {
  currentGroupStep = (currentGroupStep + 1) % numberOfGroupSteps;
  // With eight to a group, bulbs 0 to 7 show picture 1 on the first step, as the counter starts at
  // -1.
  Light([this](int bulb) { return bulb / numberOfBulbsInGroup == currentGroupStep ? currentGroupStep + 1 : kDark; });
}

}  // namespace meta
