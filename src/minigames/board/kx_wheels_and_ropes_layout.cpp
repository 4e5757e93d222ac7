#include "minigames/board/kx_wheels_and_ropes.h"
#include "minigames/board/spawn.h"
#include "platform/core/log.h"
#include "platform/physics/collider.h"

namespace minigames {
namespace {

using Wheel = KxWheelsAndRopesWheel;

/// In its parent's units, whatever the scale of the view.
Vec2 LocalSize(const Node& node) { return node.Get<SpriteRenderer>()->Size() * Vec2(node.LocalScale()); }

/// A rope reference that a wheel keeps aside while another is laid onto it.
struct Held {
  static Held Of(const Wheel& wheel) { return {wheel.rope, wheel.ropeParent}; }
  void GiveTo(Wheel& wheel) const {
    wheel.rope = rope;
    wheel.ropeParent = holder;
  }
  Ref<SpriteRenderer> rope;
  Ref<Node> holder;
};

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

void KxWheelsAndRopes::Awake() {
  GenerateGrid();
  originalRopeWidth = LocalSize(*rope).x / 2;
  originalDistance = LocalSize(*defaultTokenToSpawn).x + padding.right;
}

Ref<Node> KxWheelsAndRopes::TemplateAt(Vec2 cell) const {
  const SpecialWheel* pair =
      specialsToSpawn.Find([&](const SpecialWheel& each) { return each.spawnCells.Contains(cell); });
  return pair ? pair->tokenToSpawn : defaultTokenToSpawn;
}

void KxWheelsAndRopes::GenerateGrid() {
  for (const Ref<Node>& child : gridParent->Children()) DestroyNow(child);
  float rowBottom = 0;
  for (int row = 0; row < static_cast<int>(gridSize.x); ++row) {
    const float top = rowBottom - std::abs(padding.top) - (row > 0 ? std::abs(padding.bottom) : 0);
    float left = std::abs(padding.left);
    for (int column = 0; column < static_cast<int>(gridSize.y); ++column) {
      const Vec2 cell(row, column);
      const Ref<Node> original = TemplateAt(cell);
      if (!original->Get<SpriteRenderer>()) {
        LogError("The wheel template {} has no sprite", original->name);
        continue;
      }
      const Vec2 size = LocalSize(*original);
      const Ref<Node> made = Spawn(original, gridParent);
      made->name = fmt::format("Wheel{}_{}", row, column);
      made->SetLocalPosition({left + size.x / 2, top - size.y / 2, 0});
      AddWheel(*made, original, cell);
      if (column == 0) rowBottom = top - size.y;
      left += size.x + std::abs(padding.right);
    }
  }
}

void KxWheelsAndRopes::AddWheel(Node& made, Ref<Node> original, Vec2 cell) {
  if (!made.Get<Collider>()) made.Add<BoxCollider>()->size = made.Get<SpriteRenderer>()->Size();
  const Ref<Wheel> wheel = made.GetOrAdd<Wheel>();
  wheel->isSpecial = original != defaultTokenToSpawn;
  wheel->specialID = specialsToSpawn.FindIndex([&](const SpecialWheel& pair) { return pair.tokenToSpawn == original; });
  wheel->gridPosition = cell;
  wheel->wheelsMgController = this;
  wheels.push_back(wheel);
}

Color KxWheelsAndRopes::GetSpecialColor(int index) const {
  return specialsToSpawn.HasIndex(index) ? specialsToSpawn[index].ropeColor : Color::White();
}

// The ropes of the wheels.

void KxWheelsAndRopesWheel::TakeRopeOf(const Wheel& other) {
  rope = other.rope;
  ropeParent = other.ropeParent;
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
  rope->color = board.GetSpecialColor(isSpecial ? specialID : markedID);
  rope->sortingOrder = board.ropeOrder;
  board.ropeRenderer = rope;
}

void KxWheelsAndRopesWheel::DrawRope(Vec2 pos1, Vec2 pos2, bool infinity) {
  const KxWheelsAndRopes& board = *wheelsMgController;
  const Ref<Wheel> drawn = board.currentWheel;
  if (!drawn || !drawn->rope || !drawn->ropeParent) return;
  const Node& container = *board.ropeContainer;
  const Vec2 way = container.ToLocal(Vec3(pos2, 0)) - container.ToLocal(Vec3(pos1, 0));
  const float a = board.originalRopeWidth, stretched = a + a * glm::length(way) / board.originalDistance;
  drawn->rope->size = {infinity ? std::max(stretched, a) : Clamp(stretched, a, 2 * a), drawn->rope->Size().y};
  drawn->ropeParent->SetLocalAngle(AngleOf(way));
}

void KxWheelsAndRopesWheel::SetRope(bool reverse) {
  Ref<Wheel> Wheel::* link = reverse ? &Wheel::nextWheel : &Wheel::previousWheel;
  Ref<Wheel> from = (*this).*link;
  while (from && !from->rope) from = (*from).*link;
  if (!from) return;
  TakeRopeOf(*from);
  rope->sortingOrder = wheelsMgController->ropePlacedOrder;
  DrawRope(ropeParent->Position(), Centre(), true);
}

void KxWheelsAndRopesWheel::ConnectRope() {
  const Ref<Wheel> before = previousWheel;
  if (before->isSpecial || !before->previousWheel || !InLine(*before->previousWheel, *before, *this))
    return SetRope(false);
  DestroyRope(before);
  before->TakeRopeOf(*before->previousWheel);
  SetRope(false);
}

void KxWheelsAndRopesWheel::ConnectExistingRope() {
  KxWheelsAndRopes& board = *wheelsMgController;
  const Ref<Wheel> last = previousWheel, onward = nextWheel;
  const Ref<Wheel> beforeLast = last->previousWheel;
  // The free rope is dropped from the drag's last wheel, which then refers to the rope that arrives at it; the meeting
  // wheel keeps its own, the rope toward the rest of the path.
  const auto dropFreeRope = [&] {
    board.currentWheel = last;
    DestroyRope();
  };
  if (onward && InRowOrColumn(*onward, *last)) {
    if (beforeLast && InRowOrColumn(*onward, *beforeLast)) dropFreeRope();
    board.currentWheel = this;
    DestroyRope(this);
    SetRope(false);
    const Ref<Wheel> further = onward->nextWheel;
    if (onward->ropeParent && further && further->ropeParent && InRowOrColumn(*further, *this)) DestroyRope(onward);
    Ref<Wheel> placed = onward;
    Held remembered = Held::Of(*onward);
    onward->SetRope(false);
    for (Ref<Wheel> wheel = further; wheel && InRowOrColumn(*wheel, *this); wheel = wheel->nextWheel) {
      remembered = Held::Of(*wheel);
      board.currentWheel = wheel;
      wheel->SetRope(false);
      placed = wheel;
    }
    remembered.GiveTo(*placed);
  } else {
    if (beforeLast && InRowOrColumn(*beforeLast, *this)) {
      dropFreeRope();
      last->SetRope(false);
    }
    board.currentWheel = this;
    const Held remembered = Held::Of(*this);
    SetRope(false);
    remembered.GiveTo(*this);
  }
  board.lastSelectedWheel = board.currentWheel = {};
}

void KxWheelsAndRopesWheel::BreakRopeConnection() {
  KxWheelsAndRopes& board = *wheelsMgController;
  const Ref<Wheel> before = previousWheel, after = nextWheel;
  DestroyRope(this);
  DestroyRope(before);
  DestroyRope(after);

  if (after && after->nextWheel) {
    after->CreateRope();
    Ref<Wheel> wheel = after->nextWheel, placed;
    Held remembered;
    for (; wheel && InRowOrColumn(*wheel, *after); wheel = wheel->nextWheel) {
      remembered = Held::Of(*wheel);
      board.currentWheel = wheel;
      wheel->SetRope(false);
      placed = wheel;
    }
    if (wheel && placed) remembered.GiveTo(*placed);
  }

  if (before && before->previousWheel) {
    const Ref<Wheel> first = before->previousWheel;
    if (!InLine(*first, *before, *this)) {
      before->TakeRopeOf(*first);
    } else {
      before->CreateRope();
      Ref<Wheel> placed;
      for (Ref<Wheel> wheel = first; wheel && InRowOrColumn(*wheel, *before); wheel = wheel->previousWheel) {
        board.currentWheel = wheel;
        wheel->SetRope(true);
        placed = wheel;
      }
      if (placed) {
        before->ropeParent->SetPosition(placed->node().Position());
        before->ropeParent->Rotate(180);
      }
    }
  }
  board.currentWheel = this;
}

void KxWheelsAndRopesWheel::DestroyRope() {
  KxWheelsAndRopes& board = *wheelsMgController;
  const Ref<Wheel> last = board.lastSelectedWheel;
  if (!last || !last->ropeParent) return;
  DestroyNow(last->ropeParent);
  if (const Ref<Wheel> drawn = board.currentWheel; drawn && drawn->previousWheel)
    drawn->TakeRopeOf(*drawn->previousWheel);
}

void KxWheelsAndRopesWheel::DestroyRope(Ref<Wheel> wheel) {
  if (wheel && wheel->ropeParent) DestroyNow(wheel->ropeParent);
}

}  // namespace minigames
