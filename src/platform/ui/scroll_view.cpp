/*
 * Scrolls by moving the content's node, with `Measure` working out anew each time how far it can
 * go and where it stands. Drags place the content directly, while `LateUpdate` derives the speed
 * of a throw from how far it moved. Once the finger lets go, `Glide` spends that speed and pulls
 * back any overshoot. Bars set the position through `SetPosition` and are brought up to date at
 * the end of each `LateUpdate`.
 */
#include "platform/ui/scroll_view.h"

#include "platform/core/motion.h"
#include "platform/core/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/layout.h"

namespace platform {
namespace {

constexpr float kSpeedLeftAfterASecond = 0.135f;
constexpr float kSlowestGlide = 8;       // canvas pixels a second
constexpr float kSpeedSmoothing = 0.3f;  // share of a tick's speed in the speed of a throw
constexpr float kSpringBack = 0.2f;      // share of the overshoot made good in a tick
constexpr float kBrakePastEnd = 0.6f;    // share of the speed kept in a tick
constexpr float kStretch = 0.55f;        // how far the content follows a finger past its end, at first
constexpr float kSnapDistance = 0.5f;

// Follows less and less, and never by more than the view's length.
float Stretched(float overshoot, float viewLength) {
  // An overshoot of 100 in a view 500 long shows as 55 / 1.11, about 50.
  return overshoot * kStretch / (std::abs(overshoot) * kStretch / viewLength + 1);
}

}  // namespace

REGISTER(ScrollView) {
  FIELDS(content, horizontal, vertical, horizontalBar, verticalBar, onValueChanged);
  OPERATIONS(SetHorizontalPosition, SetVerticalPosition, StopMovement);
  type.Require("a scroll view needs a UiRect and content",
               [](const ScrollView& view) { return view.content && view.Get<UiRect>(); });
}

void ScrollView::Awake() {
  for (int axis = 0; axis < 2; ++axis) {
    if (!Bar(axis)) continue;
    Bar(axis)->onValueChanged.Add(this, [this, axis](float value) {
      // `UpdateBar` also changes the bar's value. Without this check that would come back as a
      // request to scroll, and `SetPosition` would stop the glide.
      if (!updatingBar) SetPosition(axis, value);
    });
  }
}

void ScrollView::OnDisable() {
  dragging = false;
  StopMovement();
}

ScrollView::Travel ScrollView::Measure(int axis) const {
  const Rect view = Get<UiRect>()->LocalRect();
  // Summed, not taken through the world, so that it holds while a dialog grows from nothing.
  float low = content->LocalRect().min[axis];
  for (Ref<Node> part = content->node(); part && part != &node(); part = part->Parent()) {
    low += part->LocalPosition()[axis];
  }
  // Content of 200 in a view of 300 gives -100: the range is 0, and with a pivot of 0.5 it rests
  // 50 from the low end.
  const float excess = content->Size()[axis] - view.Size()[axis];
  // Content that fits rests where its pivot says.
  const float rest = std::min(excess, 0.f) * content->pivot[axis];
  return {std::max(excess, 0.f), view.min[axis] - low - rest};
}

Vec2 ScrollView::Position() const {
  Vec2 position = content->pivot;
  for (int axis = 0; axis < 2; ++axis) {
    // Without a range there is nothing to divide by, and the content's pivot stands in.
    if (const Travel travel = Measure(axis); travel.range > 0) position[axis] = travel.scrolled / travel.range;
  }
  return position;
}

void ScrollView::MoveContent(int axis, float by) {
  if (by == 0) return;
  Vec3 place = content->node().LocalPosition();
  place[axis] += by;
  content->node().SetLocalPosition(place);
}

void ScrollView::SetPosition(int axis, float position) {
  // The content may have changed its length since the last layout, and `Measure` needs the new
  // one.
  RebuildLayout(node());
  const Travel travel = Measure(axis);
  // Moving the content up lowers `scrolled` by as much. With a range of 700 and 100 scrolled,
  // position 0.5 moves it by 100 - 350 = -250.
  MoveContent(axis, travel.scrolled - Clamp01(position) * travel.range);
  velocity[axis] = 0;
}

void ScrollView::OnDragBegin(const PointerEvent& event) {
  dragging = GroupsAllowInput(node());
  // Finger place plus scrolled distance stays constant in a drag, so `OnDrag` gets the wanted
  // distance by subtracting the finger's new place.
  dragOrigin = Vec2(node().ToLocal({event.world, 0})) + Vec2(Measure(0).scrolled, Measure(1).scrolled);
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!dragging) return;
  const Vec2 wanted = dragOrigin - Vec2(node().ToLocal({event.world, 0}));
  for (int axis = 0; axis < 2; ++axis) {
    if (!Scrolls(axis)) continue;
    const Travel travel = Measure(axis);
    const float within = Clamp(wanted[axis], 0.f, travel.range);
    MoveContent(axis, travel.scrolled - within - Stretched(wanted[axis] - within, Get<UiRect>()->Size()[axis]));
  }
}

void ScrollView::Glide(int axis) {
  const float overshoot = Measure(axis).Overshoot();
  // The power spreads the loss over the ticks of a second. Past an end the speed drops by a fixed
  // share each tick instead.
  velocity[axis] *= overshoot == 0 ? std::pow(kSpeedLeftAfterASecond, kDeltaTime) : kBrakePastEnd;
  if (std::abs(velocity[axis]) < kSlowestGlide || !Scrolls(axis)) velocity[axis] = 0;
  // An overshoot of 10 gives back 2 in this tick; below half a pixel the rest is made good at
  // once, or it would shrink without ever reaching 0.
  const float back = std::abs(overshoot) < kSnapDistance ? overshoot : overshoot * kSpringBack;
  if (velocity[axis] != 0 || back != 0) Motion::Note();
  MoveContent(axis, velocity[axis] * kDeltaTime + back);
}

void ScrollView::UpdateBar(int axis) {
  const Ref<ScrollBar> bar = Bar(axis);
  if (!bar) return;
  bar->SetVisibleShare(Clamp01(Get<UiRect>()->Size()[axis] / content->Size()[axis]));
  updatingBar = true;
  bar->SetValue(Position()[axis]);
  updatingBar = false;
}

void ScrollView::LateUpdate() {
  RebuildLayout(node());
  const Vec2 place = content->node().LocalPosition();
  // From rest, ticks at a speed of 1000 give 300, then 510, so one jerky tick does not decide the
  // throw.
  if (dragging) velocity = Lerp(velocity, (place - lastContentPlace) / kDeltaTime, kSpeedSmoothing);
  for (int axis = 0; axis < 2; ++axis) {
    // A direction that fingers cannot scroll but that has a bar still springs back into range.
    if (!(dragging && Scrolls(axis)) && (Scrolls(axis) || Bar(axis))) Glide(axis);
    UpdateBar(axis);
  }
  lastContentPlace = content->node().LocalPosition();
  if (const Vec2 position = Position(); std::exchange(lastPosition, position) != position)
    onValueChanged.Raise(position);
}

}  // namespace platform
