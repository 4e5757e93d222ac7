#pragma once

#include "platform/graphics/renderer.h"
#include "platform/graphics/sprite.h"

namespace platform {

/// Draws a sprite with its pivot on the node.
class SpriteRenderer final : public Renderer {
 public:
  static void Describe(Type<SpriteRenderer>& type);
  void Draw(Painter& painter) const override;

  /// `size` when that is set, else the sprite's own.
  Vec2 Size() const { return size == Vec2(0) && sprite ? sprite.Size() : size; }
  /// The upright box around it in the world; the node's position when it has no sprite.
  Rect Bounds() const;
  void SetAlpha(float alpha) { color.a = alpha; }

  Sprite sprite;
  Color color;
  bool flipX = false;
  bool flipY = false;
  /// Unless zero, the sprite is stretched to this, but for its border.
  Vec2 size;

 private:
  Rect LocalRect() const;
  void CollectTextures(std::vector<TexturePtr>& textures) const override;
};

}  // namespace platform
