/*
 * Keeps a value in its range and shows it by anchoring a handle along the track. Touches become a
 * fraction of the way the handle can travel, then a value, and `SetValue` stores, shows and
 * announces it in that order. The scroll bar varies the handle's length, which shortens that way.
 */
#include "platform/ui/slider.h"

#include "platform/ui/canvas.h"

namespace platform {

constexpr float kSmallestHandleShare = 0.12f;

REGISTER(TrackControl) {
  FIELDS(handle, vertical, interactable, value, onValueChanged);
  OPERATIONS(SetValue);
}

REGISTER(Slider) {
  type.Base<TrackControl>();
  FIELDS(fill, minValue, maxValue);
}

REGISTER(ScrollBar) { type.Base<TrackControl>(); }

void TrackControl::SetValue(float newValue) {
  newValue = Clamp(newValue, minValue, maxValue);
  // NaN equals nothing, itself included, so it needs its own test.
  if (newValue == value || std::isnan(newValue)) return;
  value = newValue;
  Show();
  onValueChanged.Raise(value);
}

float TrackControl::FractionAt(const PointerEvent& event) const {
  const Rect track = Get<UiRect>()->LocalRect();
  const Vec2 along = (Vec2(node().ToLocal({event.world, 0})) - track.min) / track.Size();
  // `vertical` serves as the axis index. With a handle share of 0.2, a touch at 0.6 gives 0.5 /
  // 0.8 = 0.625, and the handle spans 0.5 to 0.7.
  return (along[vertical] - handleShare / 2) / (1 - handleShare);
}

void TrackControl::OnPointerDown(const PointerEvent& event) {
  // Off the handle the grip is 0, so the handle's middle jumps to the finger.
  grip = handle && handle->ContainsWorldPoint(event.world) ? FractionAt(event) - Fraction() : 0;
  OnDrag(event);
}

void TrackControl::OnDrag(const PointerEvent& event) {
  // A handle as long as the track has no way to go, and `FractionAt` would divide by 0.
  if (!interactable || handleShare >= 1 || !GroupsAllowInput(node())) return;
  SetValue(Lerp(minValue, maxValue, FractionAt(event) - grip));
}

void TrackControl::Show() {
  const float start = Fraction() * (1 - handleShare);
  if (handle) Span(*handle, start, start + handleShare);
}

void TrackControl::Span(UiRect& part, float from, float to) const {
  part.anchorMin[vertical] = from;
  part.anchorMax[vertical] = to;
  part.Refit();
}

void Slider::Show() {
  TrackControl::Show();
  if (fill) Span(*fill, 0, Fraction());
}

void ScrollBar::SetVisibleShare(float share) {
  share = Clamp(share, kSmallestHandleShare, 1.f);
  if (share == handleShare) return;
  handleShare = share;
  node().GetOrAdd<CanvasGroup>()->alpha = share < 1 ? 1 : 0;
  Show();
}

}  // namespace platform
