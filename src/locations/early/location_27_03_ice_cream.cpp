/*
 * Builds an ice cream in a fixed sequence of three scoops, one topping and three extras, then
 * judges it. A press is passed to the piece it hits, and the Add methods refuse a choice whose
 * turn has not come or whose places are full. An accepted choice blocks input for a while, is
 * recorded in a list and is then shown through an event or an animator trigger. The third extra
 * sets off the win check, and a wrong cone is cleared after a short wait.
 */
#include "locations/early/location_27_03_ice_cream.h"

namespace locations {

// Slightly longer than the second the scoop listener waits before it passes the ball on, so that a
// ball lands before the next choice.
constexpr float kPlaceBlockSeconds = 1.1f;
constexpr float kToppingBlockSeconds = 2;
constexpr float kWrongConeSeconds = 1.2f;
constexpr float kConePressSeconds = 0.1f;

REGISTER(Location_27_03_IceCreamClick) {
  FIELDS(iceCreamColor);
  OPERATIONS(PlaceScoop);
}

REGISTER(Location_27_03_ToppingClick) {
  FIELDS(topping, toppingAnimator);
  OPERATIONS(PlaceTopping);
}

void Location_27_03_ToppingClick::PlaceTopping() {
  toppingAnimator->SetTrigger(topping == Topping::CHOCOLATE ? "topping_chocolate" : "topping_strawberry");
}

REGISTER(Location_27_03_ExtrasClick) {
  FIELDS(extra);
  OPERATIONS(PlaceExtras);
}

REGISTER(Location_27_03_RestartButton) {
  FIELDS(pressedButton);
  OPERATIONS(ButtonPress);
}

void Location_27_03_RestartButton::ButtonPress() { StartStep(Flash(pressedButton, kConePressSeconds)); }

REGISTER(Location_27_03_IceCream) {
  type.Base<Puzzle>();
  FIELDS(onReset, scoop01Animator, scoop02Animator, scoop03Animator, scoopTraceAnimator, extrasAnimator,
         topingAnimator);
  OPERATIONS(CanPlay, RestartMinigame, TriggerCheckForWin);
}

void Location_27_03_IceCream::Pressed(Vec3 position, const Hit& hit) {
  // This comes before the base class's handling, so a press has no effect at all until `canPlay`
  // is set.
  if (!canPlay) return;
  Puzzle::Pressed(position, hit);

  if (const auto button = PieceAt<Location_27_03_RestartButton>(hit)) {
    onReset.InvokeEvents();
    button->ButtonPress();
    RestartMinigame();
  }
  if (const auto tub = PieceAt<Location_27_03_IceCreamClick>(hit)) AddScoop(*tub);
  if (const auto sauce = PieceAt<Location_27_03_ToppingClick>(hit)) AddTopping(*sauce);
  if (const auto treat = PieceAt<Location_27_03_ExtrasClick>(hit)) AddExtra(*treat);
}

void Location_27_03_IceCream::AddScoop(Location_27_03_IceCreamClick& tub) {
  if (scoops.Count() == kPositions) return;
  BlockInputFor(kPlaceBlockSeconds);
  scoops.push_back(tub.iceCreamColor);
  // The count is taken after the push, so the first scoop gets position 1 and the third gets
  // position 3.
  tub.PlaceScoop(scoops.Count());
}

void Location_27_03_IceCream::AddTopping(Location_27_03_ToppingClick& sauce) {
  // Needs all three scoops, and takes one topping only: a second is ignored until the cone is
  // reset.
  if (scoops.Count() < kPositions || !toping.empty()) return;
  BlockInputFor(kToppingBlockSeconds);
  toping.push_back(sauce.topping);
  sauce.PlaceTopping();
}

void Location_27_03_IceCream::AddExtra(Location_27_03_ExtrasClick& treat) {
  // The topping itself needs three scoops, so testing for it covers the scoops as well.
  if (toping.empty() || extras.Count() == kPositions) return;
  BlockInputFor(kPlaceBlockSeconds);
  extras.push_back(treat.extra);
  treat.PlaceExtras(extras.Count());
  if (extras.Count() == kPositions) TriggerCheckForWin();
}

bool Location_27_03_IceCream::CheckForWin() const {
  // The order counts, not just the contents: blue, yellow, pink wins with the right topping and
  // extras, but yellow, blue, pink does not.
  return scoops == List<IceCream>{IceCream::BLUE, IceCream::YELLOW, IceCream::PINK} &&
         toping == List<Topping>{Topping::STRAWBERRY} &&
         extras == List<Extras>{Extras::CANDY_STICK, Extras::STRAWBERRY, Extras::WAFFLE};
}

void Location_27_03_IceCream::TriggerCheckForWin() {
  if (CheckForWin()) {
    Log("Correct Order");
    Log("Minigame Complete");
    ReportWin();
  } else {
    Log("Wrong Order, Reset Ice Cream");
    // The wait leaves the third extra time to appear before everything is cleared.
    StepAfter(kWrongConeSeconds, [this] { RestartMinigame(); });
  }
}

// Serves both the restart button and a wrong cone. The lists are emptied before the event is
// raised, so whoever hears it finds an empty cone.
void Location_27_03_IceCream::RestartMinigame() {
  scoop01Animator->SetTrigger("scoop_01_reset");
  scoop02Animator->SetTrigger("scoop_02_reset");
  scoop03Animator->SetTrigger("scoop_03_reset");
  scoopTraceAnimator->SetTrigger("scoop_trace_reset");
  extrasAnimator->SetTrigger("extras_reset");
  topingAnimator->SetTrigger("topping_reset");
  scoops.clear();
  toping.clear();
  extras.clear();
  OnResetMinigame->Raise();
}

}  // namespace locations
