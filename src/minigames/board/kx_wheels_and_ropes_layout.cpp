#include "minigames/board/kx_wheels_and_ropes.h"
#include "minigames/board/spawn.h"
#include "platform/core/log.h"
#include "platform/physics/collider.h"

namespace minigames {
namespace {

using Wheel = KxWheelsAndRopesWheel;

/// In its parent's units, whatever the scale of the view.
Vec2 LocalSize(const Node& node) { return node.Get<SpriteRenderer>()->Size() * Vec2(node.LocalScale()); }

Vec2 WayOut(const Wheel& wheel) { return wheel.nextWheel->gridPosition - wheel.gridPosition; }

bool GoesStraightThrough(const Wheel& wheel) {
  return wheel.previousWheel && wheel.nextWheel && WayOut(*wheel.previousWheel) == WayOut(wheel);
}

void DestroyRope(Ref<SpriteRenderer>& rope) {
  if (rope) DestroyNow(rope->node().Parent());
  rope = {};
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

// Ropes follow from the paths alone: one for each straight stretch, anchored at its first wheel.
void KxWheelsAndRopes::LayRopes() {
  DestroyRope(freeRope);
  for (const auto& wheel : wheels) {
    if (!wheel->nextWheel || GoesStraightThrough(*wheel)) {
      DestroyRope(wheel->rope);
      continue;
    }
    Ref<Wheel> last = wheel->nextWheel;
    while (GoesStraightThrough(*last)) last = last->nextWheel;
    if (!wheel->rope) wheel->rope = CreateRope(*wheel);
    DrawRope(*wheel->rope, *wheel, last->node().Position(), true);
  }
}

void KxWheelsAndRopes::DrawFreeRope(Vec3 finger) {
  if (!freeRope) freeRope = CreateRope(*lastSelectedWheel);
  DrawRope(*freeRope, *lastSelectedWheel, Vec3(WorldPoint(finger), 0), false);
}

// The rope starts half a cell behind its holder, so that it wraps round the wheel like a belt.
Ref<SpriteRenderer> KxWheelsAndRopes::CreateRope(const Wheel& anchor) {
  const Ref<Node> holder = CreateNode(fmt::format("Rope {}", ropeint++), ropeContainer);
  holder->SetPosition(anchor.node().Position());
  const Ref<Node> made = Spawn(rope, holder);
  made->SetLocalPosition({-(LocalSize(anchor.node()).x + padding.right) / 2, 0, 0});
  return made->Get<SpriteRenderer>();
}

void KxWheelsAndRopes::DrawRope(SpriteRenderer& drawn, const Wheel& from, Vec3 worldTarget, bool laid) {
  Node& holder = *drawn.node().Parent();
  const Vec2 way = ropeContainer->ToLocal(worldTarget) - holder.LocalPosition();
  const float gaps = glm::length(way) / originalDistance;
  drawn.size = {originalRopeWidth * (1 + (laid ? gaps : std::min(gaps, 1.f))), drawn.Size().y};
  drawn.color = specialsToSpawn[from.isSpecial ? from.specialID : from.markedID].ropeColor;
  drawn.sortingOrder = laid ? ropePlacedOrder : ropeOrder;
  holder.SetLocalAngle(AngleOf(way));
}

}  // namespace minigames
