/*
 * Sizes and places child rectangles in rows, columns and grids. `RebuildLayout` walks a branch,
 * fitting each rectangle into its parent's on the way down and calling `Arrange` on the way up.
 * There a layout gathers its `Items`, gets its space from `Claim`, which may resize its own
 * rectangle, and puts each item in place; the layout above then reads the new size.
 */
#include "platform/ui/layout.h"

#include "platform/scene/type.h"

namespace platform {

REGISTER(Layout) { FIELDS(padding, align, fit); }

REGISTER(LineLayout) {
  type.Base<Layout>();
  FIELDS(spacing);
}

REGISTER(RowLayout) { type.Base<LineLayout>(); }

REGISTER(ColumnLayout) { type.Base<LineLayout>(); }

REGISTER(GridLayout) {
  type.Base<Layout>();
  FIELDS(cellSize, spacing, columns, rows);
  type.Require("a grid needs either columns or rows",
               [](const GridLayout& grid) { return (grid.columns > 0) != (grid.rows > 0); });
}

List<UiRect*> Layout::Items() const {
  List<UiRect*> items;
  for (const auto& child : node().OwnedChildren()) {
    UiRect* rect = child->IsActiveSelf() ? child->First<UiRect>() : nullptr;
    if (rect && !rect->ignoreLayout) items.push_back(rect);
  }
  return items;
}

// Resizes along one axis only, when `fit` is set, and returns the space inside the padding.
Rect Layout::Claim(Vec2 needed, int axis) {
  const Ref<UiRect> own = Get<UiRect>();
  if (!own) return {};
  if (fit) {
    Vec2 delta = own->SizeDelta();
    const bool stretches = own->anchorMin[axis] != own->anchorMax[axis];
    // On stretched anchors the delta adds to the span between them, so that is taken off: 80
    // needed, a padding of 10 and a span of 60 give 100 - 60 = 40.
    delta[axis] = needed[axis] + 2 * padding[axis] - (stretches ? own->Size()[axis] - delta[axis] : 0);
    own->SetSizeDelta(delta);
  }
  const Rect whole = own->LocalRect();
  return {whole.min + padding, whole.max - padding};
}

Rect Layout::Aligned(const Rect& space, Vec2 size) const {
  // An alignment of 0.5 puts 40 in a space of 100 at 30.
  const Vec2 min = space.min + (space.Size() - size) * align;
  return {min, min + size};
}

void Layout::Put(UiRect& item, Vec2 bottomLeft) {
  // The item's own corner is subtracted, as its origin need not be at the bottom left.
  const Vec3 position(bottomLeft - item.LocalRect().min, item.node().LocalPosition().z);
  if (position != item.node().LocalPosition()) item.node().SetLocalPosition(position);
}

void LineLayout::Arrange() {
  const auto items = Items();
  Vec2 needed(0);
  for (const UiRect* item : items) needed[axis] += item->Size()[axis];
  // Items of 10, 20 and 30 with a spacing of 5 need 70. The `max` keeps an empty line from asking
  // for less than nothing.
  needed[axis] += spacing * std::max(items.Count() - 1, 0);

  const Rect space = Claim(needed, axis);
  const Rect block = Aligned(space, needed);
  float used = 0;
  for (UiRect* item : items) {
    const Vec2 size = item->Size();
    Vec2 corner = Aligned(space, size).min;
    // Rows run from the left, columns from the top down.
    corner[axis] = axis == 0 ? block.min.x + used : block.max.y - used - size.y;
    Put(*item, corner);
    used += size[axis] + spacing;
  }
}

void GridLayout::Arrange() {
  const auto items = Items();
  // The axis along which the grid grows: sideways when the rows are fixed, downwards when the
  // columns are.
  const int axis = rows > 0 ? 0 : 1;
  const int across = std::max({rows, columns, 1});
  const Vec2 pitch = cellSize + spacing;
  Vec2 cells(std::min(across, items.Count()));
  // Rounded up, so a part-filled line counts: 7 items in 3 columns take (7 + 2) / 3 = 3 rows.
  cells[axis] = (items.Count() + across - 1) / across;

  // With no items this would be minus the spacing, hence the `max`.
  const Vec2 needed = glm::max(cells * pitch - spacing, 0.f);
  const Rect block = Aligned(Claim(needed, axis), needed);
  for (int i = 0; i < items.Count(); ++i) {
    Vec2 cell(i % across);
    // In 3 columns, item 5 goes to column 5 % 3 = 2 and row 5 / 3 = 1. With fixed rows the two
    // swap, and each column fills before the next.
    cell[axis] = i / across;
    if (items[i]->Size() != cellSize) items[i]->SetSize(cellSize);
    Put(*items[i], {block.min.x + cell.x * pitch.x, block.max.y - cell.y * pitch.y - cellSize.y});
  }
}

namespace {

// Rectangles are fitted on the way down and arranged on the way up, when the sizes of the children are known.
void LayOut(const Node& node, const Rect* outer) {
  UiRect* rect = node.First<UiRect>();
  if (rect && outer) rect->FitInto(*outer);
  // A node without a rectangle passes on the one above it.
  const Rect inner = rect ? rect->LocalRect() : outer ? *outer : Rect();
  for (const auto& child : node.OwnedChildren()) {
    if (child->IsActiveSelf()) LayOut(*child, &inner);
  }
  if (Layout* layout = node.First<Layout>(); layout && layout->IsEnabled()) layout->Arrange();
}

}  // namespace

void RebuildLayout(Node& node) {
  const Ref<UiRect> nearest = node.GetInParents<UiRect>();
  // The starting rectangle gets no outer one, so it keeps the size it has.
  LayOut(nearest ? nearest->node() : node, nullptr);
}

}  // namespace platform
