/*
 * Shows a camera's texture on a quad and translates points between the world and that picture.
 * `Cast` goes from the world to the picture and `WorldPointOf` goes back; both look through the
 * enabled renderers. On waking, a surface may give its camera a texture and its canvas a map for
 * touches.
 */
#include "platform/ui/surface.h"

#include "platform/graphics/camera.h"
#include "platform/graphics/painter.h"
#include "platform/ui/canvas.h"

namespace platform {

REGISTER(Surface) {
  type.Base<Renderer>();
  FIELDS(source, resolution, size, color, touchedCanvas);
  type.Require("a surface needs a size and a resolution", [](const Surface& surface) {
    return std::min({surface.size.x, surface.size.y, surface.resolution.x, surface.resolution.y}) > 0;
  });
}

void Surface::Awake() {
  // A texture that the camera already has is kept, so surfaces can share one camera.
  if (source && !source->targetTexture) source->targetTexture = Texture::Target(resolution);
  if (!touchedCanvas) return;
  touchedCanvas->mapPointer = [self = Ref(this)](Vec2 screenPoint) -> std::optional<Vec2> {
    const auto hit = Cast(Camera::Main()->ScreenToWorld(screenPoint));
    // A nearer surface at that point takes the touch, even if it has no canvas.
    if (!hit || hit->surface != self) return std::nullopt;
    return hit->uv * self->resolution;
  };
}

void Surface::Draw(Painter& painter) const {
  if (!source || !source->targetTexture) return;
  painter.Quad(source->targetTexture.get(), Rect::Centered(Vec2(0), size), kWholeTexture, color);
}

std::optional<Surface::Hit> Surface::Cast(Vec2 worldPoint, int ignoredLayer) {
  std::optional<Hit> nearest;
  Enabled().ForEach([&](Renderer& renderer) {
    const Node& quad = renderer.node();
    auto* surface = dynamic_cast<Surface*>(&renderer);
    if (!surface || quad.layer == ignoredLayer) return;
    // Taken as the camera sees it, which also holds for a page that is turning.
    const glm::mat2 axes(quad.WorldMatrix());
    // A quad seen edge-on covers no area, and its matrix has no inverse.
    if (glm::determinant(axes) == 0) return;
    // The quad is centred on its node, so the node's own position gives 0.5, 0.5.
    const Vec2 uv = glm::inverse(axes) * (worldPoint - Vec2(quad.Position())) / surface->size + 0.5f;
    if (!Rect{Vec2(0), Vec2(1)}.Contains(uv)) return;
    // A smaller z is nearer.
    if (!nearest || quad.Position().z < nearest->surface->node().Position().z) nearest = Hit{surface, uv};
  });
  return nearest;
}

std::optional<Vec3> Surface::WorldPointOf(const Camera& camera, Vec2 uv) {
  std::optional<Vec3> point;
  Enabled().ForEach([&](Renderer& renderer) {
    const auto* surface = dynamic_cast<Surface*>(&renderer);
    // If several surfaces show this camera, the last one visited gives the point.
    if (surface && surface->source == &camera) point = surface->node().ToWorld({(uv - 0.5f) * surface->size, 0});
  });
  return point;
}

}  // namespace platform
