/*
 * Sends symbols along a shared path into a row and judges the row when it is full. A tap goes
 * through `Place`, which gives the symbol its `order`, to `GoToDestCo`, which moves it and raises
 * `clicked` on arrival. `AllowPlay` then finishes the game or calls `RestartMg`. `canRestart` is
 * false while a symbol travels, and `finished` rules out restarts after a win.
 */
#include "minigames/sequence/kx_symbols_reorder_pantry.h"

#include "minigames/core/switching.h"
#include "platform/graphics/sprite_renderer.h"
#include "room/input/input_manager.h"

namespace minigames {
namespace {

constexpr float kGlowSeconds = 0.4f;
constexpr float kPantryRestartSeconds = 1.25f;

}  // namespace

REGISTER(KxSymbolsReorderPantry::SymbolOrder) {
  FIELDS(button, symbol, used);
  type.Require("a symbol needs a sprite, a marker and a button with a collider", [](const SymbolOrder& self) {
    return HasCollider(self.button) && self.used && self.symbol && self.symbol->Get<SpriteRenderer>();
  });
}

REGISTER(KxSymbolsReorderPantry) {
  type.Base<Puzzle>();
  FIELDS(symbolInOrder, startingOrerLayer, bezier, restartButton, restartGlow, onRestart, onStartMove, onFinishMove,
         onFinish, onSkip, finishAnim);
  OPERATIONS(RestartMg, AllowPlay);
  type.Require("buttons need distinct names",
               [](const auto& self) { return HaveDistinctNames(self.symbolInOrder, &SymbolOrder::button); });
  type.Require("it needs a restart button and a finish clip",
               [](const auto& self) { return HasCollider(self.restartButton) && self.finishAnim; });
  type.Require("the path must be Discrete, with a segment for each symbol", [](const auto& self) {
    return self.bezier && self.bezier->loopMode == BezierCurveTransformAnimation::LoopMode::Discrete &&
           self.bezier->segments.size() >= self.symbolInOrder.size();
  });
}

void KxSymbolsReorderPantry::Pressed(Vec3 position, const Hit& hit) {
  Puzzle::Pressed(position, hit);
  if (!canPlay || !hit) return;

  // Starts out false, so this lets the restart button work even as the first tap.
  canRestart = true;
  if (const int index = IndexOfHitByName(symbolInOrder, hit, &SymbolOrder::button); index >= 0)
    Place(symbolInOrder[index]);
  if (IsHitByName(hit, restartButton)) {
    restartGlow->SetActive(true);
    RestartMg();
  }
}

void KxSymbolsReorderPantry::Released(Vec3 /*position*/, bool /*isClick*/, const Hit& /*hit*/) {
  StepAfter(kGlowSeconds, [this] { restartGlow->SetActive(false); });
}

void KxSymbolsReorderPantry::Place(SymbolOrder& entry) {
  onStartMove.InvokeEvents();
  entry.used->SetActive(true);
  entry.symbol->SetActive(true);
  SetTouchable(entry.button, false);
  // Later symbols are drawn above earlier ones.
  entry.symbol->Get<SpriteRenderer>()->sortingOrder = startingOrerLayer + clicked;
  if (!canPlay || finished) return;

  canRestart = false;
  bezier->target = entry.symbol;
  // `clicked` is still the number of symbols that arrived before this one, so the first gets 0.
  entry.order = clicked;
  StartStep(GoToDestCo());
}

Routine KxSymbolsReorderPantry::GoToDestCo() {
  BlockInput();
  // Each placed symbol shortens the trip by one segment. With five segments, the first symbol runs
  // 0 to 4 and the fourth, at `clicked` 3, runs 0 and 1. `clicked` must not rise until the loop is
  // over, as it sets the bound.
  for (int i = 0; i < bezier->segments.Count() - clicked; ++i) {
    bezier->StartSegment(i);
    co_await Seconds(bezier->segments[i].duration);
  }
  onFinishMove.InvokeEvents();
  UnblockInput();
  // Must come before `AllowPlay`, since `RestartMg` refuses to run without it and a wrong row
  // would stay.
  canRestart = true;
  ++clicked;
  AllowPlay();
}

void KxSymbolsReorderPantry::AllowPlay() {
  if (clicked < symbolInOrder.Count()) return;
  // The list itself is the solution: orders {0, 1, 2} win, while {1, 0, 2} start over.
  if (!std::ranges::is_sorted(symbolInOrder, {}, &SymbolOrder::order)) return RestartMg();
  finished = true;
  Finish(onFinish);
}

void KxSymbolsReorderPantry::MiniGameSkipped(const std::string& /*miniGameId*/) { Finish(onSkip); }

// Shared by win and skip, which differ in the events they pass.
void KxSymbolsReorderPantry::Finish(const KxEventSystem& events) {
  events.InvokeEvents();
  InputManager::instance->DisableInputsForAnimationTime(finishAnim);
  SetTouchable(restartButton, false);
  for (const SymbolOrder& entry : symbolInOrder) SetTouchable(entry.button, false);
  ReportWin();
}

void KxSymbolsReorderPantry::RestartMg() {
  if (!canPlay || !canRestart || finished) return;
  canRestart = false;
  for (SymbolOrder& entry : symbolInOrder) {
    // Symbols that were not placed have -1 and are passed over. The others get their order cleared
    // here, which the delayed step below relies on.
    if (std::exchange(entry.order, -1) < 0) continue;
    entry.used->SetActive(false);
    SetTouchable(entry.button, true);
  }
  onRestart.InvokeEvents();
  BlockInputFor(kPantryRestartSeconds);
  // Placed symbols stay visible while input is blocked, and disappear afterwards.
  StepAfter(kPantryRestartSeconds, [this] {
    for (const SymbolOrder& entry : symbolInOrder) {
      if (entry.order < 0) entry.symbol->SetActive(false);  // not one placed in the frame that input came back
    }
  });
  canRestart = true;
  // The next symbol takes the whole path again, to the farthest slot.
  clicked = 0;
}

}  // namespace minigames
