/*
 * Turns the tapped ring and its neighbours, then checks whether the whole puzzle is solved. The
 * controller passes the tap to the driver on each ring and starts a win check that waits. A driver
 * animates, judges its angle, updates the glows and the anchor, and raises the controller's flag
 * that releases the check. Drivers reach the ring list through the controller's static instance,
 * so it must be set before a ring is judged.
 */
#include "locations/early/location_07_03_rotating_rings.h"

namespace locations {
namespace {

constexpr float kTurnDegrees = -90;
constexpr float kToleranceDegrees = 0.5f;
constexpr float kPauseSeconds = 0.3f;
constexpr float kSkipTurnSeconds = 1;
constexpr float kWinBlockSeconds = 1;

Ref<KX_mg_Location_07_03> DriverOf(Ref<Node> ring) { return ring->Get<KX_mg_Location_07_03>(); }

}  // namespace

REGISTER(RingElement) { FIELDS(element, angleTruePositions, neighbour, glow, redGlow); }

bool RingElement::StandsRight() const {
  // A ring may have several right angles. DeltaAngle lets angles on either side of a full turn
  // count as close: 359.8 against 0 differs by 0.2, within the 0.5 allowed.
  return angleTruePositions.Any(
      [&](float angle) { return std::abs(DeltaAngle(element->LocalAngle(), angle)) <= kToleranceDegrees; });
}

REGISTER(KX_mg_Controller_Location_07_03) {
  type.Base<Puzzle>();
  FIELDS(elements, onFinish, onSkip);
  // AngleCheck finds its ring by node name, so with a duplicate name a driver could judge itself
  // by another ring's angles.
  type.Require("rings need distinct names",
               [](const auto& self) { return HaveDistinctNames(self.elements, &RingElement::element); });
  type.Require("every ring needs a driver", [](const auto& self) {
    return self.elements.All(
        [](const RingElement& ring) { return DriverOf(ring.element) && ring.neighbour.All(DriverOf); });
  });
}

void KX_mg_Controller_Location_07_03::Awake() {
  instance = this;
  for (const RingElement& ring : elements) DriverOf(ring.element)->AngleCheck();
}

void KX_mg_Controller_Location_07_03::Pressed(Vec3 position, const Hit& hit) {
  Puzzle::Pressed(position, hit);
  if (!canPlay || !hit) return;

  if (const int index = IndexOfHit(elements, hit, &RingElement::element); index >= 0) {
    // Lowered before the drivers start, so a flag left by an earlier turn cannot release the check
    // while the rings still stand at their old angles.
    canCheckWin = false;
    DriverOf(elements[index].element)->Pressed();
    for (const Ref<Node>& neighbour : elements[index].neighbour) DriverOf(neighbour)->Pressed();
  }
  StartStep(LateWinCheck());
}

void KX_mg_Controller_Location_07_03::MiniGameSkipped(const std::string& /*miniGameId*/) {
  for (int i = 0; i < elements.Count(); ++i) {
    Log("<color=green>Usao u for skipa, vrednost od i je </color>{}", i);
    DriverOf(elements[i].element)->SkipElement(elements[i]);
  }
  onSkip.InvokeEvents();
  ReportWin();
}

Routine KX_mg_Controller_Location_07_03::LateWinCheck() {
  co_await Until([this] { return canCheckWin; });
  if (!std::exchange(canCheckWin, false)) co_return;  // the view closed with no turn to judge
  Log("<color=green> Usao u wincheck</color>");
  if (!elements.All([](const RingElement& ring) { return DriverOf(ring.element)->trueAngle; })) co_return;

  BlockInputFor(kWinBlockSeconds);
  Log("<color=green>GOTOV MG</color>");
  onFinish.InvokeEvents();
  ReportWin();
}

REGISTER(KX_mg_Location_07_03) { FIELDS(rotateDuration, trueAngle); }

void KX_mg_Location_07_03::Pressed() {
  Log("Pogodio element");
  BlockInput();
  StartStep(RotateElements());
}

Routine KX_mg_Location_07_03::RotateElements() {
  const Rotation from = node().LocalRotation();
  // The target is a quarter turn from where the ring stands now, which is why input is blocked
  // first: a second turn begun midway would start and end at a slanted angle.
  const Rotation to = from * Rotation::Z(kTurnDegrees);
  co_await Seconds(kPauseSeconds);
  if (rotateDuration > 0) co_await Over(rotateDuration, [&](float t) { node().SetLocalRotation(Lerp(from, to, t)); });
  AngleCheck();
  co_await Seconds(kPauseSeconds);
  KX_mg_Controller_Location_07_03::instance->canCheckWin = true;
  UnblockInput();
}

void KX_mg_Location_07_03::AngleCheck() {
  const List<RingElement>& rings = KX_mg_Controller_Location_07_03::instance->elements;
  const int index = rings.FindIndex([&](const RingElement& ring) { return ring.element->name == node().name; });
  // A ring with no right angles is not judged and keeps the trueAngle it was given as a field,
  // which the win check still reads.
  if (index < 0 || rings[index].angleTruePositions.empty()) return;

  trueAngle = rings[index].StandsRight();
  ShowEither(trueAngle, rings[index].glow, rings[index].redGlow);
  // The index is shared, so the anchor must list its rings in the same order as the controller.
  if (const auto anchor = KX_mg_va_location_07_03::instance)
    anchor->Rotate(index, node().Angle(), trueAngle, !trueAngle);
}

void KX_mg_Location_07_03::SkipElement(const RingElement& ring) {
  // Only a ring that has right angles and stands wrong is moved, and it goes to the first one
  // listed: with 0 and 180, a ring at 90 goes to 0.
  if (!ring.angleTruePositions.empty() && !ring.StandsRight()) StartStep(RotateSkip(ring.angleTruePositions.front()));
}

Routine KX_mg_Location_07_03::RotateSkip(float angle) {
  Log("<color=orange> Zarotiran: </color>{}, njegov trenutni ugao je: {}", node().name, node().LocalAngle());
  co_await Seconds(kPauseSeconds);
  BlockInput();
  co_await TurnLocal(node(), Rotation::Z(angle), kSkipTurnSeconds);
  AngleCheck();
  co_await Seconds(kPauseSeconds);
  UnblockInput();
}

REGISTER(KX_mg_va_location_07_03) { FIELDS(elements); }

void KX_mg_va_location_07_03::Rotate(int elementIndex, float angle, bool greednGlow, bool redGlow) {
  const RingElement& ring = elements[elementIndex];
  ring.element->SetAngle(angle);
  ring.glow->SetActive(greednGlow);
  ring.redGlow->SetActive(redGlow);
}

}  // namespace locations
