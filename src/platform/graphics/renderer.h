// What can be drawn, and in which order: by sorting layer, then sorting order, then from far to near, then by creation.
#pragma once

#include "platform/graphics/material.h"
#include "platform/scene/active_list.h"

namespace platform {

class Camera;
class Painter;

/// From back to front.
enum class SortingLayer { Default, ZoomZone0, ZoomZone1, ZoomZone2, ZoomZone3, ZoomZone4, UI, Overlay };

/// The layer of the close-up view at `position` of the stack. One beyond the layers there are is a fault.
SortingLayer ZoomZoneLayer(int position);

/// How a renderer is cut by the `SpriteMask`s that reach it.
enum class MaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

/// The base of every component that draws. It is drawn while it is enabled, and holds the textures that it shows then.
/// A subclass that overrides `OnEnable` or `OnDisable` must call these.
class Renderer : public Component {
 public:
  /// What a canvas decides for the renderers below it, in place of their own sorting.
  struct CanvasPlace {
    Ref<Camera> camera;  // the only one that draws it; empty: any that sees the node's layer
    SortingLayer layer = SortingLayer::UI;
    int order = 0;
    int sequence = 0;  // among all canvas renderers of that layer and order, which come after the others
    float alpha = 1;
    std::optional<Rect> clip;  // in the world
    Vec2 softness;             // the world distance over which it fades towards the edges of `clip`
  };

  static void Describe(Type<Renderer>& type);
  static ActiveList<Renderer>& Enabled();

  /// Describes the picture. It is called only when a frame is shown, so it must change nothing that play depends on.
  virtual void Draw(Painter& painter) const = 0;
  /// Has every enabled renderer hold what it would draw now, and let go of what it held before: a picture given to it
  /// while enabled is otherwise not held. For the sweep that lets go of everything unheld.
  static void HoldWhatIsShown();

  SortingLayer sortingLayer = SortingLayer::Default;
  int sortingOrder = 0;
  MaskInteraction maskInteraction = MaskInteraction::None;
  /// Empty: plain.
  Shared<Material> material;
  std::optional<CanvasPlace> onCanvas;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  /// Joins or leaves the list of those that are drawn. A renderer that is not drawn itself keeps a list of its own.
  virtual void Enlist(bool enabled);
  /// Adds the textures that it would draw now, so that they are ready to be drawn. Subclasses add theirs to these.
  virtual void CollectTextures(std::vector<TexturePtr>& textures) const;

 private:
  void HoldTextures();
  void ReleaseTextures();

  std::vector<TexturePtr> held;
};

/// Sorts the renderers on and below its node among themselves, and draws them together at its own place in the order.
class SortingGroup final : public Component {
 public:
  static void Describe(Type<SortingGroup>& type);
  static ActiveList<SortingGroup>& Enabled();

  SortingLayer sortingLayer = SortingLayer::Default;
  int sortingOrder = 0;

 private:
  void OnEnable() override { Enabled().Add(*this); }
  void OnDisable() override { Enabled().Remove(*this); }
};

}  // namespace platform
