// What gives a backdrop depth: things that move and scale against the camera at a rate of their own.
#pragma once

#include "room/interactables/interactable_object.h"

namespace platform {
class Camera;
class Slider;
class Text;
}  // namespace platform

namespace room {

/// Gives its node's camera the zoom of another.
class OrtoFollowCamera final : public Component {
 public:
  static void Describe(Type<OrtoFollowCamera>& type);

 private:
  void Update() override;

  Ref<Camera> cameraToFollow;
};

/// A layer around the origin that follows the main camera by a share: 0 stays with the world, 1 with the camera.
class ParallaxLayer final : public Component {
 public:
  static void Describe(Type<ParallaxLayer>& type);

 private:
  void Start() override;
  void LateUpdate() override;

  float xParallax = 0.2f, yParallax = 0.2f, sizeParallax = 0.2f;

  Ref<Camera> camera;
  float referenceSize = 6.2f;  // the zoom at which it has its own size
};

/// Moves sideways by a share of each move of the camera.
class ParallaxMove final : public Component {
 public:
  static void Describe(Type<ParallaxMove>& type);

  float speedCoefficient = 0;

 private:
  void Start() override { lastX = cameraTransform->Position().x; }
  void Update() override;

  Ref<Node> cameraTransform;
  float lastX = 0;
};

/// A surface that, dragged, pans a camera sideways between two limits.
class ParallaxCameraObject final : public InteractableObject {
 public:
  static void Describe(Type<ParallaxCameraObject>& type);

  void MouseDown(Vec3 mousePosition) override;
  void MouseDrag(Vec3 mousePosition) override;

 private:
  Ref<Node> cameraTransform;
  float limitLeft = 0, limitRight = 0;

  Vec3 mouseStartPosition{0}, objectStartPosition{0};
};

/// A designer's panel: a slider and a label for the speed of each layer.
class ParallaxEditor final : public Component {
 public:
  static void Describe(Type<ParallaxEditor>& type);

  /// Puts the camera and the layers back where they started.
  void ResetPositions();

 private:
  void Start() override;
  void ChangeValue(int layer, float speed);

  List<Ref<Text>> texts;
  List<Ref<ParallaxMove>> parallaxMove;
  List<Ref<Slider>> sliders;
  List<Ref<Node>> layers;
  Ref<Node> cameraTrans;

  List<Vec3> layerPositions;
  Vec3 cameraPosition{0};
};

}  // namespace room
