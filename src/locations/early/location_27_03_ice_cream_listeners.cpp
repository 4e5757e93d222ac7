/*
 * Turns the choices made in the ice cream puzzle into animations, chained by static events. A
 * scoop click first moves the scoop; a second later a new event lets the listener for that
 * position show the ball. Candy sticks and waffles appear directly, but a strawberry makes a round
 * trip: the extras listener asks the bowl to give one up, and the bowl answers after a delay.
 * Apart from the traces already drawn, the listeners keep no state of the cone.
 */
#include "locations/early/location_27_03_ice_cream_listeners.h"

namespace locations {
namespace {

using IceCream = Location_27_03_IceCream::IceCream;
using Extras = Location_27_03_IceCream::Extras;

constexpr float kScoopSeconds = 1;
constexpr float kStrawberrySeconds = 0.3f;

/// Flavours are numbered like positions, from 1.
int NumberOf(IceCream flavor) { return static_cast<int>(flavor) + 1; }

/// Sets the first, second or third trigger. False for any other number.
bool SetTriggerNumber(Animator& animator, int number, const List<std::string_view>& triggers) {
  if (!triggers.HasIndex(number - 1)) return false;
  animator.SetTrigger(triggers[number - 1]);
  return true;
}

}  // namespace

REGISTER(Location_27_03_ScoopListener) {
  FIELDS(scoopingAnimator, yellowScoopTrigger, blueScoopTrigger, pinkScoopTrigger, yellowScoopTraceTrigger,
         blueScoopTraceTrigger, pinkScoopTraceTrigger);
  OPERATIONS(PlayTraceAnimation, Reset);
}

void Location_27_03_ScoopListener::Subscribe() {
  Hear(Location_27_03_IceCreamClick::OnIceCreamScoopClicked, &Location_27_03_ScoopListener::OnIceCreamScoopClicked);
  Hear(Location_27_03_IceCream::OnResetMinigame, &Location_27_03_ScoopListener::Reset);
}

void Location_27_03_ScoopListener::OnIceCreamScoopClicked(int position, IceCream flavor) {
  // The triggers must stand in the order of the flavour numbers. PINK has the value 2, so its
  // number is 3 and it takes the entry at index 2, the pink one.
  SetTriggerNumber(*scoopingAnimator, NumberOf(flavor), {yellowScoopTrigger, blueScoopTrigger, pinkScoopTrigger});
  // The event waits until the scoop has had its second to move; position and flavour are captured
  // by value because this call has long returned by then.
  StepAfter(kScoopSeconds, [position, flavor] { OnIceCreamScooped->Raise(position, flavor); });
}

void Location_27_03_ScoopListener::PlayTraceAnimation(int color) {
  const List<std::string_view> names = {"Yellow", "Blue", "Pink"};
  // The range test must come first, as it guards the index into `traced`. The exchange then sets
  // the flag and returns its old value: a first call with 2 marks index 1 and plays the blue
  // trace, a second call stops here. A 0 gives index -1 and leaves the flags alone.
  if (!names.HasIndex(color - 1) || std::exchange(traced[color - 1], true)) return;
  Log("Trigger {} Trace", names[color - 1]);
  SetTriggerNumber(*scoopingAnimator, color, {yellowScoopTraceTrigger, blueScoopTraceTrigger, pinkScoopTraceTrigger});
}

REGISTER(Location_27_03_IceCreamListener) {
  FIELDS(yellowScoopTrigger, blueScoopTrigger, pinkScoopTrigger, scoopPosition, scoopAnimator);
  // The default of 0 fails this, so each listener must be given its position.
  type.Require("scoopPosition runs from 1 to 3", [](const auto& self) {
    return self.scoopPosition >= 1 && self.scoopPosition <= Location_27_03_IceCream::kPositions;
  });
}

void Location_27_03_IceCreamListener::Subscribe() {
  Hear(Location_27_03_ScoopListener::OnIceCreamScooped, &Location_27_03_IceCreamListener::PlaceScoop);
}

void Location_27_03_IceCreamListener::PlaceScoop(int position, IceCream flavor) {
  // All the position listeners hear each ball, and only the one it is meant for goes on.
  if (position != scoopPosition) return;
  SetTriggerNumber(*scoopAnimator, NumberOf(flavor), {yellowScoopTrigger, blueScoopTrigger, pinkScoopTrigger});
}

REGISTER(Location_27_03_ExtrasListener) {
  FIELDS(extrasAnimator, candyStickTrigger01, candyStickTrigger02, candyStickTrigger03, waffleTrigger01,
         waffleTrigger02, waffleTrigger03, strawberryTrigger01, strawberryTrigger02, strawberryTrigger03);
}

void Location_27_03_ExtrasListener::Subscribe() {
  Hear(Location_27_03_ExtrasClick::OnPickedExtra, &Location_27_03_ExtrasListener::PlaceExtras);
  Hear(Location_27_03_StrawberryListener::OnPlaceStrawberry, &Location_27_03_ExtrasListener::PlaceStrawberry);
}

void Location_27_03_ExtrasListener::PlaceExtras(int position, Extras extra) {
  switch (extra) {
    case Extras::STRAWBERRY:
      // Nothing is shown on the cone yet. For position 2 the bowl plays its second trigger, waits
      // 0.3 seconds and raises OnPlaceStrawberry with 2, which brings the same number to
      // PlaceStrawberry.
      OnRemoveStrawberry->Raise(position);
      break;
    case Extras::WAFFLE:
      SetTriggerNumber(*extrasAnimator, position, {waffleTrigger01, waffleTrigger02, waffleTrigger03});
      break;
    case Extras::CANDY_STICK:
      SetTriggerNumber(*extrasAnimator, position, {candyStickTrigger01, candyStickTrigger02, candyStickTrigger03});
      break;
  }
}

// The second half of the strawberry's way, reached through the bowl's event rather than from
// PlaceExtras.
void Location_27_03_ExtrasListener::PlaceStrawberry(int position) {
  SetTriggerNumber(*extrasAnimator, position, {strawberryTrigger01, strawberryTrigger02, strawberryTrigger03});
}

REGISTER(Location_27_03_StrawberryListener) {
  FIELDS(strawberryAnimator, strawberryTrigger01, strawberryTrigger02, strawberryTrigger03);
}

void Location_27_03_StrawberryListener::Subscribe() {
  Hear(Location_27_03_ExtrasListener::OnRemoveStrawberry, &Location_27_03_StrawberryListener::RemoveStrawberry);
}

void Location_27_03_StrawberryListener::RemoveStrawberry(int position) {
  // A position outside 1 to 3 ends the chain here, so no strawberry is announced that never left
  // the bowl.
  if (!SetTriggerNumber(*strawberryAnimator, position, {strawberryTrigger01, strawberryTrigger02, strawberryTrigger03}))
    return;
  StepAfter(kStrawberrySeconds, [position] { OnPlaceStrawberry->Raise(position); });
}

}  // namespace locations
