/*
 * Raises or lowers a chandelier one step per tap, until all hang at their desired steps. Pressed
 * starts MoveChandelier, which advances the step count, waits for the movement and then checks the
 * whole list. The visual anchor gets the same index and advances chandeliers of its own, so its
 * list must run in the same order. A skip sends both sets to their final positions without
 * touching the step counts.
 */
#include "locations/late/location_39_02_chandeliers.h"

namespace locations {
namespace {

constexpr int kTopStep = 2;
constexpr float kStepHeight = 1.5f;
constexpr float kAnchorStepHeight = 1;  // at the anchor's own scale
constexpr float kChandelierMoveSeconds = 0.4f;
constexpr float kChandelierSkipSeconds = 1;

/// Each frame it closes a growing share of what is left, and so slows down.
Routine EaseTo(Ref<Node> lamp, Vec3 destination, float seconds) {
  co_await Over(seconds, [&](float t) { lamp->SetPosition(Lerp(lamp->Position(), destination, t)); });
}

}  // namespace

REGISTER(Chandelier) {
  FIELDS(gameObject, desiredPosition);
  type.Require("desiredPosition is 0, 1 or 2",
               [](const auto& self) { return self.desiredPosition >= 0 && self.desiredPosition <= kTopStep; });
}

REGISTER(Location_39_02_Chandeliers_Minigame) {
  type.Base<Puzzle>();
  FIELDS(chandeliers, finalpositins, onClick);
  type.Require("every chandelier needs a final position",
               [](const auto& self) { return self.finalpositins.size() >= self.chandeliers.size(); });
}

REGISTER(Location_39_02_Chandellers_Va) {
  FIELDS(chandeliers, finalPositions);
  type.Require("every chandelier needs a final position",
               [](const auto& self) { return self.finalPositions.size() >= self.chandeliers.size(); });
}

// Changes the state at each call, so it must run once per move. From 0 and rising, four calls
// return 1, 1, -1, -1 and give positions 1, 2, 1, 0, as the direction turns at either end.
float Chandelier::Advance() {
  const int step = rising ? 1 : -1;
  currentPosition += step;
  if (currentPosition == 0 || currentPosition == kTopStep) rising = !rising;
  return static_cast<float>(step);
}

void Location_39_02_Chandeliers_Minigame::Pressed(Vec3 position, const Hit& hit) {
  Puzzle::Pressed(position, hit);
  const int index = IndexOfHit(chandeliers, hit, &Chandelier::gameObject);
  if (!canPlay || animating || index < 0) return;

  onClick.InvokeEvents();
  StartStep(MoveChandelier(index), "Move");
  if (const auto anchor = Location_39_02_Chandellers_Va::instance) anchor->MoveChandelier(index);
}

Routine Location_39_02_Chandeliers_Minigame::MoveChandelier(int index) {
  Chandelier& moved = chandeliers[index];
  animating = true;
  co_await EaseTo(moved.gameObject, moved.gameObject->Position() + Vec3(0, moved.Advance() * kStepHeight, 0),
                  kChandelierMoveSeconds);
  if (chandeliers.All([](const Chandelier& each) { return each.currentPosition == each.desiredPosition; })) {
    canPlay = false;
    ReportWin();
  }
  animating = false;
}

void Location_39_02_Chandeliers_Minigame::MiniGameSkipped(const std::string& /*miniGameId*/) {
  // Stopped first, or a running move would go on pulling its lamp towards the old height and could
  // still report a win.
  StopRoutines("Move");
  // Stays true from here on, so later taps move nothing.
  animating = true;
  for (int i = 0; i < chandeliers.Count(); ++i)
    StartStep(EaseTo(chandeliers[i].gameObject, finalpositins[i]->Position(), kChandelierSkipSeconds));
  if (const auto anchor = Location_39_02_Chandellers_Va::instance) anchor->SkipMinigameVa();
  if (IsMiniGameActive()) FinishCurrentMiniGame();
}

void Location_39_02_Chandellers_Va::MoveChandelier(int index) {
  Chandelier& moved = chandeliers[index];
  // The step scales with this node: at a world y scale of 0.5, one step is 0.5 units high.
  const float rise = moved.Advance() * kAnchorStepHeight * node().WorldScale().y;
  StartRoutine(EaseTo(moved.gameObject, moved.gameObject->Position() + Vec3(0, rise, 0), kChandelierMoveSeconds));
}

void Location_39_02_Chandellers_Va::SkipMinigameVa() {
  for (int i = 0; i < chandeliers.Count(); ++i)
    StartRoutine(EaseTo(chandeliers[i].gameObject, finalPositions[i]->Position(), kChandelierSkipSeconds));
}

}  // namespace locations
