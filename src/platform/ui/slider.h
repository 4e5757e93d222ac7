// Controls that pick a value with a handle on a track.
#pragma once

#include "platform/scene/event.h"
#include "platform/ui/pointer.h"
#include "platform/ui/ui_rect.h"

namespace platform {

/// What sliders and scroll bars share. The node's rectangle is the track; values grow to the right, or upward.
class TrackControl : public Component, public PointerListener, public DragListener {
 public:
  static void Describe(Type<TrackControl>& type);

  Ref<UiRect> handle;
  bool vertical = false;
  bool interactable = true;
  Event<float> onValueChanged;

  float Value() const { return value; }
  /// Limits it to the range, and raises `onValueChanged` if that changes it.
  void SetValue(float newValue);

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

 protected:
  void OnEnable() override { Show(); }
  /// Places the parts for the value.
  virtual void Show();
  /// Anchors a part to that stretch of the track.
  void Span(UiRect& part, float from, float to) const;
  float Fraction() const { return InverseLerp(minValue, maxValue, value); }

  float value = 0;
  float minValue = 0, maxValue = 1;
  float handleShare = 0;  // of the track's length

 private:
  float FractionAt(const PointerEvent& event) const;

  float grip = 0;  // how far off the handle's middle the finger took hold
};

class Slider final : public TrackControl {
 public:
  static void Describe(Type<Slider>& type);

  /// Stretched from the start of the track to the handle.
  Ref<UiRect> fill;

 private:
  void Show() override;
};

/// Shows and sets where a scroll view stands: 0 at its left or bottom end, 1 at its right or top end.
class ScrollBar final : public TrackControl {
 public:
  static void Describe(Type<ScrollBar>& type);

  /// For the scroll view: how much of the content is in view. With all of it, the bar is not drawn.
  void SetVisibleShare(float share);
};

}  // namespace platform
