// What a `Renderer` draws with. Places are in its node's frame; its material, masks and canvas are already in force.
#pragma once

#include "platform/graphics/draw_list.h"
#include "platform/graphics/sprite.h"

namespace platform {

class Camera;
class Renderer;
class SpriteMask;
struct Material;

struct Vertex {
  Vec2 position;
  Vec2 uv;
  Color color;
};

/// How to read a one-byte texture as a shape whose edge lies at 0.5, with greater values inside.
/// Widths are in the same measure: 0.5 is the field's whole reach. A shadow is the same quads drawn first, shifted.
struct DistanceField {
  float dilate = 0;
  float outlineWidth = 0;
  Color outlineColor = Color::Black();
  float softness = 0;
};

class Painter {
 public:
  /// Draws a sprite at its own size, with its pivot on the origin. An empty sprite draws nothing.
  void Draw(const Sprite& sprite, Color color = {});
  /// Fills `rect` with a sprite, keeping its border, times `borderScale`, unstretched. A backward axis mirrors it.
  void Stretch(const Sprite& sprite, const Rect& rect, Color color = {}, float borderScale = 1);

  // With no texture these draw plain colour. The texture must outlive the call of `Renderer::Draw`.

  /// `uv.min` goes with `rect.min`, and `uv.max` with `rect.max`.
  void Quad(const Texture* texture, const Rect& rect, const Rect& uv = kWholeTexture, Color color = {});
  /// The corners go round the quad.
  void Quad(const Texture* texture, const std::array<Vertex, 4>& corners);
  /// Three indices to a triangle.
  void Triangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices);

  // These hold for the rest of the renderer's `Draw`.

  /// Places what follows within the node's frame: the columns are the x axis, the y axis and the origin.
  void SetTransform(const glm::mat3x2& local);
  void UseWorldSpace();
  void SetDistanceField(const DistanceField& field);
  void SetAdditive(bool on) { additive = on; }

  // For the walk over the scene.

  Painter(DrawList& list, const Camera& camera);
  void Paint(const Renderer& renderer);
  /// Adds a mask to those that the next renderers are cut by.
  void Mark(const SpriteMask& mask);
  void ClearMarks();

 private:
  void Begin(const Renderer& renderer);
  void Apply(const Material& material);
  void Clip(const Rect& world, Vec2 softness);
  Rgba Shade(Color color) const;
  /// Keeps the corners from `first` on as triangles, or drops them when none of it would be seen.
  void Commit(const Texture* texture, size_t first, std::span<const int> indices);

  DrawList& list;
  glm::mat3x2 worldToPixels, nodeToPixels, toPixels;
  Rect visible;
  Fill fill;
  Color tint;
  bool additive = false;
  const Texture* cover = nullptr;  // the material's texture
};

}  // namespace platform
