/*
 * Records a picture by painting, camera by camera, the renderers that each camera sees. `Record`
 * picks the cameras for the target and indexes the groups, `Gather` makes the sorted items, and
 * `PaintGroup` walks them from the outermost level down into nested groups. The order of these
 * steps matters: `GroupAround` searches `groups` and `PaintGroup` searches `items` by halving, so
 * both must be sorted first.
 */
#include "platform/graphics/scene_recorder.h"

#include "platform/graphics/camera.h"
#include "platform/graphics/painter.h"
#include "platform/graphics/screen.h"
#include "platform/graphics/sprite_mask.h"
#include "platform/ui/canvas.h"

namespace platform {
namespace {

bool IsSeen(const Renderer& renderer, const Camera& camera) {
  if (renderer.onCanvas && renderer.onCanvas->camera) return renderer.onCanvas->camera == &camera;
  return camera.Sees(renderer.node().layer);
}

}  // namespace

void SceneRecorder::Record(const Texture* target, DrawList& list) {
  SortCanvases();
  cameras.clear();
  Camera::Enabled().ForEach([&](const Camera& camera) {
    if (camera.targetTexture.get() == target && (target || !camera.textureOnly)) cameras.push_back(&camera);
  });
  std::ranges::sort(cameras, {},
                    [](const Camera* camera) { return std::pair(camera->depth, camera->CreationOrder()); });

  groups.clear();
  SortingGroup::Enabled().ForEach([&](const SortingGroup& group) { groups.emplace_back(&group.node(), &group); });
  std::ranges::sort(groups);

  list.size = target ? target->Size() : Pixels(Screen::Size());
  list.Clear({0, 0, 0, target ? 0 : 1});
  for (const Camera* camera : cameras) {
    const Color color = camera->background;
    // For a texture the background is multiplied by its alpha, which is kept; the screen is
    // cleared opaque.
    if (camera->clears) list.Clear(Vec4(color.r, color.g, color.b, 1) * (target ? color.a : 1));
    Painter painter(list, *camera);
    Gather(*camera);
    // Marks are placed in one camera's pixels, so the next camera must draw its own.
    marksKnown = false;
    PaintGroup(nullptr, *camera, painter);
  }
}

const SortingGroup* SceneRecorder::GroupAround(const Node* node) const {
  for (; node && !groups.empty(); node = node->Parent().Get()) {
    const auto found = std::ranges::lower_bound(groups, node, {}, [](const auto& entry) { return entry.first; });
    if (found != groups.end() && found->first == node) return found->second;
  }
  return nullptr;
}

void SceneRecorder::Gather(const Camera& camera) {
  items.clear();
  const auto add = [&](const auto& sorted, const Node* inside, const Renderer* renderer, const SortingGroup* group) {
    items.push_back({GroupAround(inside), sorted.sortingLayer, sorted.sortingOrder, -sorted.node().Position().z,
                     sorted.CreationOrder(), renderer, group});
  };
  // The search starts at the group's parent, or the group would contain itself and `PaintGroup`
  // would recurse without end.
  for (const auto& [node, group] : groups) add(*group, node->Parent().Get(), nullptr, group);
  Renderer::Enabled().ForEach([&](const Renderer& renderer) {
    if (!IsSeen(renderer, camera)) return;
    const auto& place = renderer.onCanvas;
    if (!place) return add(renderer, &renderer.node(), &renderer, nullptr);
    // The canvas sequence fills the high half, so creation order just breaks ties. Infinite
    // nearness puts canvas renderers after scene ones of the same layer and order.
    const uint64_t sequence = static_cast<uint64_t>(place->sequence) << 32 | renderer.CreationOrder();
    items.push_back({nullptr, place->layer, place->order, INFINITY, sequence, &renderer, nullptr});
  });

  const auto key = [](const Item& item) {
    // `within` leads the key so that the members of a group lie together for `equal_range`. NaN
    // has no place in an order and would break the sort, so it counts as 0.
    return std::tuple(reinterpret_cast<uintptr_t>(item.within), item.layer, item.order,
                      std::isnan(item.nearness) ? 0 : item.nearness, item.sequence);
  };
  if (!std::ranges::is_sorted(items, {}, key)) std::ranges::sort(items, {}, key);
}

void SceneRecorder::PaintGroup(const SortingGroup* group, const Camera& camera, Painter& painter) {
  for (const Item& item : std::ranges::equal_range(items, group, {}, &Item::within)) {
    if (item.group) {
      PaintGroup(item.group, camera, painter);
      continue;
    }
    if (item.renderer->maskInteraction != MaskInteraction::None) MarkMasksFor(item, camera, painter);
    painter.Paint(*item.renderer);
  }
}

// The marks are drawn again only when the set of masks changes from one masked renderer to the next.
void SceneRecorder::MarkMasksFor(const Item& item, const Camera& camera, Painter& painter) {
  reaching.clear();
  SpriteMask::Enabled().ForEach([&](const SpriteMask& mask) {
    const SortingGroup* scope = GroupAround(&mask.node());
    // A mask inside a group cuts just the renderers within that group's node.
    if (scope && !item.renderer->node().IsWithin(scope->node())) return;
    if (IsSeen(mask, camera) && mask.Reaches(item.layer, item.order)) reaching.push_back(&mask);
  });
  // `exchange` returns the old flag, so the first masked renderer of a camera draws the marks even
  // if its set equals the one left from before.
  if (std::exchange(marksKnown, true) && reaching == marked) return;
  marked = reaching;
  painter.ClearMarks();
  for (const SpriteMask* mask : marked) painter.Mark(*mask);
}

}  // namespace platform
