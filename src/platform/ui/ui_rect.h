#pragma once

#include "platform/scene/component.h"

namespace platform {

class Json;

/// A node's rectangle, anchored in the nearest rectangle above it. The node's position is the rectangle's pivot, so
/// moving the node moves it. Lengths are canvas pixels. Content writes it as one line, such as "600x160 top 0,-40":
/// see docs/interface.md.
class UiRect final : public Component {
 public:
  static void Describe(Type<UiRect>& type);

  /// A rectangle that comes or goes changes the one that those below it are anchored in.
  UiRect();
  ~UiRect() override;

  /// The part of the parent's rectangle that it holds on to, in fractions from the bottom left corner.
  Vec2 anchorMin{0.5f}, anchorMax{0.5f};
  /// Where the node sits, as a fraction of the rectangle.
  Vec2 pivot{0.5f};
  /// The parent's row, column or grid leaves it where it is.
  bool ignoreLayout = false;

  Vec2 Size() const { return parentSize * (anchorMax - anchorMin) + sizeDelta; }
  void SetSize(Vec2 size);
  /// How much larger it is than the span between its anchors.
  Vec2 SizeDelta() const { return sizeDelta; }
  void SetSizeDelta(Vec2 delta);

  /// The pivot's distance from the anchors.
  Vec2 AnchoredPosition();
  void SetAnchoredPosition(Vec2 position);

  /// The bottom left corner's distance from `anchorMin`, and the top right one's from `anchorMax`.
  Vec2 OffsetMin() { return AnchoredPosition() - sizeDelta * pivot; }
  Vec2 OffsetMax() { return OffsetMin() + sizeDelta; }
  void SetOffsetMin(Vec2 offset) { SetOffsets(offset, OffsetMax()); }
  void SetOffsetMax(Vec2 offset) { SetOffsets(OffsetMin(), offset); }
  void SetOffsets(Vec2 min, Vec2 max);

  /// In the node's own frame.
  Rect LocalRect() const { return {-Size() * pivot, Size() * (1.f - pivot)}; }
  /// The upright bounds in the world.
  Rect WorldRect() const;
  bool ContainsWorldPoint(Vec2 point) const;

  /// Catches up, with everything below it, after its anchors, pivot or parent changed. A canvas does so every tick.
  void Refit();
  /// The same for this rectangle alone, given the one it is anchored in.
  void FitInto(const Rect& outer);

 private:
  void Awake() override;
  Rect OuterRect() const;

  Vec2 sizeDelta{100};
  Vec2 startOffset{0};  // authored; moved into the node's position on loading
  Vec2 anchorPoint{0};  // where the anchors lay in the parent's frame at the last fitting
  Vec2 parentSize{0};
  Ref<Node> fittedParent;
  int64_t fittedWhole = -1;  // the count of changes when it was last fitted with its whole tree
};

}  // namespace platform
