#pragma once

#include "platform/graphics/texture.h"
#include "platform/scene/active_list.h"
#include "platform/scene/type.h"

namespace platform {

/// An orthographic view of the scene, centred on its node and turning with it.
/// Screen points are pixels from the bottom left of what it draws into; viewport points run from 0 to 1.
/// The z of either is the distance in front of the camera.
class Camera final : public Component {
 public:
  static void Describe(Type<Camera>& type);

  /// The enabled camera tagged "MainCamera", or else the first one that draws to the screen; empty when there is none.
  static Ref<Camera> Main();
  static ActiveList<Camera>& Enabled();

  /// The size of the target texture, or of the screen.
  Vec2 PixelSize() const;
  float Aspect() const { return PixelSize().x / PixelSize().y; }
  /// The width and height that it sees, in world units.
  Vec2 ViewSize() const { return 2 * orthographicSize * Vec2(Aspect(), 1); }
  bool Sees(int nodeLayer) const { return !layers || layers->Contains(nodeLayer); }

  Vec3 ViewportToWorld(Vec3 point) const;
  Vec3 WorldToViewport(Vec3 point) const;
  Vec3 ScreenToWorld(Vec3 point) const { return ViewportToWorld(ScreenToViewport(point)); }
  Vec3 ScreenToWorld(Vec2 point) const { return ScreenToWorld(Vec3(point, 0)); }
  Vec3 WorldToScreen(Vec3 point) const { return WorldToViewport(point) * Vec3(PixelSize(), 1); }
  Vec3 ScreenToViewport(Vec3 point) const { return point / Vec3(PixelSize(), 1); }

  /// Half the height that it sees.
  float orthographicSize = 5;
  /// Cameras of greater depth draw later.
  float depth = 0;
  /// Whether it starts from `background`, or draws over the cameras before it.
  bool clears = true;
  Color background = Color::Black();
  /// The node layers that it draws; all when absent.
  std::optional<List<int>> layers;
  /// A `Texture::Target` to draw into in place of the screen. It is drawn only while something shows it.
  TexturePtr targetTexture;
  /// Keeps it off the screen while it has no `targetTexture` yet.
  bool textureOnly = false;

 private:
  void OnEnable() override { Enabled().Add(*this); }
  void OnDisable() override { Enabled().Remove(*this); }
};

}  // namespace platform
