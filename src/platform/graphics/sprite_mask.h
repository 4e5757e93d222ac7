// Pictures that are not seen themselves, but decide where others are.
#pragma once

#include "platform/graphics/renderer.h"
#include "platform/graphics/sprite.h"

namespace platform {

/// A hard-edged mask for the renderers that have a `maskInteraction`. Inside a `SortingGroup` it reaches only that
/// group.
class SpriteMask final : public Renderer {
 public:
  static void Describe(Type<SpriteMask>& type);
  static ActiveList<SpriteMask>& Enabled();
  void Draw(Painter& painter) const override;

  bool Reaches(SortingLayer layer, int order) const;

  Sprite sprite;
  /// The least alpha that counts as inside.
  float alphaCutoff = 0.5f;
  /// Limits it to what sorts after the back and no later than the front.
  bool isCustomRangeActive = false;
  SortingLayer backSortingLayer = SortingLayer::Default;
  int backSortingOrder = std::numeric_limits<int>::min();
  SortingLayer frontSortingLayer = SortingLayer::Default;
  int frontSortingOrder = std::numeric_limits<int>::max();

 private:
  void Enlist(bool enabled) override;
  void CollectTextures(std::vector<TexturePtr>& textures) const override;
};

/// A soft mask: while it is enabled, its sprite's alpha multiplies all that is drawn with the materials put under it.
class AlphaMask : public Component {
 public:
  static void Describe(Type<AlphaMask>& type);

  void Cover(Material& material) { material.mask = this; }

  Sprite sprite;
  /// Covered from its creation on.
  List<Shared<Material>> materials;

 protected:
  void Awake() override;
};

}  // namespace platform
