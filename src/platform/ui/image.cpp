/*
 * Draws a sprite, a texture or plain colour in one of three ways: a quad, a stretched sprite with
 * a border, or a fan of triangles for a partial turn. `Area` decides where the whole picture goes,
 * and the fill then cuts it down. A texture wins over a sprite, both for the native size and for
 * drawing.
 */
#include "platform/ui/image.h"

#include "platform/graphics/painter.h"
#include "platform/scene/type.h"
#include "platform/ui/ui_rect.h"

namespace platform {
namespace {

constexpr float kImagePixelsPerUnit = 100;
constexpr int kSectorSteps = 8;  // to a full turn, so that each corner of the picture is a step

// The part of `whole` that a straight fill has reached.
Rect Filled(Rect whole, Image::Fill fill, float amount) {
  // 0 is across and 1 is up, used as an index into the vectors.
  const int axis = fill == Image::Fill::Upward || fill == Image::Fill::Downward;
  if (fill == Image::Fill::Rightward || fill == Image::Fill::Upward) {
    // For 0 to 200 at an amount of 0.25, this leaves 0 to 50, and the other branch 150 to 200.
    whole.max[axis] = Lerp(whole.min[axis], whole.max[axis], amount);
  } else {
    whole.min[axis] = Lerp(whole.max[axis], whole.min[axis], amount);
  }
  return whole;
}

// Shrinks all of a border alike when a rectangle is too small for it, so that round corners stay round.
float BorderFit(Vec4 border, Vec2 size) {
  const Vec2 needed(border.x + border.z, border.y + border.w);
  // A border of 20 on both sides of a width of 30 gives 30 / 40 = 0.75. The `max` keeps a missing
  // border from dividing by zero.
  const Vec2 fits = glm::abs(size) / glm::max(needed, 1.f);
  return std::min({1.f, fits.x, fits.y});
}

}  // namespace

REGISTER(Image) {
  type.Base<Renderer>();
  FIELDS(sprite, color, preserveAspect, borderScale, fill, fillAmount);
  OPERATIONS(SetNativeSize);
  type.Shorthand("sprite");
}

Vec2 Image::NativeSize() const {
  if (texture) return texture->Size();
  return sprite ? sprite.Size() * kImagePixelsPerUnit : Vec2(0);
}

void Image::SetNativeSize() { node().GetOrAdd<UiRect>()->SetSize(NativeSize()); }

Rect Image::Area() const {
  const Vec2 native = NativeSize();
  const Ref<UiRect> rect = Get<UiRect>();
  if (!rect) return sprite ? sprite.BoundsAt(native) : Rect::Centered(Vec2(0), native);
  const Rect area = rect->LocalRect();
  // An empty picture has no proportions to keep, and would divide by zero below.
  if (!preserveAspect || native.x <= 0 || native.y <= 0) return area;
  const Vec2 fits = area.Size() / native;
  // The tighter side decides: a picture of 100 by 100 in an area of 200 by 100 stays at 100 by
  // 100.
  return Rect::Centered(area.Center(), native * std::min(fits.x, fits.y));
}

void Image::CollectTextures(std::vector<TexturePtr>& textures) const {
  Renderer::CollectTextures(textures);
  if (texture) textures.push_back(texture);
  if (sprite) textures.push_back(sprite.GetTexture());
}

void Image::Draw(Painter& painter) const {
  const float amount = Clamp01(fillAmount);
  if (amount == 0) return;
  const bool showsSprite = sprite && !texture;
  const Texture* source = showsSprite ? sprite.GetTexture().get() : texture.get();
  const Rect uv = showsSprite ? sprite.Uv() : kWholeTexture;
  // A full turn goes on to the code below, where an amount of 1 leaves the whole rectangle.
  if (amount < 1 && (fill == Fill::Clockwise || fill == Fill::CounterClockwise)) return DrawSector(painter, source, uv);

  const Rect area = Filled(Area(), fill, amount);
  if (showsSprite && sprite.Border() != Vec4(0)) {
    const float scale = kImagePixelsPerUnit * borderScale;
    // A sprite with a border is stretched over the filled part, so its border stays whole; the
    // quad below cuts picture and area alike.
    painter.Stretch(sprite, area, color, scale * BorderFit(sprite.Border() * scale, area.Size()));
  } else {
    painter.Quad(source, area, Filled(uv, fill, amount), color);
  }
}

void Image::DrawSector(Painter& painter, const Texture* source, const Rect& uv) const {
  const Rect area = Area();
  const auto corner = [&](Vec2 fromCenter) {
    return Vertex{area.Center() + area.Size() * fromCenter, uv.Center() + uv.Size() * fromCenter, color};
  };
  std::vector<Vertex> fan{corner(Vec2(0))};
  std::vector<int> triangles;
  const float steps = fillAmount * kSectorSteps;
  // The last step is clamped to the exact end. An amount of 0.3 is 2.4 steps, so the rays stand at
  // 0, 1, 2 and 2.4 and make three triangles.
  for (int step = 0; step < steps + 1; ++step) {
    const float angle = std::min<float>(step, steps) / kSectorSteps * (fill == Fill::Clockwise ? kTau : -kTau);
    // Sine across and cosine up make the turn start at the top.
    const Vec2 ray(std::sin(angle), std::cos(angle));
    // Carries the ray out to the edge of a square reaching 0.5 from its centre: at 45 degrees it
    // becomes (0.5, 0.5), the corner.
    fan.push_back(corner(ray / (2 * std::max(std::abs(ray.x), std::abs(ray.y)))));
    // The centre is vertex 0, so the ray of `step` is vertex `step + 1`.
    if (step > 0) triangles.insert(triangles.end(), {0, step, step + 1});
  }
  painter.Triangles(source, fan, triangles);
}

}  // namespace platform
