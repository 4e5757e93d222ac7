/*
 * Exchanges two figures, picked by taps or by a drag, and tests for the win after each exchange.
 * Both ways of picking lead to Swap, which starts the motion and schedules EndExchange for when it
 * is over. That trades the two `currentPosition` values, lets the derived class react, and calls
 * WinCheck. `canSwitch` closes with each accepted press, and input is blocked before Swap and
 * given back in WinCheck. Selected() may be used only while `selectedFigureId` is not -1.
 */
#include "minigames/swap/figure_swap.h"

#include "minigames/core/finish_if_active.h"
#include "platform/graphics/sprite_renderer.h"

namespace minigames {
namespace {

constexpr int kAnchoredFigures = 4;
constexpr int kBackChild = 0, kFaceChild = 2;

}  // namespace

REGISTER(FigureSwap::Figure) {
  FIELDS(figure, correctPosition, additionalCorrectPosition, currentPosition, onSelect, onDeselect);
}

REGISTER(FigureSwap::Bezier) { FIELDS(name, bezierStartPos, bezierEndPos, bezier); }

REGISTER(FigureSwap) {
  type.Base<Puzzle>();
  FIELDS(bounds, ballRadius, scaleOnSelect, timeToScale, scaleTo, swap, swapSpeed, midPointDistance);
  FIELDS(addFigureLayerOnDrag, addFirstFigureLayer, addSecondFigureLayer, figure, bezier);
  FIELDS(onClick, onSkip, onPathStart, onPathEnd);
  OPERATIONS(FinishMinigame);
  type.Require("every figure needs a collider", [](const FigureSwap& self) {
    return self.figure.All([](const Figure& entry) { return entry.figure && entry.figure->Get<Collider>(); });
  });
  // PlayPaths uses the index it finds unchecked, and takes the active segment's duration for the
  // whole way. Testing the authored positions is enough, as exchanges only pass the same positions
  // around.
  type.Require("any two positions need a path of one segment, each way",
               [](const FigureSwap& self) { return self.swap != SwapType::Bezier || self.HasEveryPath(); });
  type.Require("swapSpeed must be above 0",
               [](const FigureSwap& self) { return self.swap == SwapType::Bezier || self.swapSpeed > 0; });
}

bool FigureSwap::Figure::IsCorrect() const {
  return currentPosition == correctPosition || additionalCorrectPosition.Contains(currentPosition);
}

void FigureSwap::Pressed(Vec3 position, const Hit& hit) {
  Puzzle::Pressed(position, hit);
  const int figureId = IndexOfHit(figure, hit, &Figure::figure);
  if (!canPlay || !canSwitch || figureId < 0) return;

  canSwitch = false;
  if (swap == SwapType::Drag) {
    dragging = true;
    selectedFigureId = figureId;
    // The drag moves the figure away from here. A missed drop returns to it, and the partner in an
    // exchange goes to it.
    selectedFigurePos = Selected().Position();
    AddLayerOrder(figureId, addFigureLayerOnDrag);
  } else {
    onClick.InvokeEvents();
    SelectFigure(figureId);
  }
}

void FigureSwap::Holding(Vec3 position) {
  if (!dragging) return;
  Vec2 point = WorldPoint(position);
  if (bounds) {
    const Rect box = bounds->Bounds();
    // With a box from -5 to 5 and a radius of 1, a pointer at 7 leaves the figure at 4.
    point = {Clamp(point.x, box.min.x + ballRadius, box.max.x - ballRadius),
             Clamp(point.y, box.min.y + ballRadius, box.max.y - ballRadius)};
  }
  Selected().SetPosition({point, Selected().Position().z});
}

void FigureSwap::Released(Vec3 position, bool /*isClick*/, const Hit& /*hit*/) {
  if (!std::exchange(dragging, false)) return;
  BlockInput();
  const Ref<Collider> own = Selected().Get<Collider>();
  // The dragged figure lies under the pointer and could be hit in place of the one below it.
  own->SetEnabled(false);
  const int below = IndexOfHit(figure, HitAt(position), &Figure::figure);
  own->SetEnabled(true);
  AddLayerOrder(selectedFigureId, -addFigureLayerOnDrag);
  if (below >= 0) return Swap(below);

  Selected().SetPosition(selectedFigurePos);
  selectedFigureId = -1;
  UnblockInput();
  canSwitch = true;
}

void FigureSwap::MiniGameSkipped(const std::string& /*miniGameId*/) { FinishIfActive(onSkip, /*includeEvents=*/true); }

void FigureSwap::FinishMinigame(bool /*includeEvents*/) {
  if (IsMiniGameActive()) FinishCurrentMiniGame();
}

void FigureSwap::OnDisable() {
  Puzzle::OnDisable();
  // Dragging never records `selectedObjScale`, which would still be zero and shrink the figure to
  // nothing.
  if (!scaleOnSelect || selectedFigureId < 0 || swap == SwapType::Drag) return;
  if (const Ref<Node> selected = figure[selectedFigureId].figure) selected->SetLocalScale(selectedObjScale);
}

// The first tap picks, a tap on the same figure drops it, and one on another exchanges the two:
// taps on 2, 2, 1, 0 pick and drop 2, then exchange 1 with 0.
void FigureSwap::SelectFigure(int figureId) {
  if (selectedFigureId < 0) {
    selectedFigureId = figureId;
    selectedObjScale = Selected().LocalScale();
    ScaleSelected(selectedObjScale, scaleTo);
    PlayEvents(figure[figureId].onSelect);
    canSwitch = true;
    return;
  }

  ScaleSelected(scaleTo, selectedObjScale);
  PlayEvents(figure[selectedFigureId].onDeselect);
  if (figureId == selectedFigureId) {
    selectedFigureId = -1;
    canSwitch = true;
    return;
  }
  BlockInput();
  PlayEvents(onPathStart);
  BeforeTappedExchange(Selected(), *figure[figureId].figure);
  Swap(figureId);
}

void FigureSwap::ScaleSelected(Vec3 from, Vec3 to) {
  // No time means no scaling at all, not a jump to the end size.
  if (!scaleOnSelect || timeToScale <= 0) return;
  Selected().SetLocalScale(from);
  StartStep(ScaleTo(Selected(), to, timeToScale));
}

void FigureSwap::Swap(int figureId) {
  AddLayerOrder(selectedFigureId, addFirstFigureLayer);
  AddLayerOrder(figureId, addSecondFigureLayer);
  const Figure &first = figure[selectedFigureId], &second = figure[figureId];
  // The paths are looked up by `currentPosition`, so the old values must stay until EndExchange.
  const float time = swap == SwapType::Bezier ? PlayPaths(first, second) : StartGlides(first.figure, second.figure);
  StepAfter(time, [this, figureId] { EndExchange(figureId); });
}

float FigureSwap::PlayPaths(const Figure& first, const Figure& second) {
  const auto play = [this](const Figure& moved, const Figure& other) {
    BezierCurveTransformAnimation& path = *bezier[GetBezierId(moved.currentPosition, other.currentPosition)].bezier;
    path.target = moved.figure;
    path.Play();
    return path.ActiveSegment().duration;
  };
  const float there = play(first, second);
  // The exchange lasts as long as the slower path: 0.8 and 1.2 seconds give 1.2.
  return std::max(there, play(second, first));
}

float FigureSwap::StartGlides(Ref<Node> first, Ref<Node> second) {
  // A dragged figure starts from where it was dropped, so a drop 0.5 away at a `swapSpeed` of 1
  // takes half a second for both, however far the other has to go.
  const float time = Distance(first->Position(), second->Position()) * swapSpeed;
  const Vec3 vacated = swap == SwapType::Drag ? selectedFigurePos : first->Position();
  StartStep(SwapCo(first, second->Position(), time));
  StartStep(SwapCo(second, vacated, time));
  return time;
}

Routine FigureSwap::SwapCo(Ref<Node> moved, Vec3 end, float time) {
  const Vec3 start = moved->Position();
  // Lies on the straight line, so it alters the pace and not the route. From 0 to 4 with a
  // distance of 1, the figure is at 1.5 halfway through the time, where Lerp gives 2.
  const Vec3 middle = start + Normalized(end - start) * midPointDistance;
  co_await Over(time, [&](float t) {
    const bool paced = swap == SwapType::BezierWithMiddlePoint;
    moved->SetPosition(paced ? QuadraticBezier(start, middle, end, t) : Lerp(start, end, t));
  });
}

void FigureSwap::EndExchange(int figureId) {
  // Takes off what Swap added, which needs the same two ids, so the pick is cleared only
  // afterwards.
  AddLayerOrder(selectedFigureId, -addFirstFigureLayer);
  AddLayerOrder(figureId, -addSecondFigureLayer);
  PlayEvents(onPathEnd);
  std::swap(figure[selectedFigureId].currentPosition, figure[figureId].currentPosition);
  selectedFigureId = -1;
  AfterExchange();
  WinCheck();
}

void FigureSwap::WinCheck() {
  const bool won = figure.All(&Figure::IsCorrect);
  // After a win Pressed accepts no further figure, though input is given back.
  canSwitch = !won;
  UnblockInput();
  if (won) ReportWin();
}

void FigureSwap::AddLayerOrder(int figureId, int amount) {
  for (const auto& sprite : figure[figureId].figure->GetAllInChildren<SpriteRenderer>(Search::IncludeInactive)) {
    sprite->sortingOrder += amount;
  }
}

int FigureSwap::GetBezierId(int from, int to) const {
  return bezier.FindIndex([&](const Bezier& path) { return path.bezierStartPos == from && path.bezierEndPos == to; });
}

// Both directions are needed: figures on 1, 2 and 3 call for six paths.
bool FigureSwap::HasEveryPath() const {
  for (const Figure& from : figure) {
    for (const Figure& to : figure) {
      if (&from == &to) continue;
      const int id = GetBezierId(from.currentPosition, to.currentPosition);
      if (id < 0 || !bezier[id].bezier || bezier[id].bezier->segments.Count() != 1) return false;
    }
  }
  return true;
}

REGISTER(KxSwapFigures) { type.Base<FigureSwap>(); }

void KxSwapFigures::AfterExchange() {
  if (!KxSwapFiguresVa::instance) return;
  List<int> positions;
  for (int i = 0; i < std::min(figure.Count(), kAnchoredFigures); ++i) positions.push_back(figure[i].currentPosition);
  KxSwapFiguresVa::instance->SwitchVaThreads(positions);
}

REGISTER(KxSwapFiguresVa) { FIELDS(threads, slots); }

void KxSwapFiguresVa::SwitchVaThreads(const List<int>& positions) {
  for (int i = 0; i < std::min(positions.Count(), threads.Count()); ++i) {
    // A position with no slot leaves its piece where it is. Positions 2, 0 put piece 0 on slot 2
    // and piece 1 on slot 0.
    if (!slots.HasIndex(positions[i])) continue;
    threads[i]->SetParent(slots[positions[i]]);
    threads[i]->SetLocalPosition(Vec3(0));
  }
}

REGISTER(KxTurnAroundAndSwap) {
  type.Base<FigureSwap>();
  type.Require("every figure needs three children", [](const KxTurnAroundAndSwap& self) {
    return self.figure.All([](const Figure& entry) { return entry.figure && entry.figure->ChildCount() > kFaceChild; });
  });
}

// Hides both backs for the way; AfterExchange shows them again on figures that are not home.
void KxTurnAroundAndSwap::BeforeTappedExchange(Node& first, Node& second) {
  first.Child(kBackChild)->SetActive(false);
  second.Child(kBackChild)->SetActive(false);
}

void KxTurnAroundAndSwap::AfterExchange() {
  for (const Figure& entry : figure) {
    // Counts `correctPosition` alone: a figure on an additional one is right for the win, yet
    // shows its back and can still be picked.
    const bool atHome = entry.currentPosition == entry.correctPosition;
    entry.figure->Child(atHome ? kFaceChild : kBackChild)->SetActive(true);
    if (atHome) entry.figure->Get<Collider>()->SetEnabled(false);
  }
}

}  // namespace minigames
