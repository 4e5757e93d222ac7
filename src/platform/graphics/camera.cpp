/*
 * Keeps the enabled cameras in a list, picks the main one from it, and converts points between the
 * world and the viewport. The two conversions undo each other.
 */
#include "platform/graphics/camera.h"

#include "platform/core/static.h"
#include "platform/graphics/screen.h"

namespace platform {

REGISTER(Camera) {
  FIELDS(orthographicSize, depth, clears, background, layers, textureOnly);
  type.Require("orthographicSize must be above 0", [](const Camera& camera) { return camera.orthographicSize > 0; });
}

ActiveList<Camera>& Camera::Enabled() {
  static Static<ActiveList<Camera>> cameras;
  return *cameras;
}

Ref<Camera> Camera::Main() {
  Camera* tagged = nullptr;
  Camera* first = nullptr;
  Enabled().ForEach([&](Camera& camera) {
    // The tag wins even for a camera that draws into a texture; only the fallback has to draw to
    // the screen.
    if (!tagged && camera.node().tag == "MainCamera") tagged = &camera;
    if (!first && !camera.targetTexture && !camera.textureOnly) first = &camera;
  });
  return tagged ? tagged : first;
}

Vec2 Camera::PixelSize() const { return targetTexture ? Vec2(targetTexture->Size()) : Screen::Size(); }

Vec3 Camera::ViewportToWorld(Vec3 point) const {
  // Viewport 0.5 is the centre. With size 5 and aspect 2 the view is 20 by 10, so (1, 0.5) lies 10
  // units to the camera's right.
  return node().Position() + node().WorldRotation() * Vec3((Vec2(point) - 0.5f) * ViewSize(), point.z);
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
  // A vector on the left of a matrix is multiplied by its transpose, which for a rotation is the
  // inverse, so this turns world axes into the camera's.
  const Vec3 ahead = (point - node().Position()) * node().WorldRotation().Matrix();
  return Vec3(Vec2(ahead) / ViewSize() + 0.5f, ahead.z);
}

}  // namespace platform
