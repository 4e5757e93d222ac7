// The ropes of the wheel board: each operation lays, draws or takes away ropes at the wheel it is called on.
#include "minigames/board/kx_wheels_and_ropes.h"
#include "minigames/board/spawn.h"

namespace minigames {
namespace {

using Wheel = KxWheelsAndRopesWheel;

/// The three wheels lie in one row or in one column.
bool InLine(const Wheel& a, const Wheel& b, const Wheel& c) {
  return (a.gridPosition.x == b.gridPosition.x && b.gridPosition.x == c.gridPosition.x) ||
         (a.gridPosition.y == b.gridPosition.y && b.gridPosition.y == c.gridPosition.y);
}

/// The wheel lies in the other's row or in its column.
bool InRowOrColumn(const Wheel& wheel, const Wheel& other) {
  return wheel.gridPosition.x == other.gridPosition.x || wheel.gridPosition.y == other.gridPosition.y;
}

}  // namespace

// Only the references change. The rope referred to before is not destroyed, so a caller that still
// needs it must remember it first.
void KxWheelsAndRopesWheel::TakeRope(const HeldRope& held) {
  rope = held.rope;
  ropeParent = held.holder;
}

// The rope starts half a cell behind its holder, so that it wraps round the wheel like a belt.
void KxWheelsAndRopesWheel::CreateRope() {
  KxWheelsAndRopes& board = *wheelsMgController;
  const Ref<Node> holder = CreateNode(fmt::format("Rope {}", board.ropeint++), board.ropeContainer);
  holder->SetPosition(node().Position());
  const Ref<Node> made = Spawn(board.rope, holder);
  made->SetLocalPosition({-(width + board.padding.right / 2), 0, 0});
  rope = made->Get<SpriteRenderer>();
  ropeParent = holder;
  // A regular wheel is coloured by `markedID`, which must therefore be set before its rope is
  // created.
  rope->color = board.GetSpecialColor(isSpecial ? specialID : markedID);
  rope->sortingOrder = board.ropeOrder;
}

void KxWheelsAndRopesWheel::DrawRope(Vec2 from, Vec2 to, bool infinity) {
  const KxWheelsAndRopes& board = *wheelsMgController;
  if (!rope || !ropeParent) return;
  const Node& container = *board.ropeContainer;
  const Vec2 way = container.ToLocal(Vec3(to, 0)) - container.ToLocal(Vec3(from, 0));
  // With a = 50 and a gap of 100, a rope over one gap is 50 + 50 = 100 wide and one over three
  // gaps is 200. A free rope stays between 50 and 100, however far the finger is.
  const float a = board.originalRopeWidth, stretched = a + a * glm::length(way) / board.originalDistance;
  rope->size = {infinity ? std::max(stretched, a) : Clamp(stretched, a, 2 * a), rope->Size().y};
  ropeParent->SetLocalAngle(AngleOf(way));
}

// The wheel found keeps its reference, so both wheels then share one rope. The holder stays where
// it is and only the far end moves here.
void KxWheelsAndRopesWheel::SetRope(bool reverse) {
  Ref<Wheel> Wheel::* link = reverse ? &Wheel::nextWheel : &Wheel::previousWheel;
  Ref<Wheel> from = (*this).*link;
  while (from && !from->rope) from = (*from).*link;
  if (!from) return;
  TakeRope(from->Rope());
  rope->sortingOrder = wheelsMgController->ropePlacedOrder;
  DrawRope(ropeParent->Position(), Centre(), true);
}

void KxWheelsAndRopesWheel::ConnectRope() {
  const Ref<Wheel> before = previousWheel;
  // The previous wheel is the path's head or a corner: its own rope starts there and is simply
  // laid to here.
  if (before->isSpecial || !before->previousWheel || !InLine(*before->previousWheel, *before, *this))
    return SetRope(false);
  // On a straight run one rope serves all. For cells (0,0), (0,1), (0,2) the rope begun at (0,1)
  // goes, and the one held at (0,0) is stretched over two gaps to (0,2).
  before->DestroyRope();
  before->TakeRope(before->previousWheel->Rope());
  SetRope(false);
}

// Needs the links of the joined path in place: `previousWheel` is the last dragged wheel and
// `nextWheel` leads into the rest.
void KxWheelsAndRopesWheel::ConnectExistingRope() {
  const Ref<Wheel> last = previousWheel, onward = nextWheel;
  const Ref<Wheel> beforeLast = last->previousWheel;
  // The free rope is dropped from the drag's last wheel; the meeting wheel keeps its own, the rope toward the rest of
  // the path.
  if (onward && InRowOrColumn(*onward, *last)) {
    // The run was already straight before the last wheel, so the rope that arrives there can be
    // stretched on in place of the free one.
    if (beforeLast && InRowOrColumn(*onward, *beforeLast)) last->DropFreeRope();
    DestroyRope();
    SetRope(false);
    const Ref<Wheel> further = onward->nextWheel;
    if (onward->ropeParent && further && further->ropeParent && InRowOrColumn(*further, *this)) onward->DestroyRope();
    Ref<Wheel> placed = onward;
    HeldRope remembered = onward->Rope();
    onward->SetRope(false);
    // The wheels onward in the same line come to share the arriving rope. Each one's former rope
    // is remembered before it is replaced.
    for (Ref<Wheel> wheel = further; wheel && InRowOrColumn(*wheel, *this); wheel = wheel->nextWheel) {
      remembered = wheel->Rope();
      wheel->SetRope(false);
      placed = wheel;
    }
    // The last wheel of the run gets its own rope back, since that one leads on. With the meeting
    // wheel at (0,2) and the path going (0,3), (1,3), the wheel at (0,3) keeps its rope toward
    // (1,3).
    placed->TakeRope(remembered);
  } else {
    if (beforeLast && InRowOrColumn(*beforeLast, *this)) {
      last->DropFreeRope();
      last->SetRope(false);
    }
    // `SetRope` serves here only to draw the arriving rope up to this wheel, whose own reference
    // is then restored.
    const HeldRope remembered = Rope();
    SetRope(false);
    TakeRope(remembered);
  }
}

// Reads both links, so it must run before the wheel is unlinked. The neighbours' ropes go too, as
// a straight run through this wheel may be one rope.
void KxWheelsAndRopesWheel::BreakRopeConnection() {
  const Ref<Wheel> before = previousWheel, after = nextWheel;
  DestroyRope();
  if (before) before->DestroyRope();
  if (after) after->DestroyRope();

  if (after && after->nextWheel) {
    after->CreateRope();
    Ref<Wheel> wheel = after->nextWheel, placed;
    HeldRope remembered;
    for (; wheel && InRowOrColumn(*wheel, *after); wheel = wheel->nextWheel) {
      remembered = wheel->Rope();
      wheel->SetRope(false);
      placed = wheel;
    }
    // If the path goes on past the straight run, its last wheel is a corner and takes back the
    // rope that leaves it. If the path ends there, it keeps the arriving one.
    if (wheel && placed) placed->TakeRope(remembered);
  }

  if (before && before->previousWheel) {
    const Ref<Wheel> first = before->previousWheel;
    if (!InLine(*first, *before, *this)) {
      // The path turned at the previous wheel, so the rope from the wheel before it already ends
      // there and stays as it is.
      before->TakeRope(first->Rope());
    } else {
      // The straight run lost its rope, so a new one is drawn backward from the cut end, over the
      // earlier wheels in line.
      before->CreateRope();
      Ref<Wheel> placed;
      for (Ref<Wheel> wheel = first; wheel && InRowOrColumn(*wheel, *before); wheel = wheel->previousWheel) {
        wheel->SetRope(true);
        placed = wheel;
      }
      // Drawn backward, the rope is held at its far end. It is turned so that its holder is again
      // at the earlier wheel, from which `SetRope` measures the stretch.
      if (placed) placed->HoldRopeHere();
    }
  }
}

// The wheel must refer to a rope of its own here: a shared one would vanish from the other wheels
// of its run as well.
void KxWheelsAndRopesWheel::DropFreeRope() {
  if (!ropeParent) return;
  DestroyNow(ropeParent);
  if (previousWheel) TakeRope(previousWheel->Rope());
}

void KxWheelsAndRopesWheel::HoldRopeHere() {
  if (!ropeParent) return;
  ropeParent->Rotate(180);
  ropeParent->SetPosition(node().Position());
}

void KxWheelsAndRopesWheel::DestroyRope() {
  if (ropeParent) DestroyNow(ropeParent);
}

}  // namespace minigames
