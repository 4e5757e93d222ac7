/*
 * Writes layers and orders into renderers. One component sets a single renderer, picked by type on
 * its own node, at start or on request; the other numbers the sprites of its direct children by
 * their place as content loads.
 */
#include "toolkit/visuals/sorting.h"

#include "platform/animation/particle_system.h"
#include "platform/animation/skeleton_player.h"
#include "platform/graphics/line_renderer.h"
#include "platform/graphics/sprite_renderer.h"

namespace toolkit {

REGISTER(SortingLayerAndOrder) { FIELDS(layerID, order); }

REGISTER(SetSorting) {
  FIELDS(type, sorting);
  OPERATIONS(Refresh);
  // `Refresh` uses what `Chosen` gives without testing it, and so depends on this requirement.
  type.Require("its node has no renderer of that type", [](const SetSorting& self) { return bool(self.Chosen()); });
}

REGISTER(KX_OredrInLayer) {
  FIELDS(layerOrder, increment, fromFirstEl);
  type.AfterLoad([](KX_OredrInLayer& self) { self.NumberChildren(); });
}

Ref<Renderer> SetSorting::Chosen() const {
  switch (type) {
    case SortingLayerType::Mesh:
      return Get<Renderer>();
    case SortingLayerType::Particle:
      return Get<ParticleSystem>();
    case SortingLayerType::Trail:
      return Get<LineRenderer>();
    case SortingLayerType::Sprite:
      return Get<SpriteRenderer>();
    case SortingLayerType::SkinedMesh:
      return Get<SkeletonPlayer>();
  }
  return {};
}

void SetSorting::Refresh() {
  Chosen()->sortingLayer = sorting.layerID;
  Chosen()->sortingOrder = sorting.order;
}

void KX_OredrInLayer::NumberChildren() {
  const int count = node().ChildCount();
  // Children without a sprite still use up a number: counting up from 10, three children of which
  // the second has none get 10 and 12, or 12 and 10 when counted from the last.
  for (int k = 0; k < count; ++k) {
    const auto sprite = node().Child(fromFirstEl ? k : count - 1 - k)->Get<SpriteRenderer>();
    if (sprite) sprite->sortingOrder = increment ? layerOrder + k : layerOrder - k;
  }
}

}  // namespace toolkit
