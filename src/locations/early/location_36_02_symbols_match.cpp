/*
 * Slides plates between five places, together with the plates coupled to them, until every plate
 * is on its target. The side of the centre that is pressed sets the direction; a move changes the
 * plate's number at once, starts the slide and refreshes the stored flag that CheckForWin reads. A
 * win is thus judged by numbers, while plates may still be sliding. Each such move also raises
 * OnPlateSlide, which the plate in the room with the same id follows at its own pace.
 */
#include "locations/early/location_36_02_symbols_match.h"

#include "platform/graphics/camera.h"

namespace locations {
namespace {

constexpr int kSymbolPlaces = 5;
constexpr float kSymbolAnchorSeconds = 0.7f;

/// Eases out, since each frame starts from where the last one ended.
Routine Slide(Ref<Node> plate, float localX, float seconds) {
  for (float elapsed = 0; !Approximately(plate->LocalPosition().x, localX);) {
    elapsed += kDeltaTime;
    Vec3 place = plate->LocalPosition();
    // Covers a growing share of what is left: with 0.5 s in frames of 0.1 s, a distance of 10
    // shrinks to 8, 4.8, 1.92, 0.384 and 0.
    place.x = Lerp(place.x, localX, elapsed / seconds);
    plate->SetLocalPosition(place);
    co_await NextFrame();
  }
}

}  // namespace

REGISTER(Location_36_02_Symbols_Plate::DependantPlates) { FIELDS(plateId, moveOpposite); }

REGISTER(Location_36_02_Symbols_Plate) {
  FIELDS(parent, id, currentPosition, targetPosition, correctPositionGlow, positionValues, transitionDuration,
         dependantPlates);
  OPERATIONS(MoveLeft, MoveRight, CheckPosition);
  type.Require("a plate has five places, numbered from 0", [](const auto& self) {
    return self.positionValues.Count() == kSymbolPlaces &&
           AllIndexInto({self.currentPosition, self.targetPosition}, self.positionValues);
  });
  type.Require("a plate must start on its currentPosition", [](const auto& self) {
    constexpr float kSlack = 0.01f;
    return std::abs(self.node().LocalPosition().x - self.positionValues[self.currentPosition]) < kSlack;
  });
}

void Location_36_02_Symbols_Plate::Move(int stride, bool isDependantMove) {
  Log("Current position: {}", currentPosition);
  // If the pressed plate is sliding or at the end of its row, it stops here and its coupled plates
  // stay too. A coupled plate that is refused does not hold back the others.
  if (isMoving || !positionValues.HasIndex(currentPosition + stride)) return;

  isMoving = true;
  BlockInputFor(transitionDuration);
  currentPosition += stride;
  OnPlateSlide->Raise(id, currentPosition);
  StartStep(SlideTo(currentPosition));
  CheckPosition();
  // Coupling goes one level deep: a plate moved by another does not move its own coupled plates.
  // The pressed plate alone asks for the win check, once the others have their new numbers.
  if (isDependantMove) return;

  for (const DependantPlates& coupling : dependantPlates) {
    if (const auto plate = parent->GetPlateById(coupling.plateId))
      plate->Move(coupling.moveOpposite ? -stride : stride, true);
  }
  parent->CheckForWin();
}

Routine Location_36_02_Symbols_Plate::SlideTo(int place) {
  co_await Slide(node(), positionValues[place], transitionDuration);
  isMoving = false;
}

void Location_36_02_Symbols_Plate::SlideToTarget() {
  // A plate already numbered for its target needs no new slide, since one still running ends
  // there.
  if (currentPosition != targetPosition) StartStep(SlideTo(targetPosition));
}

bool Location_36_02_Symbols_Plate::CheckPosition() {
  isCorrectPosition = currentPosition == targetPosition;
  correctPositionGlow->SetActive(isCorrectPosition);
  return isCorrectPosition;
}

REGISTER(Location_36_02_Symbols_Match) {
  type.Base<Puzzle>();
  FIELDS(mgAnimator, glowAnimator, centerPosition, plates, onClick);
  OPERATIONS(CheckForWin, DisableAnimator, GlowAnimator);
}

void Location_36_02_Symbols_Match::Start() {
  GlowAnimator(false);
  // CheckForWin reads stored flags, so they must first be filled from the loaded places; a puzzle
  // that starts solved wins here.
  for (const auto& plate : plates) plate->CheckPosition();
  CheckForWin();
}

void Location_36_02_Symbols_Match::Pressed(Vec3 position, const Hit& hit) {
  if (!canPlay) return;
  Puzzle::Pressed(position, hit);
  const auto plate = PieceAt<Location_36_02_Symbols_Plate>(hit);
  if (!plate) return;

  onClick.InvokeEvents();
  // The centre is taken to the screen, where the press is measured; a press exactly on it moves
  // nothing.
  const float centre = Camera::Main()->WorldToScreen(centerPosition->Position()).x;
  if (position.x < centre) plate->MoveLeft(false);
  if (position.x > centre) plate->MoveRight(false);
}

void Location_36_02_Symbols_Match::MiniGameSkipped(const std::string& /*miniGameId*/) {
  if (!IsMiniGameActive()) return;
  for (const auto& plate : plates) plate->SlideToTarget();
  GlowAnimator(true);
  FinishCurrentMiniGame();
}

void Location_36_02_Symbols_Match::CheckForWin() {
  if (!plates.All(&Location_36_02_Symbols_Plate::isCorrectPosition)) return;
  GlowAnimator(true);
  ReportWin();
}

Ref<Location_36_02_Symbols_Plate> Location_36_02_Symbols_Match::GetPlateById(int id) const {
  const auto* found = plates.Find([&](const auto& plate) { return plate->id == id; });
  return found ? *found : nullptr;
}

void Location_36_02_Symbols_Match::DisableAnimator() {
  mgAnimator->SetEnabled(false);
  canPlay = true;
}

REGISTER(Location_36_02_Animation_Listener) {
  FIELDS(mgController);
  OPERATIONS(AnimationDone);
}

REGISTER(Location_36_02_Plate_VA_Listener) {
  FIELDS(id, positionValues);
  OPERATIONS(MovePlateVA);
  type.Require("a plate has five places",
               [](const auto& self) { return self.positionValues.Count() == kSymbolPlaces; });
}

void Location_36_02_Plate_VA_Listener::Subscribe() {
  Hear(Location_36_02_Symbols_Plate::OnPlateSlide, &Location_36_02_Plate_VA_Listener::MovePlateVA);
}

void Location_36_02_Plate_VA_Listener::MovePlateVA(int plateId, int position) {
  if (plateId != id) return;
  StopAllRoutines();  // two slides would pull against each other for good
  // The index is the puzzle plate's, so this plate's own list must hold its places in the same
  // order.
  StartRoutine(Slide(node(), positionValues[position], kSymbolAnchorSeconds));
}

}  // namespace locations
