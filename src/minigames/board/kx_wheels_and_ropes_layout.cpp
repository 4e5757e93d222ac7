/*
 * Lays the grid of wheels under `gridParent` and measures the two lengths by which ropes are later
 * drawn. For each cell a template is chosen, its copy is placed by its own size and the padding,
 * and the copy then gets its role, cell and board and joins `wheels`. Rows run downward and
 * columns to the right, in the parent's units.
 */
#include "minigames/board/kx_wheels_and_ropes.h"
#include "minigames/board/spawn.h"
#include "platform/core/log.h"
#include "platform/physics/collider.h"

namespace minigames {
namespace {

using Wheel = KxWheelsAndRopesWheel;

/// In its parent's units, whatever the scale of the view.
Vec2 LocalSize(const Node& node) { return node.Get<SpriteRenderer>()->Size() * Vec2(node.LocalScale()); }

}  // namespace

void KxWheelsAndRopes::Awake() {
  GenerateGrid();
  // Half the rope template's width is a rope without stretch, and the distance is one gap between
  // the centres of default wheels. `DrawRope` adds one such half for each gap.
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
    // With a top padding of 1, a bottom one of 2 and wheels 10 high, row 0 spans -1 to -11 and row
    // 1 starts at -11 - 1 - 2 = -14.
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
  // The cells of one pair share its template, so its wheels get the same `specialID`.
  wheel->specialID = specialsToSpawn.FindIndex([&](const SpecialWheel& pair) { return pair.tokenToSpawn == original; });
  wheel->gridPosition = cell;
  wheel->wheelsMgController = this;
  wheels.push_back(wheel);
}

Color KxWheelsAndRopes::GetSpecialColor(int index) const {
  return specialsToSpawn.HasIndex(index) ? specialsToSpawn[index].ropeColor : Color::White();
}

}  // namespace minigames
