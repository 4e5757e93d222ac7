#pragma once

#include "platform/ui/slider.h"

namespace platform {

/// Moves its content behind its own rectangle: by drags, which glide on and spring back from the ends, and by its bars.
/// A `Mask` on the same node hides what is outside.
class ScrollView final : public Component, public DragListener {
 public:
  static void Describe(Type<ScrollView>& type);

  Ref<UiRect> content;
  /// The directions in which a finger can move it.
  bool horizontal = false, vertical = true;
  Ref<ScrollBar> horizontalBar, verticalBar;
  /// Canvas pixels a second.
  Vec2 velocity{0};
  /// Raised with `Position` in every tick in which that changed.
  Event<Vec2> onValueChanged;

  /// From 0 at the left or bottom end of the content to 1 at the right or top end.
  Vec2 Position() const;
  void SetHorizontalPosition(float position) { SetPosition(0, position); }
  void SetVerticalPosition(float position) { SetPosition(1, position); }
  void StopMovement() { velocity = Vec2(0); }

  void OnDragBegin(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnDragEnd(const PointerEvent&) override { dragging = false; }
  void OnDragPossible() override { StopMovement(); }

 private:
  /// One direction of the content as it stands.
  struct Travel {
    float range;     // how much longer than the view it is; 0 when it fits
    float scrolled;  // how far the view is from its low end, which is 0..range unless it is pulled past an end

    float Overshoot() const { return scrolled - Clamp(scrolled, 0.f, range); }
  };

  void Awake() override;
  void OnDisable() override;
  void LateUpdate() override;

  bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
  Ref<ScrollBar> Bar(int axis) const { return axis == 0 ? horizontalBar : verticalBar; }
  Travel Measure(int axis) const;
  void MoveContent(int axis, float by);
  void SetPosition(int axis, float position);
  void Glide(int axis);
  void UpdateBar(int axis);

  bool dragging = false;
  bool updatingBar = false;
  Vec2 dragOrigin{0};  // the finger's place in the view, plus the scrolled distance, when the drag began
  Vec2 lastContentPlace{0};
  Vec2 lastPosition{-1};
};

}  // namespace platform
