#pragma once

#include "platform/graphics/draw_list.h"
#include "platform/graphics/renderer.h"

namespace platform {

class SpriteMask;

/// Walks the scene as its cameras see it and writes down what to draw. It needs no graphics device.
class SceneRecorder {
 public:
  /// Replaces `list` with the picture of the cameras that draw into `target`, or to the screen when there is none.
  void Record(const Texture* target, DrawList& list);

 private:
  /// A renderer, or a sorting group standing for its members.
  struct Item {
    const SortingGroup* within;
    SortingLayer layer;
    int order;
    float nearness;
    uint64_t sequence;
    const Renderer* renderer;
    const SortingGroup* group;
  };

  void Gather(const Camera& camera);
  void PaintGroup(const SortingGroup* group, const Camera& camera, Painter& painter);
  void MarkMasksFor(const Item& item, const Camera& camera, Painter& painter);
  const SortingGroup* GroupAround(const Node* node) const;

  // Kept between frames for their memory only.
  std::vector<const Camera*> cameras;
  std::vector<std::pair<const Node*, const SortingGroup*>> groups;
  std::vector<Item> items;
  std::vector<const SpriteMask*> reaching, marked;
  bool marksKnown = false;
};

}  // namespace platform
