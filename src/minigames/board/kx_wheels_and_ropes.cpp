#include "minigames/board/kx_wheels_and_ropes.h"

#include "minigames/core/finish_if_active.h"

namespace minigames {
namespace {

using Wheel = KxWheelsAndRopesWheel;

void Link(Ref<Wheel> from, Ref<Wheel> to) {
  from->nextWheel = to;
  to->previousWheel = from;
}

/// Ends the path at `wheel`, and gives the part that came after it.
List<Ref<Wheel>> SplitAfter(Ref<Wheel> wheel) {
  const Ref<Wheel> next = std::exchange(wheel->nextWheel, {});
  if (!next) return {};
  next->previousWheel = {};
  return next->Chain(&Wheel::nextWheel);
}

void TurnAround(const List<Ref<Wheel>>& path) {
  for (const auto& wheel : path) std::swap(wheel->nextWheel, wheel->previousWheel);
}

Ref<Wheel> HeadOf(Ref<Wheel> wheel) { return wheel->Chain(&Wheel::previousWheel).back(); }

Ref<Wheel> WheelOf(const Hit& hit) { return hit ? hit.node->Get<Wheel>() : Ref<Wheel>(); }

}  // namespace

REGISTER(KxWheelsAndRopesWheel) {
  type.Base<MiniGameInputController>();
  OPERATIONS(FinishMinigame);
}

void KxWheelsAndRopesWheel::Awake() {
  startSprite = Get<SpriteRenderer>()->sprite;
  startRot = node().LocalRotation();
}

List<Ref<Wheel>> KxWheelsAndRopesWheel::Chain(Ref<Wheel> Wheel::* link) {
  List<Ref<Wheel>> chain;
  for (Ref<Wheel> wheel = this; wheel; wheel = (*wheel).*link) chain.push_back(wheel);
  return chain;
}

void KxWheelsAndRopesWheel::Free() {
  markedID = -1;
  Get<SpriteRenderer>()->sprite = startSprite;
  nextWheel = previousWheel = {};
}

void KxWheelsAndRopesWheel::ResetToDefault() {
  Free();
  node().SetLocalRotation(startRot);
}

void KxWheelsAndRopesWheel::FinishMinigame(bool includeEvents) { wheelsMgController->FinishMinigame(includeEvents); }

REGISTER(KxWheelsAndRopes::Padding) { FIELDS(left, right, top, bottom); }

REGISTER(KxWheelsAndRopes::SpecialWheel) {
  FIELDS(tokenToSpawn, tokenSprite, spawnCells, ropeColor, onConnect, onDeconnect);
}

REGISTER(KxWheelsAndRopes) {
  type.Base<Puzzle>();
  FIELDS(gridParent, gridSize, padding, ropeContainer, rope, ropeOrder, ropePlacedOrder, defaultTokenToSpawn);
  FIELDS(specialsToSpawn, spinDegree, resetButton, onFinish, onClick);
  OPERATIONS(StopSpin, ResetMG, FinishMinigame, IsFinished);
  type.Require("it needs gridParent, ropeContainer, rope, defaultTokenToSpawn and resetButton", [](const auto& self) {
    return self.gridParent && self.ropeContainer && self.rope && self.defaultTokenToSpawn && self.resetButton;
  });
  type.Require("each pair needs a template and cells of its own", [](const KxWheelsAndRopes& self) {
    List<Ref<Node>> templates{self.defaultTokenToSpawn};
    return self.specialsToSpawn.All([&](const SpecialWheel& pair) {
      if (!pair.tokenToSpawn || templates.Contains(pair.tokenToSpawn)) return false;
      templates.push_back(pair.tokenToSpawn);
      return pair.spawnCells.All([&](Vec2 cell) { return self.TemplateAt(cell) == pair.tokenToSpawn; });
    });
  });
}

void KxWheelsAndRopes::OnEnable() {
  Puzzle::OnEnable();
  for (int pair = 0; pair < specialsToSpawn.Count(); ++pair) {
    if (specialsToSpawn[pair].isConnected) StartRoutine(SpinCo(pair));
  }
}

void KxWheelsAndRopes::Pressed(Vec3 position, const Hit& hit) {
  Puzzle::Pressed(position, hit);
  if (IsHitByName(hit, resetButton)) ResetMG();
  const Ref<Wheel> wheel = WheelOf(hit);
  if (!canPlay || isFinished || startWheel || !wheel || (!wheel->isSpecial && wheel->markedID < 0)) return;
  onClick.InvokeEvents();
  const Ref<Wheel> head = wheel->isSpecial ? wheel : HeadOf(wheel);
  if (!head->isSpecial) return;
  SpecialWheel& pair = specialsToSpawn[head->specialID];
  if (std::exchange(pair.isConnected, false)) pair.onDeconnect.InvokeEvents();
  StopSpin(head->specialID);

  for (const auto& dropped : wheel->isSpecial ? HeadOf(wheel)->Chain(&Wheel::nextWheel) : SplitAfter(wheel))
    dropped->Free();
  startWheel = head;
  lastSelectedWheel = wheel;
  LayRopes();
  DrawFreeRope(position);
}

void KxWheelsAndRopes::Holding(Vec3 position) {
  if (!startWheel) return;
  if (const Ref<Wheel> wheel = WheelOf(HitAt(position))) Enter(wheel);
  if (startWheel) DrawFreeRope(position);
}

void KxWheelsAndRopes::Enter(Ref<Wheel> wheel) {
  const Vec2 apart = glm::abs(wheel->gridPosition - lastSelectedWheel->gridPosition);
  if (apart.x + apart.y != 1) return;
  const int pair = startWheel->specialID;
  if (wheel->isSpecial) {
    if (wheel->specialID == pair && wheel != startWheel) Complete(wheel);
  } else if (wheel == lastSelectedWheel->previousWheel) {
    Backtrack();
  } else if (wheel->markedID != pair) {
    Extend(wheel);
  } else if (HeadOf(wheel) != startWheel) {
    Merge(wheel);
  }
}

// The other pair hears of its cut last, since its events may end the drag.
void KxWheelsAndRopes::Extend(Ref<Wheel> wheel) {
  const int other = wheel->markedID;
  if (other >= 0) CutOut(wheel);
  Link(lastSelectedWheel, wheel);
  lastSelectedWheel = wheel;
  wheel->markedID = startWheel->specialID;
  wheel->Get<SpriteRenderer>()->sprite = specialsToSpawn[wheel->markedID].tokenSprite;
  LayRopes();
  if (other >= 0 && std::exchange(specialsToSpawn[other].isConnected, false))
    specialsToSpawn[other].onDeconnect.InvokeEvents();
}

void KxWheelsAndRopes::Backtrack() {
  lastSelectedWheel = lastSelectedWheel->previousWheel;
  for (const auto& dropped : SplitAfter(lastSelectedWheel)) dropped->ResetToDefault();
  LayRopes();
}

// What lay beyond the wheel stays if it reaches a special wheel, which becomes its head.
void KxWheelsAndRopes::CutOut(Ref<Wheel> wheel) {
  StopSpin(wheel->markedID);
  const auto beyond = SplitAfter(wheel);
  if (wheel->previousWheel) SplitAfter(wheel->previousWheel);
  if (!beyond.empty() && beyond.back()->isSpecial) return TurnAround(beyond);
  for (const auto& dropped : beyond) dropped->ResetToDefault();
}

void KxWheelsAndRopes::Complete(Ref<Wheel> end) {
  for (const auto& dropped : HeadOf(end)->Chain(&Wheel::nextWheel)) {
    if (dropped != end) dropped->ResetToDefault();
  }
  end->Free();
  Link(lastSelectedWheel, end);
  Connect();
}

void KxWheelsAndRopes::Merge(Ref<Wheel> meeting) {
  for (const auto& dropped : SplitAfter(meeting)) dropped->ResetToDefault();
  TurnAround(meeting->Chain(&Wheel::previousWheel));
  Link(lastSelectedWheel, meeting);
  Connect();
}

// The drag is over before any event runs, since one that blocks input forces a release.
void KxWheelsAndRopes::Connect() {
  const int index = startWheel->specialID;
  SpecialWheel& pair = specialsToSpawn[index];
  LayRopes();
  pair.spin = startWheel->Chain(&Wheel::nextWheel);
  pair.ropeAnim.clear();
  for (const auto& wheel : pair.spin) {
    if (wheel->rope && wheel->rope->Get<Animator>()) pair.ropeAnim.push_back(wheel->rope->Get<Animator>());
  }
  StartRoutine(SpinCo(index));
  EndDrag();

  pair.isConnected = true;
  pair.onConnect.InvokeEvents();
  if (!specialsToSpawn.All([](const SpecialWheel& each) { return each.isConnected; })) return;
  IsFinished(true);
  onFinish.InvokeEvents();
}

void KxWheelsAndRopes::EndDrag() {
  startWheel = lastSelectedWheel = {};
  LayRopes();
}

static void PlayRopes(const List<Ref<Animator>>& animators, bool play) {
  for (const auto& animator : animators) {
    if (animator) animator->SetBool("Play", play);
  }
}

Routine KxWheelsAndRopes::SpinCo(int pair) {
  const SpecialWheel& spinning = specialsToSpawn[pair];
  PlayRopes(spinning.ropeAnim, true);
  while (!spinning.spin.empty()) {
    for (const auto& wheel : spinning.spin) wheel->node().Rotate(spinDegree);
    co_await EndOfFrame();
  }
}

void KxWheelsAndRopes::StopSpin(int specialID) {
  if (!specialsToSpawn.HasIndex(specialID)) return;
  PlayRopes(std::exchange(specialsToSpawn[specialID].ropeAnim, {}), false);
  specialsToSpawn[specialID].spin.clear();
}

void KxWheelsAndRopes::ResetMG() {
  if (!canReset || isFinished) return;
  canReset = false;
  for (SpecialWheel& pair : specialsToSpawn) {
    if (pair.isConnected) pair.onDeconnect.InvokeEvents();
    pair.isConnected = false;
    pair.spin.clear();
  }
  for (const auto& wheel : wheels) {
    if (wheel->isSpecial || wheel->markedID >= 0) wheel->ResetToDefault();
  }
  EndDrag();
  canReset = true;
}

void KxWheelsAndRopes::MiniGameSkipped(const std::string& /*miniGameId*/) {
  if (!IsMiniGameActive()) return;
  FinishCurrentMiniGame();
  canPlay = false;
  onFinish.InvokeEvents();
}

void KxWheelsAndRopes::FinishMinigame(bool includeEvents) { FinishIfActive(onFinish, includeEvents); }

void KxWheelsAndRopes::IsFinished(bool finished) {
  isFinished = finished;
  if (finished) ReportWin();
}

}  // namespace minigames
