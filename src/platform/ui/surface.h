#pragma once

#include "platform/graphics/renderer.h"
#include "platform/graphics/texture.h"

namespace platform {

class Canvas;

/// A quad in the world that shows what a camera draws, such as a canvas on the page of a book.
class Surface final : public Renderer {
 public:
  struct Hit {
    Ref<Surface> surface;
    Vec2 uv;  // from (0, 0) at the bottom left to (1, 1) at the top right
  };

  static void Describe(Type<Surface>& type);
  void Draw(Painter& painter) const override;

  /// The nearest enabled surface that covers a point of the world, on any node layer but `ignoredLayer`.
  static std::optional<Hit> Cast(Vec2 worldPoint, int ignoredLayer = -1);
  /// The other way round: where that point of a camera's picture is shown, if an enabled surface shows it.
  static std::optional<Vec3> WorldPointOf(const Camera& camera, Vec2 uv);

  /// It is given a texture of `resolution` pixels to draw into. Without one the surface only answers casts.
  Ref<Camera> source;
  Vec2 resolution{1024};
  Vec2 size{1};
  Color color;
  /// Hands touches, as the main camera sees them, to this canvas of the source camera.
  Ref<Canvas> touchedCanvas;

 private:
  void Awake() override;
};

}  // namespace platform
