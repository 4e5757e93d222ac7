/*
 * Draws a sprite stretched over a local box made from its size and flips, and works out the world
 * box from that same one.
 */
#include "platform/graphics/sprite_renderer.h"

#include "platform/graphics/painter.h"

namespace platform {

REGISTER(SpriteRenderer) {
  type.Base<Renderer>();
  FIELDS(sprite, color, flipX, flipY, size);
  OPERATIONS(SetAlpha);
}

// A flipped axis runs backwards.
Rect SpriteRenderer::LocalRect() const { return sprite.BoundsAt(Size() * Vec2(flipX ? -1 : 1, flipY ? -1 : 1)); }

void SpriteRenderer::CollectTextures(std::vector<TexturePtr>& textures) const {
  Renderer::CollectTextures(textures);
  if (sprite) textures.push_back(sprite.GetTexture());
}

void SpriteRenderer::Draw(Painter& painter) const {
  if (sprite) painter.Stretch(sprite, LocalRect(), color);
}

Rect SpriteRenderer::Bounds() const {
  const Rect local = sprite ? LocalRect() : Rect();
  const Mat4& world = node().WorldMatrix();
  // Adding the absolute sides gives the upright extent of a turned box, also where a flip made one
  // negative: 4 by 2 turned a quarter gives 2 by 4.
  const Vec2 size = glm::abs(Vec2(world[0]) * local.Width()) + glm::abs(Vec2(world[1]) * local.Height());
  return Rect::Centered(node().ToWorld(Vec3(local.Center(), 0)), size);
}

}  // namespace platform
