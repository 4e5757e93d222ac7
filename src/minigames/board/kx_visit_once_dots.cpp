/*
 * Splits a walking puzzle between the dots, which handle their own presses, and one controller
 * they reach through its static instance. A pressed dot takes activeStat from the neighbour that
 * has it, starts the token's glide and lets the controller test for the end; other than on the
 * final dot, it then looks for a dead end after a short wait. Flags change at the press and
 * pictures follow later. RestartMG works the same way, with the flags first and the pictures after
 * kRestartSeconds.
 */
#include "minigames/board/kx_visit_once_dots.h"

#include "minigames/core/finish_if_active.h"

namespace minigames {

// Longer than the default movementTime of 0.25, so with that value the token has arrived before a
// dead end is called.
constexpr float kDeadEndSeconds = 0.3f;
constexpr float kRestartSeconds = 1.2f;

static Ref<Node> NodeOfDot(const Ref<KX_VisitOnceDots>& dot) { return dot->node(); }

REGISTER(KX_VisitOnceDots::Slot) {
  FIELDS(dot);
  type.Shorthand("dot");
}

REGISTER(KX_VisitOnceDots) {
  type.Base<MiniGameInputController>();
  FIELDS(isVisited, activeStat, neighbor, mycolor);
  OPERATIONS(CheckRestart);
  // Pressed looks for the token among this dot's own neighbours, so a one-sided link could be
  // walked in one direction only.
  type.Require("neighbours must name each other", [](const KX_VisitOnceDots& self) {
    return self.neighbor.All([&](const Slot& other) {
      return other.dot->neighbor.Any([&](const Slot& back) { return &*back.dot == &self; });
    });
  });
}

void KX_VisitOnceDots::Pressed(Vec3 position, const Hit& hit) {
  MiniGameInputController::Pressed(position, hit);
  if (!IsHit(hit, node()) || isVisited) return;
  KX_VisitOnceDotsController& controller = *KX_VisitOnceDotsController::instance;
  if (const Slot* from = neighbor.Find([](const Slot& slot) { return slot.dot->activeStat; })) {
    // The flags move before the glide starts, so the WinCheck below already counts this dot as
    // visited.
    from->dot->activeStat = false;
    activeStat = isVisited = true;
    StartStep(MoveDot(from->dot->node().Position(), node().Position(), controller.movementTime));
    controller.WinCheck();
  }
  // For the final dot WinCheck has the say; a dead-end check would start a second restart.
  if (&*controller.finalDot == this) return;
  // This also runs for a tap that moved nothing: an unvisited dot whose neighbours are all
  // visited, none with the token, can no longer be entered.
  visitedNeighborCount = neighbor.CountIf([](const Slot& slot) { return slot.dot->isVisited; });
  if (visitedNeighborCount > 0) StartStep(CheckRestart());
}

Routine KX_VisitOnceDots::MoveDot(Vec3 startPos, Vec3 endPos, float duration) {
  const auto controller = KX_VisitOnceDotsController::instance;
  BlockInput();
  co_await Over(duration, [&](float t) { controller->movingObject->SetPosition(Lerp(startPos, endPos, t)); });
  if (!controller->restart.IsRunning()) UnblockInput();  // a restart lifts its own block
  mycolor->SetActive(true);
}

Routine KX_VisitOnceDots::CheckRestart() {
  co_await Seconds(kDeadEndSeconds);
  // With 3 neighbours, a count of 3 restarts and 2 does not. RestartMG zeroes the count, so a
  // check still waiting then ends here.
  if (visitedNeighborCount != neighbor.Count()) co_return;
  visitedNeighborCount = 0;
  KX_VisitOnceDotsController::instance->RestartMG();
}

REGISTER(KX_VisitOnceDotsController) {
  type.Base<Puzzle>();
  FIELDS(dots, movingObject, startPosition, movementTime, onFinish, finalDot, restartButton, onReset, onClick);
  OPERATIONS(WinCheck, RestartMG, FinishMinigame);
  type.Require("movementTime must be above zero", [](const auto& self) { return self.movementTime > 0; });
  type.Require("dots need distinct names, and one must be the final dot", [](const auto& self) {
    return HaveDistinctNames(self.dots, NodeOfDot) && self.dots.Contains(self.finalDot);
  });
  // RestartMG restores exactly this state, so the first round must begin with it.
  type.Require("the first dot, and no other, starts visited and with the token", [](const auto& self) {
    return self.dots.All(
        [&](const auto& dot) { return dot->isVisited == (dot == self.dots[0]) && dot->activeStat == dot->isVisited; });
  });
}

void KX_VisitOnceDotsController::Pressed(Vec3 position, const Hit& hit) {
  Puzzle::Pressed(position, hit);
  if (IsHit(hit, restartButton)) {
    RestartMG();
    onReset.InvokeEvents();
  }
  if (IndexOfHitByName(dots, hit, NodeOfDot) >= 0) onClick.InvokeEvents();
}

void KX_VisitOnceDotsController::WinCheck() {
  if (!finalDot->isVisited) return;
  // Of 5 dots, reaching the final one as the fourth restarts the walk, as the fifth wins it.
  if (dots.All([](const auto& dot) { return dot->isVisited; })) {
    FinishMinigame(true);
  } else {
    RestartMG();
  }
}

void KX_VisitOnceDotsController::RestartMG() {
  BlockInputFor(kRestartSeconds);
  onReset.InvokeEvents();
  // The delay leaves time for a glide begun by the same press, which would otherwise move the
  // token and show its dot's colour after the clean-up.
  restart = StepAfter(kRestartSeconds, [this] {
    movingObject->SetPosition(startPosition->Position());
    // Starts at 1 because the first dot counts as visited from the outset and keeps its colour.
    for (int i = 1; i < dots.Count(); ++i) dots[i]->mycolor->SetActive(false);
    movingObject->SetActive(true);
  });
  for (const auto& dot : dots) {
    dot->visitedNeighborCount = 0;
    dot->isVisited = dot->activeStat = dot == dots[0];
  }
}

void KX_VisitOnceDotsController::FinishMinigame(bool includeEvents) { FinishIfActive(onFinish, includeEvents); }

}  // namespace minigames
