/*
 * Turns raw touches into calls on interface listeners. Each tick `DeliverPointerEvents` either
 * follows the running gesture or, when there is none, lets a touch that has just begun start one.
 * `HitTest` asks the canvases from front to back, with `EventOn` translating the screen point into
 * each canvas's own pixel and world point. A gesture settles at its start who is pressed and who
 * is dragged, and keeps to them until the finger is lifted or lost.
 */
#include "platform/ui/pointer.h"

#include "platform/core/static.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/screen.h"
#include "platform/input/input.h"
#include "platform/ui/canvas.h"
#include "platform/ui/surface.h"

namespace platform {
namespace {

constexpr float kDragThreshold = 0.01f;  // of the screen's width

template <class Kind>
List<Ref<Component>> EnabledOn(const Node& node) {
  // A list of its own, so that a listener may add or remove components while `Tell` goes through
  // it.
  List<Ref<Component>> found;
  for (const auto& component : node.OwnedComponents()) {
    if (component->IsActiveAndEnabled() && CastTo<Kind>(component.get())) found.push_back(*component);
  }
  return found;
}

template <class Kind>
bool Has(const Node& node) {
  return std::ranges::any_of(node.OwnedComponents(), [](const auto& component) {
    return component->IsActiveAndEnabled() && CastTo<Kind>(component.get());
  });
}

template <class Listener>
Ref<Node> NearestListening(Ref<Node> node) {
  while (node && !Has<Listener>(*node)) node = node->Parent();
  return node;
}

template <class Listener, class... Arguments>
void Tell(Ref<Node> node, void (Listener::*method)(const Arguments&...), const Arguments&... arguments) {
  if (!node) return;
  for (const auto& component : EnabledOn<Listener>(*node)) {
    // An earlier listener in the same round may have destroyed or disabled this one, so the check
    // is made again.
    if (!component || !component->IsActiveAndEnabled()) continue;
    Guarded(component.Get(), [&] { (dynamic_cast<Listener&>(*component).*method)(arguments...); });
  }
}

// Whether the groups and masks of this one node let a touch into its branch.
bool Admits(const Node& node, Vec2 world) {
  const CanvasGroup* group = node.First<CanvasGroup>();
  if (group && group->IsEnabled() && !group->blocksTouches) return false;
  return !Has<Mask>(node) || node.First<UiRect>()->ContainsWorldPoint(world);
}

// `FrontMost` starts at the canvas's node, so the groups and masks above a nested canvas have to
// be asked here.
bool AncestorsAdmit(const Node& node, Vec2 world) {
  const Ref<Node> parent = node.Parent();
  return !parent || (Admits(*parent, world) && AncestorsAdmit(*parent, world));
}

Ref<Node> FrontMost(Node& node, Vec2 world) {
  if (!Admits(node, world)) return {};
  const auto& children = node.OwnedChildren();
  // The last child is asked first and wins where siblings overlap, and any child that is hit wins
  // over the node itself.
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    // A nested canvas is skipped because `HitTest` takes each canvas by itself, with its own
    // camera and order.
    if (!(*child)->IsActiveSelf() || Has<Canvas>(**child)) continue;
    if (const Ref<Node> hit = FrontMost(**child, world)) return hit;
  }
  // Most nodes take no touches, and that is cheaper to tell than whether the point lies on them.
  if (!Has<PointerListener>(node) && !Has<DragListener>(node) && !Has<TouchBlocker>(node)) return {};
  const UiRect* rect = node.First<UiRect>();
  return rect && rect->ContainsWorldPoint(world) ? &node : nullptr;
}

std::optional<PointerEvent> EventOn(Canvas& canvas, Vec2 screenPoint) {
  const Ref<Camera> camera = canvas.ViewCamera();
  if (!camera || !camera->IsActiveAndEnabled()) return std::nullopt;
  std::optional<Vec2> position = screenPoint;
  if (const auto& map = canvas.Root().mapPointer) {
    // The map may answer with nothing, when the point is not on the surface that shows this
    // canvas. Without a map, a canvas drawn to a texture has no place on the screen and takes no
    // touch.
    position = map(screenPoint);
  } else if (camera->targetTexture || camera->textureOnly) {
    position.reset();
  }
  if (!position) return std::nullopt;
  return PointerEvent{*position, camera->ScreenToWorld(*position)};
}

/// The one touch that works the interface, from its beginning to its end.
class UiGesture {
 public:
  // The two searches are separate, so a button inside a scroll view can take the press while the
  // view takes the drag. The drag listener hears first, which lets a gliding view stop before the
  // press arrives.
  UiGesture(const Touch& touch, Node& hit)
      : finger(touch.finger),
        start(touch.position),
        canvas(hit.GetInParents<Canvas>()),
        pressed(NearestListening<PointerListener>(hit)),
        dragged(NearestListening<DragListener>(hit)) {
    Locate(touch.position);
    Tell(dragged, &DragListener::OnDragPossible);
    Tell(pressed, &PointerListener::OnPointerDown, event);
  }

  void Move(Vec2 position) {
    Locate(position);
    // Measured from where the finger came down, so a slow drag counts too: on a screen 1000 pixels
    // wide it begins beyond 10. With no drag listener it never begins, and the touch can still
    // click however far it went.
    if (!dragging && dragged && Distance(position, start) > kDragThreshold * Screen::Width()) {
      dragging = true;
      Tell(pressed, &PointerListener::OnPointerDragged);
      Tell(dragged, &DragListener::OnDragBegin, event);
    }
    if (dragging) Tell(dragged, &DragListener::OnDrag, event);
  }

  /// `liftedAt` is empty when the touch was taken away.
  void End(std::optional<Vec2> liftedAt) {
    if (liftedAt) Locate(*liftedAt);
    // Decided before the listeners hear of the up, since they may move or hide the node.
    const bool clicks = liftedAt && !dragging && NearestListening<PointerListener>(HitTest(*liftedAt)) == pressed;
    Tell(pressed, &PointerListener::OnPointerUp, event);
    if (clicks) Tell(pressed, &PointerListener::OnPointerClick, event);
    if (dragging) Tell(dragged, &DragListener::OnDragEnd, event);
  }

  const int finger;

 private:
  // A finger that leaves a mapped canvas counts as resting where it was last on it.
  void Locate(Vec2 position) {
    if (canvas) event = EventOn(*canvas, position).value_or(event);
  }

  Vec2 start;
  Ref<Canvas> canvas;
  Ref<Node> pressed, dragged;
  PointerEvent event;
  bool dragging = false;
};

Static<std::optional<UiGesture>> gesture;

void FollowGesture(std::optional<UiGesture>& current) {
  const auto touches = Input::RawTouches();
  const auto touch = std::ranges::find(touches, current->finger, &Touch::finger);
  const bool lost = touch == touches.end() || touch->phase == TouchPhase::Canceled;
  if (!lost && !touch->IsOver()) return current->Move(touch->position);
  // The gesture is taken out before its listeners are told, so it is already over if one of them
  // causes another delivery or something throws.
  UiGesture ended = *current;
  current.reset();
  ended.End(lost ? std::nullopt : std::optional(touch->position));
}

void BeginGesture(std::optional<UiGesture>& current) {
  for (const Touch& touch : Input::RawTouches()) {
    // A finger that was already down when the last gesture ended is not picked up, because its
    // phase is no longer `Began`.
    if (current || touch.phase != TouchPhase::Began) continue;
    if (const Ref<Node> hit = HitTest(touch.position)) current.emplace(touch, *hit);
  }
}

}  // namespace

REGISTER(TouchBlocker) {
  type.Require("a touch blocker needs a UiRect", [](const TouchBlocker& it) { return bool(it.Get<UiRect>()); });
}

Ref<Node> HitTest(Vec2 screenPoint) {
  for (const auto& canvas : Canvas::FrontToBack()) {
    const auto event = EventOn(*canvas, screenPoint);
    if (!event || !AncestorsAdmit(canvas->node(), event->world)) continue;
    if (const Ref<Node> hit = FrontMost(canvas->node(), event->world)) return hit;
  }
  return {};
}

std::optional<Vec2> ScreenPointOf(const Node& node) {
  const Ref<Canvas> canvas = node.GetInParents<Canvas>();
  const Ref<Camera> camera = canvas ? canvas->ViewCamera() : nullptr;
  if (!camera) return std::nullopt;
  const Ref<UiRect> rect = node.Get<UiRect>();
  const Vec2 pixel = camera->WorldToScreen(rect ? Vec3(rect->WorldRect().Center(), 0) : node.Position());
  if (!camera->targetTexture) return pixel;
  // For a canvas on a surface the way has two legs: pixel 256 of a texture 1024 wide becomes 0.25
  // across the surface, and the main camera then sees that world point.
  const auto world = Surface::WorldPointOf(*camera, pixel / camera->PixelSize());
  return world ? std::optional<Vec2>(Camera::Main()->WorldToScreen(*world)) : std::nullopt;
}

void DeliverPointerEvents() {
  Guarded(nullptr, [] { *gesture ? FollowGesture(*gesture) : BeginGesture(*gesture); });
}

}  // namespace platform
