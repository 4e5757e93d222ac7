#pragma once

#include "platform/graphics/renderer.h"
#include "platform/graphics/sprite.h"

namespace platform {

/// A picture on a canvas. It fills the node's `UiRect`, keeping a sliced sprite's border as drawn; without a rectangle
/// it has the sprite's own size. With neither sprite nor texture it is plain colour.
class Image final : public Renderer {
 public:
  /// The way it fills up as `fillAmount` grows. The turns start at the top.
  enum class Fill { Rightward, Leftward, Upward, Downward, Clockwise, CounterClockwise };

  static void Describe(Type<Image>& type);
  void Draw(Painter& painter) const override;

  /// The sprite's own size in canvas pixels.
  Vec2 NativeSize() const;
  void SetNativeSize();

  Sprite sprite;
  /// Shown in place of the sprite: a downloaded picture, or what a camera draws.
  TexturePtr texture;
  Color color;
  /// Fits the picture inside the rectangle without distorting it.
  bool preserveAspect = false;
  float borderScale = 1;
  Fill fill = Fill::Rightward;
  float fillAmount = 1;

 private:
  Rect Area() const;
  void CollectTextures(std::vector<TexturePtr>& textures) const override;
  void DrawSector(Painter& painter, const Texture* source, const Rect& uv) const;
};

}  // namespace platform
