/*
 * Runs a puzzle in which ropes are dragged over a grid of wheels until each pair of special wheels
 * is joined. A path is a doubly linked list of wheels, and its regular wheels carry the pair's
 * index in markedID. Pressed cuts a path back and opens a drag; Holding passes each wheel under
 * the finger to Enter, which extends, backtracks, merges or completes. The last two end in
 * Connect, which starts the spin and tests for the win. During a drag startWheel is the path's
 * head, lastSelectedWheel its end and currentWheel the source of the free rope.
 */
#include "minigames/board/kx_wheels_and_ropes.h"

#include "minigames/core/finish_if_active.h"

namespace minigames {
namespace {

using Wheel = KxWheelsAndRopesWheel;

// Old partners of either wheel keep their links to it, so callers must cut those first.
void Link(Ref<Wheel> from, Ref<Wheel> to) {
  from->nextWheel = to;
  to->previousWheel = from;
}

void TurnAround(const List<Ref<Wheel>>& path) {
  // A to B to C becomes C to B to A. The path must be whole and its outer links empty, or the new
  // end would lead on into a wheel outside it.
  for (const auto& wheel : path) std::swap(wheel->nextWheel, wheel->previousWheel);
}

// A wheel without a previous one is its own head.
Ref<Wheel> HeadOf(Ref<Wheel> wheel) { return wheel->Chain(&Wheel::previousWheel).back(); }

Ref<Wheel> WheelOf(const Hit& hit) { return hit ? hit.node->Get<Wheel>() : Ref<Wheel>(); }

/// How near its wheel a rope's holder lies when it is anchored there, in world units.
constexpr float kAnchoredWithin = 0.5f;

}  // namespace

REGISTER(KxWheelsAndRopesWheel) {
  type.Base<MiniGameInputController>();
  OPERATIONS(FinishMinigame);
}

void KxWheelsAndRopesWheel::Awake() {
  startSprite = Get<SpriteRenderer>()->sprite;
  startRot = node().LocalRotation();
  width = Get<SpriteRenderer>()->Size().x * node().LocalScale().x / 2;
}

// The list begins with this wheel, so it is never empty. A ring of links would never end, so no
// path may be joined to itself.
List<Ref<Wheel>> KxWheelsAndRopesWheel::Chain(Ref<Wheel> Wheel::* link) {
  List<Ref<Wheel>> chain;
  for (Ref<Wheel> wheel = this; wheel; wheel = (*wheel).*link) chain.push_back(wheel);
  return chain;
}

// Neighbours keep their links to this wheel, and its rope and rotation stay as they are; the
// caller sees to those.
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
  FIELDS(tokenToSpawn, tokenSprite, spawnCells, ropeColor, onConnect, onDeconnect, spinDegree);
}

REGISTER(KxWheelsAndRopes) {
  type.Base<Puzzle>();
  FIELDS(gridParent, gridSize, padding, ropeContainer, rope, ropeOrder, ropePlacedOrder, defaultTokenToSpawn);
  FIELDS(specialsToSpawn, resetButton, onFinish, onClick);
  OPERATIONS(StopSpin, ResetMG, FinishMinigame, IsFinished);
  type.Require("it needs gridParent, ropeContainer, rope, defaultTokenToSpawn and resetButton", [](const auto& self) {
    return self.gridParent && self.ropeContainer && self.rope && self.defaultTokenToSpawn && self.resetButton;
  });
  // TemplateAt yields one template per cell, so a cell claimed by two pairs fails for one of them.
  // That works because no two pairs may share a template.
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
    // The spin list stays in the pair, so a new routine needs no more than the index.
    if (specialsToSpawn[pair].isConnected) StartRoutine(SpinCo(pair));
  }
}

void KxWheelsAndRopes::Pressed(Vec3 position, const Hit& hit) {
  Puzzle::Pressed(position, hit);
  if (IsHitByName(hit, resetButton)) ResetMG();
  const Ref<Wheel> wheel = WheelOf(hit);
  // An unmarked regular wheel belongs to no path, and a set startWheel means a drag is already
  // under way.
  if (!canPlay || isFinished || startWheel || !wheel || (!wheel->isSpecial && wheel->markedID < 0)) return;
  onClick.InvokeEvents();
  const Ref<Wheel> head = wheel->isSpecial ? wheel : HeadOf(wheel);
  if (!head->isSpecial) return;
  SpecialWheel& pair = specialsToSpawn[head->specialID];
  // The exchange lets onDeconnect run once per connection, however often the path is pressed
  // afterwards.
  if (std::exchange(pair.isConnected, false)) pair.onDeconnect.InvokeEvents();
  StopSpin(head->specialID);

  // A special wheel starts over with nothing; a regular one keeps the path from its head up to
  // itself.
  wheel->isSpecial ? Erase(wheel) : CutAfter(wheel);
  startWheel = head;
  lastSelectedWheel = wheel;
  finger = WorldPoint(position);
  StartFreeRope(wheel);
}

// Every path through a pressed special wheel goes, up to the special wheels at its other ends.
void KxWheelsAndRopes::Erase(Ref<Wheel> special) {
  for (Ref<Wheel> Wheel::* link : {&Wheel::nextWheel, &Wheel::previousWheel}) {
    Ref<Wheel> Wheel::* back = link == &Wheel::nextWheel ? &Wheel::previousWheel : &Wheel::nextWheel;
    // Collected first, because Free clears the very links the walk follows.
    List<Ref<Wheel>> walked;
    for (Ref<Wheel> wheel = (*special).*link; wheel; wheel = wheel->isSpecial ? Ref<Wheel>() : (*wheel).*link) {
      walked.push_back(wheel);
    }
    for (const auto& wheel : walked) {
      wheel->DestroyRope();
      // The special wheel at the far end loses just the link that led back into this path.
      wheel->isSpecial ? void((*wheel).*back = {}) : wheel->Free();
    }
  }
  special->DestroyRope();
  special->nextWheel = special->previousWheel = {};
}

// The path ends at a pressed regular wheel; what came after it is free again.
void KxWheelsAndRopes::CutAfter(Ref<Wheel> wheel) {
  // Wheels served by one rope report the same Holder(). If the previous wheel shares it, the rope
  // arrives from there and must stay; otherwise it is this wheel's own and goes.
  const bool midStretch = wheel->previousWheel && wheel->Holder() == wheel->previousWheel->Holder();
  midStretch ? wheel->SetRope(false) : wheel->DestroyRope();
  // Ropes go first, while the links still stand. If the next wheel shares the pressed wheel's
  // holder and the one after has another, only the latter's rope is destroyed.
  for (Ref<Wheel> after = wheel->nextWheel; after; after = after->isSpecial ? Ref<Wheel>() : after->nextWheel) {
    if (after->Holder() != wheel->Holder()) after->DestroyRope();
    after->rope = {};
    after->ropeParent = {};
  }
  for (Ref<Wheel> after = std::exchange(wheel->nextWheel, {}); after;) {
    if (after->isSpecial) {
      after->previousWheel = {};
      break;
    }
    // Read before Free, which clears it.
    const Ref<Wheel> following = after->nextWheel;
    after->Free();
    after = following;
  }
}

void KxWheelsAndRopes::StartFreeRope(Ref<Wheel> wheel) {
  currentWheel = wheel;
  wheel->CreateRope();
  // Drawn at once towards the last known finger position, so callers set finger beforehand.
  wheel->DrawRope(wheel->Centre(), finger, false);
}

void KxWheelsAndRopes::Holding(Vec3 position) {
  if (!startWheel || !currentWheel) return;
  finger = WorldPoint(position);
  if (const Ref<Wheel> wheel = WheelOf(HitAt(position))) Enter(wheel);
  // Enter may have ended the drag and cleared currentWheel, hence the second test.
  if (currentWheel) currentWheel->DrawRope(currentWheel->Centre(), finger, false);
}

void KxWheelsAndRopes::Enter(Ref<Wheel> wheel) {
  const Vec2 apart = glm::abs(wheel->gridPosition - lastSelectedWheel->gridPosition);
  // One step along a row or column: from (2,3) to (2,4) gives 1 and passes, (3,4) gives 2 and is
  // ignored, as is the same wheel with 0.
  if (apart.x + apart.y != 1) return;
  const int pair = startWheel->specialID;
  if (wheel->isSpecial) {
    // Special wheels of other pairs, and the start itself, block the way.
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
  // Read now because the mark is overwritten below. CutOut must also come before Link, which would
  // replace the links it follows.
  const int other = wheel->markedID;
  if (other >= 0) CutOut(wheel);
  Link(lastSelectedWheel, wheel);
  wheel->markedID = startWheel->specialID;
  wheel->ConnectRope();
  StartFreeRope(wheel);
  lastSelectedWheel = wheel;
  wheel->Get<SpriteRenderer>()->sprite = specialsToSpawn[wheel->markedID].tokenSprite;
  if (other >= 0 && std::exchange(specialsToSpawn[other].isConnected, false))
    specialsToSpawn[other].onDeconnect.InvokeEvents();
}

void KxWheelsAndRopes::Backtrack() {
  // Both are kept in locals, since the reset clears the link from one to the other.
  const Ref<Wheel> last = lastSelectedWheel, back = last->previousWheel;
  last->ResetToDefault();
  back->nextWheel = {};
  // A shared holder means the rope still serves the wheel stepped back to.
  if (last->Holder() != back->Holder()) last->DestroyRope();
  // The head has no previous wheel, so its rope always counts as its own and is replaced by a
  // fresh free rope.
  const bool newStretch = !back->previousWheel || back->Holder() != back->previousWheel->Holder();
  newStretch ? back->DestroyRope() : back->SetRope(false);
  StartFreeRope(back);
  lastSelectedWheel = back;
}

// What lay beyond the wheel stays if it reaches a special wheel, which becomes its head.
void KxWheelsAndRopes::CutOut(Ref<Wheel> wheel) {
  StopSpin(wheel->markedID);
  wheel->BreakRopeConnection();
  if (wheel->nextWheel && wheel->nextWheel->isSpecial) wheel->nextWheel->previousWheel = {};
  if (wheel->previousWheel && wheel->previousWheel->isSpecial) wheel->previousWheel->nextWheel = {};
  // With S, a, X, b, T in a row, cutting out X leaves S to a, and T to b turned round. Had the
  // path stopped at b, b would be dropped.
  const auto beyond = wheel->nextWheel ? wheel->nextWheel->Chain(&Wheel::nextWheel) : List<Ref<Wheel>>();
  const bool reaches = !beyond.empty() && beyond.back()->isSpecial;
  if (!reaches) {
    for (const auto& dropped : beyond) {
      dropped->DestroyRope();
      dropped->ResetToDefault();
    }
  }
  if (const Ref<Wheel> before = std::exchange(wheel->previousWheel, {})) before->nextWheel = {};
  if (const Ref<Wheel> after = std::exchange(wheel->nextWheel, {}); after && reaches) {
    // Must be cleared before the turn, which would otherwise make the cut wheel the next one after
    // the path's new end.
    after->previousWheel = {};
    TurnAround(beyond);
    ReanchorTurned(beyond.back());
  }
}

void KxWheelsAndRopes::ReanchorTurned(Ref<Wheel> head) {
  Node* met = nullptr;
  for (Ref<Wheel> wheel = head; wheel && wheel->nextWheel; wheel = wheel->nextWheel) {
    // After the turn each wheel takes the rope of the one it now leads to. Going from the head,
    // that rope is read before the next wheel replaces its own.
    wheel->TakeRope(wheel->nextWheel->Rope());
    Node* holder = wheel->Holder();
    // One wheel per rope anchors it, the first met from the head: with holders H1, H1, H2 these
    // are the first and the third.
    if (!holder || holder == met) continue;
    met = holder;
    wheel->HoldRopeHere();
  }
}

void KxWheelsAndRopes::Complete(Ref<Wheel> end) {
  // The end may still have a piece of path from an earlier drag; it goes, so that the end is left
  // with the new link alone.
  for (Ref<Wheel> Wheel::* link : {&Wheel::nextWheel, &Wheel::previousWheel}) {
    for (Ref<Wheel> wheel = (*end).*link; wheel;) {
      const Ref<Wheel> following = (*wheel).*link;
      wheel->DestroyRope();
      wheel->ResetToDefault();
      wheel = following;
    }
  }
  end->DestroyRope();
  end->nextWheel = end->previousWheel = {};
  Link(lastSelectedWheel, end);
  end->ConnectRope();
  // The rope is laid now, so ReleasedOn must find no free rope to drop. startWheel stays set
  // because Connect walks the path from it.
  lastSelectedWheel = {};
  Connect(startWheel->specialID);
}

// The path of the same pair that the drag runs into is turned to lead from the meeting wheel to its own head.
void KxWheelsAndRopes::Merge(Ref<Wheel> meeting) {
  // If the drag S, a runs into M on the path T, b, M, c, then c is dropped, the rest is turned,
  // and the result is S, a, M, b, T.
  if (meeting->previousWheel && meeting->nextWheel) {
    // A stretch of its own leaves the meeting wheel into the part that goes; the one that arrives there stays.
    if (meeting->Holder() && meeting->Holder() != meeting->previousWheel->Holder()) {
      meeting->DestroyRope();
    } else {
      meeting->SetRope(false);
    }
    for (Ref<Wheel> wheel = meeting->nextWheel; wheel;) {
      const Ref<Wheel> following = wheel->nextWheel;
      // A rope shared with the meeting wheel is spared, since that wheel still needs it.
      if (wheel->Holder() != meeting->Holder()) wheel->DestroyRope();
      wheel->ResetToDefault();
      wheel = following;
    }
  }
  // A meeting wheel without a previous one already leads away from the drag and needs no turning.
  if (meeting->previousWheel) {
    for (Ref<Wheel> wheel = meeting; wheel;) {
      // The walk goes towards the old head, so the older wheel's rope is read before that wheel is
      // changed itself.
      const Ref<Wheel> older = wheel->previousWheel;
      std::swap(wheel->nextWheel, wheel->previousWheel);
      if (wheel->nextWheel) {
        wheel->TakeRope(wheel->nextWheel->Rope());
        // The meeting wheel starts a stretch whatever came after it, since the drag's own rope arrives there.
        const Ref<Wheel> newer = wheel->previousWheel;
        Node* holder = wheel->Holder();
        const bool startsStretch = wheel == meeting || (newer && newer->Holder() != holder);
        // A holder 0.3 from the wheel is already in place; one 1.2 away is brought here.
        if (startsStretch && holder && Distance(Vec2(holder->Position()), wheel->Centre()) > kAnchoredWithin) {
          wheel->HoldRopeHere();
        }
      }
      wheel = older;
    }
  }
  // Also overwrites the link to the dropped part, which the swap had left in previousWheel.
  Link(lastSelectedWheel, meeting);
  meeting->ConnectExistingRope();
  lastSelectedWheel = currentWheel = {};  // the free rope is laid now, so the release that ends the drag drops none
  Connect(startWheel->specialID);
}

// The drag is over before any event runs, since one that blocks input forces a release.
void KxWheelsAndRopes::Connect(int index) {
  SpecialWheel& pair = specialsToSpawn[index];
  pair.spin = startWheel->Chain(&Wheel::nextWheel);
  pair.ropeAnim.clear();
  for (const auto& wheel : pair.spin) {
    const Ref<Animator> animator = wheel->rope ? wheel->rope->Get<Animator>() : Ref<Animator>();
    // Several wheels can share one rope, so its animator is listed once.
    if (animator && !pair.ropeAnim.Contains(animator)) pair.ropeAnim.push_back(animator);
  }
  StartRoutine(SpinCo(index));
  // This clears startWheel, so the pair is reached through index from here on.
  ReleasedOn(startWheel);

  pair.isConnected = true;
  pair.onConnect.InvokeEvents();
  if (!specialsToSpawn.All([](const SpecialWheel& each) { return each.isConnected; })) return;
  IsFinished(true);
  onFinish.InvokeEvents();
}

void KxWheelsAndRopes::ReleasedOn(Ref<Wheel> wheel) {
  // The argument just tells whether a drag is on; without one there is nothing to let go.
  if (!wheel) return;
  if (lastSelectedWheel) lastSelectedWheel->DropFreeRope();
  startWheel = lastSelectedWheel = currentWheel = {};
}

static void PlayRopes(const List<Ref<Animator>>& animators, bool play) {
  for (const auto& animator : animators) {
    if (animator) animator->SetBool("Play", play);
  }
}

Routine KxWheelsAndRopes::SpinCo(int pair) {
  const SpecialWheel& spinning = specialsToSpawn[pair];
  PlayRopes(spinning.ropeAnim, true);
  // Runs until StopSpin or ResetMG empties the list. It holds a reference into specialsToSpawn, so
  // that list must not be resized meanwhile.
  while (!spinning.spin.empty()) {
    // The turn is applied once per frame.
    for (const auto& wheel : spinning.spin) wheel->node().Rotate(spinning.spinDegree);
    co_await EndOfFrame();
  }
}

void KxWheelsAndRopes::StopSpin(int specialID) {
  // An unmarked wheel's -1 ends here.
  if (!specialsToSpawn.HasIndex(specialID)) return;
  PlayRopes(std::exchange(specialsToSpawn[specialID].ropeAnim, {}), false);
  specialsToSpawn[specialID].spin.clear();
}

void KxWheelsAndRopes::ResetMG() {
  if (!canReset || isFinished) return;
  // Held false during the reset, so an onDeconnect event that calls back into ResetMG does
  // nothing.
  canReset = false;
  for (SpecialWheel& pair : specialsToSpawn) {
    if (pair.isConnected) pair.onDeconnect.InvokeEvents();
    pair.isConnected = false;
    pair.spin.clear();
  }
  List<Ref<Wheel>> specialWheels = wheels;
  specialWheels.RemoveIf([](const auto& wheel) { return !wheel->isSpecial; });
  // All ropes go before any link is cleared, since both the walk and the holder comparison need
  // the links. Comparing with the previous wheel skips those on a rope already dealt with.
  for (const auto& special : specialWheels) {
    special->DestroyRope();
    for (Ref<Wheel> wheel = special->nextWheel; wheel && !wheel->isSpecial; wheel = wheel->nextWheel) {
      if (wheel->Holder() != wheel->previousWheel->Holder()) wheel->DestroyRope();
    }
  }
  for (const auto& special : specialWheels) {
    // Chain returns a finished list, so resetting its wheels does not cut the loop short. A
    // special wheel at the far end is reset on its own turn.
    for (const auto& wheel : special->Chain(&Wheel::nextWheel)) {
      if (wheel == special || !wheel->isSpecial) wheel->ResetToDefault();
      if (wheel != special && wheel->isSpecial) break;
    }
  }
  canReset = true;
}

void KxWheelsAndRopes::MiniGameSkipped(const std::string& /*miniGameId*/) {
  if (!IsMiniGameActive()) return;
  FinishCurrentMiniGame();
  // From here on Pressed takes hold of no wheel.
  canPlay = false;
  onFinish.InvokeEvents();
}

void KxWheelsAndRopes::FinishMinigame(bool includeEvents) { FinishIfActive(onFinish, includeEvents); }

void KxWheelsAndRopes::IsFinished(bool finished) {
  // A set flag stops both new drags and ResetMG.
  isFinished = finished;
  if (finished) ReportWin();
}

}  // namespace minigames
