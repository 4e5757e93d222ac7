/*
 * Tracks the enabled canvases, fits the outermost ones to their cameras, and gives the renderers
 * below them their order, opacity and clipping. `RebuildCanvases` settles sizes and positions.
 * `CanvasesChanged` only marks the sorting as due; the next `SortCanvases` then walks each root's
 * branch with one `Sorter`, which hands down a place that every node may alter for its
 * descendants.
 */
#include "platform/ui/canvas.h"

#include "platform/core/static.h"
#include "platform/device/device.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/screen.h"
#include "platform/ui/button.h"
#include "platform/ui/layout.h"

namespace platform {
namespace {

Static<ActiveList<Canvas>> canvases;
// Those that the last sorting placed, so that one taken off its canvas sorts by itself again.
Static<List<Ref<Renderer>>> placedRenderers;
// True at first, so that the first call sorts.
Static<bool> sortDue{true};

template <class F>
void ForEachRoot(F visit) {
  canvases->ForEach([&](Canvas& canvas) {
    // Inner canvases are skipped here, because the walk from their root reaches them.
    if (&canvas.Root() == &canvas) Guarded(&canvas, [&] { visit(canvas); });
  });
}

/// Tells the renderers of a canvas, in hierarchy order, where and how they are drawn.
class Sorter {
 public:
  // `place` is taken by value, so what a node changes reaches its children but not its siblings.
  // The order of the steps matters: all components are applied before any renderer is placed, so a
  // group fades its own node's renderers wherever it stands in the list, and the mask comes last,
  // so it clips the children but not its own node.
  void Visit(const Node& node, Renderer::CanvasPlace place) {
    for (const auto& component : node.OwnedComponents()) {
      if (component->IsEnabled()) Apply(*component, place);
    }
    for (const auto& component : node.OwnedComponents()) {
      if (auto* renderer = CastTo<Renderer>(component.get())) Place(*renderer, place);
    }
    if (const Mask* mask = node.First<Mask>(); mask && mask->IsEnabled()) Clip(*mask, place);
    for (const auto& child : node.OwnedChildren()) {
      if (child->IsActiveSelf()) Visit(*child, place);
    }
  }

 private:
  static void Apply(const Component& component, Renderer::CanvasPlace& place) {
    if (const auto* group = CastTo<const CanvasGroup>(&component)) {
      // Opacities multiply down the branch, 0.5 inside 0.5 giving 0.25, while an inner canvas
      // replaces the layer and order.
      place.alpha *= Clamp01(group->alpha);
    } else if (const auto* button = CastTo<const Button>(&component)) {
      place.alpha *= button->Alpha();
    } else if (const auto* canvas = CastTo<const Canvas>(&component)) {
      place.layer = canvas->sortingLayer;
      place.order = canvas->sortingOrder;
    }
  }

  static void Clip(const Mask& mask, Renderer::CanvasPlace& place) {
    Rect window = mask.Get<UiRect>()->WorldRect();
    if (place.clip) {
      window.min = glm::max(window.min, place.clip->min);
      // Windows that do not meet become empty rather than inverted: 12 to 20 inside 0 to 10 gives
      // 12 to 12.
      window.max = glm::max(window.min, glm::min(window.max, place.clip->max));
    }
    place.clip = window;
    // From canvas pixels to world units, to match the window; `abs` keeps it positive on a
    // mirrored node.
    place.softness = mask.softness * glm::abs(Vec2(mask.node().WorldScale()));
    place.alpha *= Clamp01(mask.alpha);
  }

  void Place(Renderer& renderer, const Renderer::CanvasPlace& place) {
    renderer.onCanvas = place;
    // The count runs on from one root to the next, so no two renderers share a number.
    renderer.onCanvas->sequence = sequence++;
    placedRenderers->push_back(renderer);
  }

  int sequence = 0;
};

}  // namespace

REGISTER(Canvas) {
  FIELDS(camera, sortingLayer, sortingOrder, referenceWidth, referenceHeight, planeDistance);
  type.Require("a canvas needs a width", [](const Canvas& canvas) { return canvas.referenceWidth > 0; });
}

REGISTER(CanvasGroup) { FIELDS(alpha, interactable, blocksTouches); }

REGISTER(Mask) {
  FIELDS(softness, alpha);
  type.Require("a mask needs a UiRect", [](const Mask& mask) { return bool(mask.Get<UiRect>()); });
}

REGISTER(SafeArea) {
  type.Require("a safe area needs a UiRect", [](const SafeArea& area) { return bool(area.Get<UiRect>()); });
}

void Canvas::OnEnable() {
  canvases->Add(*this);
  if (&Root() == this) FitToCamera();
}

void Canvas::OnDisable() { canvases->Remove(*this); }

Canvas& Canvas::Root() {
  const Ref<Node> parent = node().Parent();
  const Ref<Canvas> outer = parent ? parent->GetInParents<Canvas>() : nullptr;
  return outer ? outer->Root() : *this;
}

Ref<Camera> Canvas::ViewCamera() {
  const Ref<Camera> own = Root().camera;
  return own ? own : Camera::Main();
}

void Canvas::FitToCamera() {
  const Ref<Camera> view = ViewCamera();
  const float aspect = view ? view->Aspect() : Screen::Aspect();
  // A reference height of 1000 at an aspect of 1.5 gives a width of 1500; otherwise the width is
  // fixed and the height follows from the aspect.
  const float width = referenceHeight > 0 ? referenceHeight * aspect : referenceWidth;
  node().GetOrAdd<UiRect>()->SetSizeDelta({width, width / aspect});
  if (!view) return;
  const Vec3 position = view->ViewportToWorld({0.5f, 0.5f, planeDistance});
  const Vec3 outerScale = node().Parent() ? node().Parent()->WorldScale() : Vec3(1);
  node().SetPosition(position);
  node().SetWorldRotation(view->node().WorldRotation());
  // Makes `width` pixels span the view, with the parent's scale divided out: a view 10 wide, 2000
  // pixels and a parent scale of 2 give 0.0025.
  node().SetLocalScale(view->ViewSize().x / width / outerScale);
}

Rect Canvas::SafeRect() {
  const Rect whole = Get<UiRect>()->LocalRect();
  const Rect safe = Device::SafeArea();
  // Canvas pixels to a screen pixel: 2000 across a screen of 1000 is 2, so a notch of 50 takes
  // 100.
  const Vec2 scale = whole.Size() / Screen::Size();
  return {whole.min + safe.min * scale, whole.min + safe.max * scale};
}

List<Ref<Canvas>> Canvas::FrontToBack() {
  List<Ref<Canvas>> sorted;
  canvases->ForEach([&](Canvas& canvas) {
    // Canvases without a camera are left out, which the sort relies on when it reads the depth.
    if (canvas.ViewCamera()) sorted.push_back(canvas);
  });
  std::ranges::sort(sorted, std::greater(), [](const Ref<Canvas>& canvas) {
    // Camera depth decides first, then layer, then order; on a tie the canvas created later is in
    // front.
    return std::tuple(canvas->ViewCamera()->depth, canvas->sortingLayer, canvas->sortingOrder, canvas->CreationOrder());
  });
  return sorted;
}

void SafeArea::LateUpdate() {
  const Ref<Canvas> canvas = node().GetInParents<Canvas>();
  if (!canvas) return;
  const Rect whole = canvas->Root().Get<UiRect>()->LocalRect(), safe = canvas->Root().SafeRect();
  // Offsets are measured from the matching edges: a whole of 0 to 2000 and a safe part of 100 to
  // 1950 give 100 and -50.
  Get<UiRect>()->SetOffsets(safe.min - whole.min, safe.max - whole.max);
}

bool GroupsAllowInput(const Node& node) {
  // A disabled group does not count, and one refusal anywhere up to the root is enough.
  const CanvasGroup* group = node.First<CanvasGroup>();
  if (group && group->IsEnabled() && !group->interactable) return false;
  return !node.Parent() || GroupsAllowInput(*node.Parent());
}

void RebuildCanvases() {
  ForEachRoot([](Canvas& canvas) {
    // Fitting comes first, since the layout starts from the canvas's size.
    canvas.FitToCamera();
    RebuildLayout(canvas.node());
  });
}

void CanvasesChanged() { sortDue = true; }

void SortCanvases() {
  if (!std::exchange(*sortDue, false)) return;
  for (const auto& renderer : *placedRenderers) {
    // A renderer may have been destroyed since it was placed.
    if (renderer) renderer->onCanvas.reset();
  }
  placedRenderers->clear();
  Sorter sorter;
  ForEachRoot(
      [&](Canvas& canvas) { sorter.Visit(canvas.node(), {.camera = canvas.ViewCamera(), .softness = Vec2(0)}); });
}

}  // namespace platform
