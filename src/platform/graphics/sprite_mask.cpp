/*
 * Lets a sprite act as a mask: each enabled one is in a shared list, and says by layer and order
 * which renderers it reaches. The soft kind instead enters itself in its materials as it awakes.
 */
#include "platform/graphics/sprite_mask.h"

#include "platform/core/static.h"
#include "platform/graphics/painter.h"

namespace platform {

REGISTER(SpriteMask) {
  type.Base<Renderer>();
  FIELDS(sprite, alphaCutoff, isCustomRangeActive, backSortingLayer, backSortingOrder, frontSortingLayer,
         frontSortingOrder);
}

REGISTER(AlphaMask) { FIELDS(sprite, materials); }

ActiveList<SpriteMask>& SpriteMask::Enabled() {
  static Static<ActiveList<SpriteMask>> masks;
  return *masks;
}

void SpriteMask::Enlist(bool enabled) { enabled ? Enabled().Add(*this) : Enabled().Remove(*this); }

void SpriteMask::CollectTextures(std::vector<TexturePtr>& textures) const {
  if (sprite) textures.push_back(sprite.GetTexture());
}

void SpriteMask::Draw(Painter& painter) const { painter.Draw(sprite); }

// Pairs compare by layer first, then by order. With back order 2 and front order 5 in one layer,
// orders 3 to 5 are reached.
bool SpriteMask::Reaches(SortingLayer layer, int order) const {
  const std::pair place(layer, order);
  return !isCustomRangeActive || (std::pair(backSortingLayer, backSortingOrder) < place &&
                                  place <= std::pair(frontSortingLayer, frontSortingOrder));
}

void AlphaMask::Awake() {
  for (const Shared<Material>& material : materials) Cover(*material);
}

}  // namespace platform
