// The interface's canvases, and the groups and masks that act on a whole branch of one.
#pragma once

#include "platform/graphics/renderer.h"
#include "platform/ui/ui_rect.h"

namespace platform {

/// The top of an interface. It fills its camera's view, `referenceWidth` pixels wide whatever the screen, and stands in
/// the world, so that positions on it compare with the room's. Every renderer below it is drawn in hierarchy order.
/// A canvas inside another one only gives its branch a sorting of its own.
class Canvas final : public Component {
 public:
  static void Describe(Type<Canvas>& type);

  /// Empty for the main camera.
  Ref<Camera> camera;
  SortingLayer sortingLayer = SortingLayer::UI;
  int sortingOrder = 0;
  float referenceWidth = 2688;
  /// When set, the canvas is this many pixels high instead, and so keeps in step with things in the room.
  float referenceHeight = 0;
  /// How far in front of the camera it stands.
  float planeDistance = 1;
  /// For a canvas that is drawn to a texture: turns a point of the screen into a pixel of that texture, or into nothing
  /// when the point misses it. Such a canvas takes no touches without one.
  std::function<std::optional<Vec2>(Vec2 screenPoint)> mapPointer;

  /// The outermost canvas that this is in, or itself.
  Canvas& Root();
  /// The camera that draws it, if there is one.
  Ref<Camera> ViewCamera();
  /// Puts a root canvas in front of its camera, at the size of the view.
  void FitToCamera();
  /// The part of a root canvas that no notch or rounded corner hides, in its own frame.
  Rect SafeRect();

  /// The enabled canvases, the front-most first.
  static List<Ref<Canvas>> FrontToBack();

 private:
  void OnEnable() override;
  void OnDisable() override;
};

/// Fades a branch and decides whether it takes touches.
class CanvasGroup final : public Component {
 public:
  static void Describe(Type<CanvasGroup>& type);

  float alpha = 1;
  /// When false, the branch still swallows touches, but its controls do not answer.
  bool interactable = true;
  /// When false, touches pass through the branch.
  bool blocksTouches = true;
};

/// Hides, and keeps touches from, whatever is below it and outside its rectangle.
class Mask final : public Component {
 public:
  static void Describe(Type<Mask>& type);

  /// Over how many canvas pixels the sides, and the top and bottom, fade out.
  Vec2 softness{0};
  /// The opacity of what it lets through.
  float alpha = 1;
};

/// Keeps its rectangle on the part of the screen that no notch hides. Its parent must fill the canvas.
class SafeArea final : public Component {
 public:
  static void Describe(Type<SafeArea>& type);

 private:
  void OnEnable() override { LateUpdate(); }
  void LateUpdate() override;
};

/// False when a canvas group on or above the node is not interactable, as in a dialog that is closing.
bool GroupsAllowInput(const Node& node);

/// Fits and lays out every canvas now. The loop does so after `LateUpdate`.
void RebuildCanvases();
/// For the loop, last in a tick: the renderers on canvases are to be given their order, opacity and clipping again.
void CanvasesChanged();
/// Gives the renderers on canvases their order, opacity and clipping, if a tick has passed since the last time. Only
/// drawing reads them, so a tick that draws nothing leaves them be.
void SortCanvases();

}  // namespace platform
