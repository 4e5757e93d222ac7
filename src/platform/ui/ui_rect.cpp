#include "platform/ui/ui_rect.h"

#include "platform/scene/type.h"
#include "platform/ui/placement.h"

namespace platform {
namespace {

Json ExpandLine(const Json& authored) {
  if (!authored.IsString()) return authored;
  const Placement placement = ParsePlacement(authored.AsString());
  const auto pair = [](Vec2 value) { return Json(Json::Array{value.x, value.y}); };
  return Json::Object{{"anchorMin", pair(placement.anchorMin)},
                      {"anchorMax", pair(placement.anchorMax)},
                      {"pivot", pair(placement.pivot)},
                      {"sizeDelta", pair(placement.sizeDelta)},
                      {"startOffset", pair(placement.anchoredPosition)},
                      {"ignoreLayout", placement.ignoreLayout}};
}

// Each fitting of a tree leaves every rectangle in it where its parent's rectangle puts it, and a rectangle that
// changes size fits its tree again. Only a rectangle fitted alone that changes size, or one that comes or goes,
// leaves the rectangles below it behind: those are counted, so that a rectangle knows whether its tree still stands
// as it was last fitted.
int64_t changes = 0;
int fittingTrees = 0;

void FitTree(const Node& node, Rect outer, std::vector<UiRect*>& fitted) {
  if (UiRect* rect = node.First<UiRect>()) {
    rect->FitInto(outer);
    outer = rect->LocalRect();
    fitted.push_back(rect);
  }
  for (const auto& child : node.OwnedChildren()) FitTree(*child, outer, fitted);
}

void Shift(Node& node, Vec2 by) {
  if (by != Vec2(0)) node.SetLocalPosition(node.LocalPosition() + Vec3(by, 0));
}

}  // namespace

REGISTER(UiRect) {
  FIELDS(anchorMin, anchorMax, pivot, sizeDelta, startOffset, anchorPoint, ignoreLayout);
  OPERATIONS(SetSize, SetAnchoredPosition);
  type.Shorthand(ExpandLine);
  type.AfterLoad([](UiRect& rect) {
    Shift(rect.node(), std::exchange(rect.startOffset, Vec2(0)));
    rect.FitInto(rect.OuterRect());
  });
}

UiRect::UiRect() { ++changes; }
UiRect::~UiRect() { ++changes; }

// The rectangles below one that wakes with a whole tree often wake in the same tick, each after its parent: once the
// first has fitted the tree, each of the others would fit its part of it again for nothing.
void UiRect::Awake() {
  if (fittedWhole != changes || fittedParent != node().Parent()) Refit();
}

Rect UiRect::OuterRect() const {
  const Ref<Node> parent = node().Parent();
  const Ref<UiRect> outer = parent ? parent->GetInParents<UiRect>() : nullptr;
  return outer ? outer->LocalRect() : Rect();
}

void UiRect::Refit() {
  std::vector<UiRect*> fitted;
  ++fittingTrees;
  FitTree(node(), OuterRect(), fitted);
  --fittingTrees;
  for (UiRect* rect : fitted) rect->fittedWhole = changes;
}

void UiRect::FitInto(const Rect& outer) {
  const Vec2 point = outer.min + outer.Size() * (anchorMin + (anchorMax - anchorMin) * pivot);
  const Ref<Node> parent = node().Parent();
  // Whoever gave the node another parent has also said where it is to be.
  const bool adopted = fittedParent && fittedParent != parent;
  if (fittingTrees == 0 && (outer.Size() - parentSize) * (anchorMax - anchorMin) != Vec2(0)) ++changes;
  if (!adopted) Shift(node(), point - anchorPoint);
  anchorPoint = point;
  parentSize = outer.Size();
  fittedParent = parent;
}

void UiRect::SetSize(Vec2 size) { SetSizeDelta(size - OuterRect().Size() * (anchorMax - anchorMin)); }

void UiRect::SetSizeDelta(Vec2 delta) {
  if (std::exchange(sizeDelta, delta) != delta) Refit();
}

Vec2 UiRect::AnchoredPosition() {
  FitInto(OuterRect());
  return Vec2(node().LocalPosition()) - anchorPoint;
}

void UiRect::SetAnchoredPosition(Vec2 position) {
  FitInto(OuterRect());
  node().SetLocalPosition({anchorPoint + position, node().LocalPosition().z});
}

void UiRect::SetOffsets(Vec2 min, Vec2 max) {
  SetSizeDelta(max - min);
  SetAnchoredPosition(min + sizeDelta * pivot);
}

Rect UiRect::WorldRect() const {
  const Rect local = LocalRect();
  const Vec2 first = node().ToWorld({local.min, 0});
  Rect bounds{first, first};
  for (const Vec2& corner : {local.max, Vec2(local.min.x, local.max.y), Vec2(local.max.x, local.min.y)}) {
    const Vec2 point = node().ToWorld({corner, 0});
    bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
  }
  return bounds;
}

bool UiRect::ContainsWorldPoint(Vec2 point) const {
  // The bounds rule out a node scaled to nothing, in whose own frame every point is the origin.
  return WorldRect().Contains(point) && LocalRect().Contains(node().ToLocal({point, node().Position().z}));
}

}  // namespace platform
