/*
 * Walks a graph kept as a list of dots, each with its ways to other dots, until all dots are
 * visited or all lines are drawn. Pressed closes canClick and canReset and blocks input; OnClick
 * either undoes that or starts Travel and records the move at once. When Travel ends, WinCheck
 * picks between a win, a restart and the next click. A line's active flag is the record that it
 * was used, so showing and hiding lines changes the state of the puzzle.
 */
#include "minigames/board/kx_visit_once.h"

#include "minigames/core/finish_if_active.h"
#include "toolkit/fades/kx_sprite_fader.h"

namespace minigames {

constexpr float kPauseAfterLineSeconds = 0.25f;

REGISTER(KxVisitOnce::NeighborState) {
  FIELDS(neighbor, connectingLine);
  // IsDrawn reads the line's active flag, so a line that started visible would count as used.
  type.Require("a line needs a fader, and starts hidden", [](const NeighborState& way) {
    return way.connectingLine && way.connectingLine->Get<KxSpriteFader>() && !way.IsDrawn();
  });
}

REGISTER(KxVisitOnce::Slot) {
  FIELDS(dot, dotGlow, neighbor);
  // OnClick looks up one way per target dot, so a second line to the same dot could not be chosen
  // from here.
  type.Require("a dot names each neighbour once",
               [](const Slot& slot) { return HaveDistinctNames(slot.neighbor, &NeighborState::neighbor); });
}

REGISTER(KxVisitOnce) {
  type.Base<Puzzle>();
  FIELDS(visitType, dontUseToken, movementTime, token, tokenIndex, neighbor, onClick, onFinish, onReset, onStartMove,
         onEndMove);
  OPERATIONS(ResetMg, FinishMinigame);
  type.Require("movementTime must be above zero", [](const auto& self) { return self.movementTime > 0; });
  // With a token, Start replaces tokenIndex by the dot that is the token's parent; without one,
  // the configured index is used as it stands.
  type.Require("the walk must start on a dot", [](const KxVisitOnce& self) {
    return self.dontUseToken ? self.neighbor.HasIndex(self.tokenIndex)
                             : self.token && self.GetClickDotId(self.token->Parent()) >= 0;
  });
  // IsOpen uses the result of GetClickDotId as an index without a test, so a neighbour that is no
  // dot must be ruled out here.
  type.Require("neighbours must be dots, and dots to visit need a glow with a fader", [](const KxVisitOnce& self) {
    return self.neighbor.All([&](const Slot& slot) {
      return (!self.VisitsDots() || (slot.dotGlow && slot.dotGlow->Get<KxSpriteFader>())) &&
             slot.neighbor.All([&](const NeighborState& way) { return self.GetClickDotId(way.neighbor) >= 0; });
    });
  });
}

void KxVisitOnce::Start() {
  if (!dontUseToken) tokenIndex = GetClickDotId(token->Parent());
  canClick = true;
  tokenDefaultIndex = tokenIndex;
  if (VisitsDots()) neighbor[tokenIndex].isVisited = true;
}

int KxVisitOnce::GetClickDotId(Ref<Node> dot) const {
  return neighbor.FindIndex([&](const Slot& slot) { return slot.dot == dot; });
}

bool KxVisitOnce::IsOpen(const NeighborState& way) const {
  // In line mode a dot may be entered again, as long as the line to it is unused.
  return VisitsDots() ? !neighbor[GetClickDotId(way.neighbor)].isVisited : !way.IsDrawn();
}

bool KxVisitOnce::IsSolved() const {
  return neighbor.All([&](const Slot& slot) {
    return VisitsDots() ? slot.isVisited : slot.neighbor.All([](const NeighborState& way) { return way.IsDrawn(); });
  });
}

void KxVisitOnce::Pressed(Vec3 position, const Hit& hit) {
  Puzzle::Pressed(position, hit);
  const int index = IndexOfHit(neighbor, hit, &Slot::dot);
  if (!canPlay || !canClick || index < 0 || index == tokenIndex) return;
  onClick.InvokeEvents();
  BlockInput();
  // Closing canReset too keeps ResetMg from moving the token while it travels.
  canClick = canReset = false;
  OnClick(index);
}

void KxVisitOnce::OnClick(int index) {
  Slot& target = neighbor[index];
  const NeighborState* way =
      neighbor[tokenIndex].neighbor.Find([&](const NeighborState& entry) { return entry.neighbor == target.dot; });
  // No line leads there, or it is used up: everything Pressed closed is opened again.
  if (!way || !IsOpen(*way)) {
    UnblockInput();
    canClick = canReset = true;
    return;
  }
  onStartMove.InvokeEvents();
  const auto line = way->connectingLine->Get<KxSpriteFader>();
  // The target goes in as an argument because tokenIndex still names the old dot here.
  StartStep(Travel(index, line->fadeInDuration));
  target.isVisited = true;
  if (VisitsDots()) target.dotGlow->Get<KxSpriteFader>()->FadeIn(true);
  way->connectingLine->SetActive(true);
  line->FadeIn(true);
  tokenIndex = index;
}

Routine KxVisitOnce::Travel(int index, float lineSeconds) {
  if (dontUseToken) {
    // With no token to watch, the wait covers the line's fade: a fade of 0.5 s gives 0.75 s in
    // all.
    co_await Seconds(lineSeconds + kPauseAfterLineSeconds);
  } else {
    token->SetParent(neighbor[index].dot);
    co_await GlideLocal(token, Vec3(0), movementTime);
  }
  onEndMove.InvokeEvents();
  WinCheck();
}

void KxVisitOnce::WinCheck() {
  const bool stuck = !neighbor[tokenIndex].neighbor.Any([this](const NeighborState& way) { return IsOpen(way); });
  UnblockInput();
  // The win is tested before stuck, because the last step of a solved walk usually leaves no open
  // way either. canReset must be true for the ResetMg below to act.
  canReset = !IsSolved();
  if (!canReset) {
    ReportWin();
    onFinish.InvokeEvents();
  } else if (stuck) {
    ResetMg();
  } else {
    canClick = true;
  }
}

void KxVisitOnce::ResetMg() {
  // Taking the flag turns a repeated call into nothing until a later press sets it again.
  if (!std::exchange(canReset, false)) return;
  for (Slot& slot : neighbor) {
    slot.isVisited = false;
    if (VisitsDots()) slot.dotGlow->Get<KxSpriteFader>()->FadeOut(true);
  }
  tokenIndex = tokenDefaultIndex;
  neighbor[tokenIndex].isVisited = VisitsDots();
  if (!dontUseToken) {
    token->SetParent(neighbor[tokenIndex].dot);
    token->SetLocalPosition(Vec3(0));
  }
  onReset.InvokeEvents();
  FadeOutLines();
}

void KxVisitOnce::FadeOutLines() {
  // The slowest fade sets the wait: 0.3 and 0.5 give 0.5, and no drawn line gives 0.
  float longest = 0;
  for (const Slot& slot : neighbor) {
    for (const NeighborState& way : slot.neighbor) {
      if (!way.IsDrawn()) continue;
      const auto line = way.connectingLine->Get<KxSpriteFader>();
      line->FadeOut(true);
      longest = std::max(longest, line->fadeOutDuration);
    }
  }
  // Lines stay active while they fade and so still count as drawn. After a restart from WinCheck,
  // canClick stays false until they are hidden.
  StepAfter(longest, [this] {
    for (const Slot& slot : neighbor) {
      for (const NeighborState& way : slot.neighbor) way.connectingLine->SetActive(false);
    }
    canClick = true;
  });
}

void KxVisitOnce::FinishMinigame(bool includeEvents) { FinishIfActive(onFinish, includeEvents); }

}  // namespace minigames
