/*
 * Turns what renderers draw into batches of pixel-space triangles in a `DrawList`. `Paint` resets
 * the state, applies the renderer's material and canvas place, and then lets the renderer draw.
 * The drawing methods append transformed, shaded corners and end in `Commit`, which drops what
 * would not be seen and otherwise extends the last batch or opens a new one. Transform, tint,
 * cover and fill are shared state, so a change to them affects just the drawing after it.
 */
#include "platform/graphics/painter.h"

#include "platform/core/time.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/sprite_mask.h"

namespace platform {
namespace {

using Affine = glm::mat3x2;

constexpr std::array kQuadIndices = {0, 1, 2, 0, 2, 3};
constexpr float kMostTexelsPerPixel = 2.4f * 2.4f;  // that one bilinear sample still covers
constexpr float kPercent = 0.01f;
constexpr float kWaveRadiansPerHeight = 10 * kTau;  // at a frequency of 1
constexpr float kWaveReach = 0.02f;                 // of the texture's width, at an amplitude of 1

/// `inner` first, then `outer`.
Affine Combine(const Affine& outer, const Affine& inner) {
  return {outer * Vec3(inner[0], 0), outer * Vec3(inner[1], 0), outer * Vec3(inner[2], 1)};
}

Affine Flatten(const Mat4& matrix) { return {Vec2(matrix[0]), Vec2(matrix[1]), Vec2(matrix[3])}; }

Affine WorldToPixels(const Camera& camera) {
  // A rotation's transpose is its inverse, so this turns world axes into the camera's. The scale
  // comes from the height: 720 pixels over a view 10 units high make 72 pixels to the unit.
  const glm::mat3 axes = glm::transpose(camera.node().WorldRotation().Matrix());
  const float scale = camera.PixelSize().y / camera.ViewSize().y;
  const Vec2 origin = camera.WorldToScreen(Vec3(0));
  return {Vec2(axes[0]) * scale, Vec2(axes[1]) * scale, origin};
}

/// Where one axis of a sliced sprite is cut: its two ends, and the inner edges of its borders.
struct Cuts {
  std::array<float, 4> at, uv;
};

Cuts Cut(const Sprite& sprite, const Rect& rect, float borderScale, int axis) {
  const Vec2 border(sprite.Border()[axis], sprite.Border()[axis + 2]);
  const float from = rect.min[axis], to = rect.max[axis];
  // Borders that do not fit shrink together: borders of 1 and 1 on a rect from 0 to 1 give a `fit`
  // of 0.5 and cuts at 0, 0.5, 0.5 and 1, with an empty middle. The texture insets ignore `fit`,
  // so borders are squeezed, not cropped. `Sign` turns the insets round for a backward rect.
  const float fit = Clamp01(std::abs(to - from) / ((border.x + border.y) * borderScale));
  const Vec2 inset = border * borderScale * fit * Sign(to - from);
  const float uvFrom = sprite.Uv().min[axis], uvTo = sprite.Uv().max[axis];
  const Vec2 uvInset = border * (uvTo - uvFrom) / sprite.Size()[axis];
  return {{from, from + inset.x, to - inset.y, to}, {uvFrom, uvFrom + uvInset.x, uvTo - uvInset.y, uvTo}};
}

/// Judges by the first three corners.
bool IsShrunk(const Texture* texture, std::span<const DrawList::Corner> corners) {
  if (!texture || texture->GetKind() == Texture::Kind::Alpha || corners.size() < 3) return false;
  // Both areas are of the parallelogram on the same two edges, so their ratio is texels per pixel.
  // At a scale of 1, 100 by 100 texels on 40 by 40 pixels count as shrunk, for 10000 exceeds 5.76
  // * 1600 = 9216; on 50 by 50 they do not.
  const auto area = [&](Vec2 DrawList::Corner::* at) {
    return std::abs(glm::determinant(glm::mat2(corners[1].*at - corners[0].*at, corners[2].*at - corners[0].*at)));
  };
  const Vec2 pixels = Vec2(texture->Size()) * texture->Scale();
  const float texels = area(&DrawList::Corner::uv) * pixels.x * pixels.y;
  return texels > kMostTexelsPerPixel * area(&DrawList::Corner::position);
}

// `square` takes the unit square to the mask's place in pixels, so its inverse tells where a pixel
// falls within the mask, from 0 to 1 on each axis. The mask's sprite must not be empty.
Fill::Mask MaskOf(const AlphaMask& mask, const Affine& worldToPixels) {
  const Rect bounds = mask.sprite.Bounds(), uv = mask.sprite.Uv();
  const Affine square = Combine(Combine(worldToPixels, Flatten(mask.node().WorldMatrix())),
                                {Vec2(bounds.Width(), 0), Vec2(0, bounds.Height()), bounds.min});
  return {mask.sprite.GetTexture().get(), Affine(glm::inverse(glm::mat3(square))), Vec4(uv.min, uv.max)};
}

}  // namespace

Painter::Painter(DrawList& list, const Camera& camera) : list(list), worldToPixels(WorldToPixels(camera)) {}

void Painter::Begin(const Renderer& renderer) {
  toPixels = nodeToPixels = Combine(worldToPixels, Flatten(renderer.node().WorldMatrix()));
  visible = {Vec2(0), list.size};
  fill = {};
  tint = {};
  additive = false;
  cover = nullptr;
}

void Painter::Paint(const Renderer& renderer) {
  Begin(renderer);
  if (renderer.maskInteraction == MaskInteraction::VisibleInsideMask) fill.stencil = Fill::Stencil::Inside;
  if (renderer.maskInteraction == MaskInteraction::VisibleOutsideMask) fill.stencil = Fill::Stencil::Outside;
  // The material comes before the canvas because `Apply` overwrites the tint: a material alpha of
  // 0.5 and a canvas alpha of 0.5 give 0.25. The other way round, the canvas's fade would be lost.
  if (renderer.material) Apply(*renderer.material);
  if (const auto& place = renderer.onCanvas) {
    tint.a *= place->alpha;
    if (place->clip) Clip(*place->clip, place->softness);
  }
  if (tint.a > 0) Guarded(&renderer, [&] { renderer.Draw(*this); });
}

void Painter::Mark(const SpriteMask& mask) {
  Begin(mask);
  fill.stencil = Fill::Stencil::Mark;
  fill.cutoff = mask.alphaCutoff;
  mask.Draw(*this);
}

void Painter::ClearMarks() { list.batches.push_back({.fill = {.stencil = Fill::Stencil::Clear}}); }

void Painter::Apply(const Material& material) {
  using enum Material::Shader;
  tint = material.color;
  cover = material.texture.get();
  additive = material.shader == Additive;
  if (material.shader == Grey) fill.effect = Fill::Effect::Grey;
  if (material.shader == Blur) fill.blur = Vec2(material.GetFloat("BlurX"), material.GetFloat("BlurY")) * kPercent;
  if (material.shader == Wave) {
    fill.effect = Fill::Effect::Wave;
    fill.parameters = {Repeat(material.GetFloat("_Speed") * Time::Now(), kTau),
                       material.GetFloat("_Frequency") * kWaveRadiansPerHeight,
                       material.GetFloat("_Amplitude") * kWaveReach};
  }
  const AlphaMask* mask = material.mask.Get();
  if (mask && mask->IsActiveAndEnabled() && mask->sprite) fill.mask = MaskOf(*mask, worldToPixels);
}

void Painter::Clip(const Rect& world, Vec2 softness) {
  const Vec2 a = worldToPixels * Vec3(world.min, 1), b = worldToPixels * Vec3(world.max, 1);
  // Sorting the corners below would give a backward rect a real area, so it is caught here along
  // with an empty one. The zero alpha makes `Paint` skip the draw.
  if (world.Width() <= 0 || world.Height() <= 0) tint.a = 0;
  fill.clip = Vec4(glm::min(a, b), glm::max(a, b));
  fill.clipSoftness = softness * glm::length(worldToPixels[0]);
  visible = {glm::max(visible.min, glm::min(a, b)), glm::min(visible.max, glm::max(a, b))};
}

// Starts from the node's own transform, so a second call replaces the first, and a call after
// `UseWorldSpace` returns to the node's frame.
void Painter::SetTransform(const Affine& local) { toPixels = Combine(nodeToPixels, local); }

void Painter::UseWorldSpace() { toPixels = worldToPixels; }

void Painter::SetDistanceField(const DistanceField& field) {
  const Color outline = field.outlineColor * tint.WithAlpha(1);
  fill.effect = Fill::Effect::DistanceField;
  fill.parameters = {field.dilate, field.outlineWidth, field.softness};
  fill.outline = Vec4(outline.r, outline.g, outline.b, 1) * outline.a;
}

// Gives the colour multiplied by its alpha, rounded to bytes. White at alpha 0.5 becomes 128 in
// all four channels; when additive, alpha becomes 0 and the colour stays, which under
// premultiplied blending adds light without hiding what is behind.
Rgba Painter::Shade(Color color) const {
  const auto unit = [](Color c) { return glm::clamp(Vec4(c.r, c.g, c.b, c.a), 0.f, 1.f); };
  const Vec4 straight = unit(color) * unit(tint);
  return Rgba(Vec4(Vec3(straight), additive ? 0 : 1) * (straight.a * 255) + 0.5f);
}

void Painter::Draw(const Sprite& sprite, Color color) {
  if (sprite) Quad(sprite.GetTexture().get(), sprite.Bounds(), sprite.Uv(), color);
}

void Painter::Stretch(const Sprite& sprite, const Rect& rect, Color color, float borderScale) {
  if (!sprite) return;
  const Texture* texture = sprite.GetTexture().get();
  if (cover || sprite.Border() == Vec4(0)) return Quad(texture, rect, sprite.Uv(), color);

  const Cuts across = Cut(sprite, rect, borderScale, 0), up = Cut(sprite, rect, borderScale, 1);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      if (across.at[x] == across.at[x + 1] || up.at[y] == up.at[y + 1]) continue;
      Quad(texture, {{across.at[x], up.at[y]}, {across.at[x + 1], up.at[y + 1]}},
           {{across.uv[x], up.uv[y]}, {across.uv[x + 1], up.uv[y + 1]}}, color);
    }
  }
}

void Painter::Quad(const Texture* texture, const Rect& rect, const Rect& ownUv, Color color) {
  const Rect& uv = cover ? kWholeTexture : ownUv;
  const Rgba shade = Shade(color);
  const size_t first = list.corners.size();
  const auto add = [&](const Vec2 Rect::* x, const Vec2 Rect::* y) {
    list.corners.push_back({toPixels * Vec3((rect.*x).x, (rect.*y).y, 1), {(uv.*x).x, (uv.*y).y}, shade});
  };
  add(&Rect::min, &Rect::min);
  add(&Rect::max, &Rect::min);
  add(&Rect::max, &Rect::max);
  add(&Rect::min, &Rect::max);
  Commit(texture, first, kQuadIndices);
}

void Painter::Quad(const Texture* texture, const std::array<Vertex, 4>& corners) {
  Triangles(texture, corners, kQuadIndices);
}

void Painter::Triangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices) {
  for (const int index : indices) {
    // The cast turns a negative index into a huge one, so one test catches both ends.
    if (static_cast<size_t>(index) >= vertices.size()) FaultIndex(index, vertices.size());
  }
  const size_t first = list.corners.size();
  for (const Vertex& vertex : vertices) {
    list.corners.push_back({toPixels * Vec3(vertex.position, 1), vertex.uv, Shade(vertex.color)});
  }
  Commit(texture, first, indices.first(indices.size() / 3 * 3));
}

void Painter::Commit(const Texture* texture, size_t first, std::span<const int> indices) {
  Rect box{Vec2(INFINITY), Vec2(-INFINITY)};
  bool shows = false;
  const std::span corners = std::span(list.corners).subspan(first);
  for (const DrawList::Corner& corner : corners) {
    box = {glm::min(box.min, corner.position), glm::max(box.max, corner.position)};
    shows |= corner.color != Rgba(0);
  }
  fill.texture = cover ? cover : texture;
  fill.stamp = fill.texture ? fill.texture->Stamp() : 0;
  const bool shrunk = IsShrunk(fill.texture, corners);
  const bool nothingToBlur = !fill.texture && fill.blur != Vec2(0);
  // The callers have already appended the corners, so dropping the shape means cutting the list
  // back to `first`. No index refers to them yet.
  if (!shows || nothingToBlur || !box.Overlaps(visible)) return list.corners.resize(first);

  // The filter goes with the corners, so sprites drawn small and large share a batch.
  for (DrawList::Corner& corner : corners) corner.shrunk = shrunk;
  // Copying the last batch's flag keeps `shrunk` out of the comparison, so a difference in it
  // alone does not split a batch. A new batch starts without it and is flagged once one of its
  // shapes is shrunk.
  fill.shrunk = !list.batches.empty() && list.batches.back().fill.shrunk;
  if (list.batches.empty() || list.batches.back().fill != fill) {
    fill.shrunk = false;
    list.batches.push_back({.fill = fill, .first = static_cast<uint32_t>(list.indices.size())});
  }
  list.batches.back().fill.shrunk |= shrunk;
  // The indices count from the shape's own corners: with `first` at 40, a quad's 0, 1, 2, 0, 2, 3
  // become 40, 41, 42, 40, 42, 43.
  for (const int index : indices) list.indices.push_back(first + index);
  list.batches.back().count += indices.size();
}

}  // namespace platform
