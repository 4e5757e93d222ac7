// Components that place a node's children. They move the active children that have a `UiRect`, every tick.
#pragma once

#include "platform/ui/ui_rect.h"

namespace platform {

class Layout : public Component {
 public:
  static void Describe(Type<Layout>& type);

  /// Room kept free at the sides, and at the top and bottom.
  Vec2 padding{0};
  /// Where the children gather when there is room to spare, as a fraction from the bottom left corner.
  Vec2 align{0.5f};
  /// The rectangle takes the length that its children need, as the content of a scroll view does.
  bool fit = false;

  virtual void Arrange() = 0;

 protected:
  List<UiRect*> Items() const;
  /// Takes `needed` along `axis` if it is to fit, and gives the space inside the padding.
  Rect Claim(Vec2 needed, int axis);
  /// A block of that size, aligned in `space`.
  Rect Aligned(const Rect& space, Vec2 size) const;
  static void Put(UiRect& item, Vec2 bottomLeft);
};

/// Children in a line, each at its own size.
class LineLayout : public Layout {
 public:
  static void Describe(Type<LineLayout>& type);
  void Arrange() override;

  float spacing = 0;

 protected:
  explicit LineLayout(int axis) : axis(axis) {}

 private:
  int axis;
};

/// From left to right.
class RowLayout final : public LineLayout {
 public:
  static void Describe(Type<RowLayout>& type);
  RowLayout() : LineLayout(0) {}
};

/// From the top down.
class ColumnLayout final : public LineLayout {
 public:
  static void Describe(Type<ColumnLayout>& type);
  ColumnLayout() : LineLayout(1) {}
};

/// Children sized to equal cells, from the top left corner.
class GridLayout final : public Layout {
 public:
  static void Describe(Type<GridLayout>& type);
  void Arrange() override;

  Vec2 cellSize{100};
  Vec2 spacing{0};
  /// Give `columns` for a grid that fills row by row and grows downward, or `rows` for one that grows to the right.
  int columns = 0, rows = 0;
};

/// Lays out a node and the active nodes below it now, instead of at the end of the tick.
void RebuildLayout(Node& node);

}  // namespace platform
