/*
 * Moves and scales things against a camera. ParallaxLayer works out its place and scale afresh
 * from the main camera, while ParallaxMove adds a share of the camera's latest sideways step to
 * wherever its node stands, so a changed coefficient affects later steps only. ParallaxEditor sets
 * that coefficient from sliders, and ParallaxCameraObject pans a camera by dragging.
 */
#include "room/camera/parallax.h"

#include "platform/graphics/camera.h"
#include "platform/text/text.h"
#include "platform/ui/slider.h"
#include "room/interactables/interaction_controller.h"

namespace room {
namespace {

constexpr int kTunableLayers = 6;

Vec3 StillWorldPoint(Vec3 screenPosition) {
  return InteractionController::instance->staticCamera->ScreenToWorld(screenPosition);
}

}  // namespace

REGISTER(OrtoFollowCamera) { FIELDS(cameraToFollow); }

void OrtoFollowCamera::Update() { Get<Camera>()->orthographicSize = cameraToFollow->orthographicSize; }

REGISTER(ParallaxLayer) { FIELDS(xParallax, yParallax, sizeParallax); }

void ParallaxLayer::Start() {
  camera = Camera::Main();
  // Replaces the default, so that the layer has scale 1 at the zoom the camera starts with.
  referenceSize = camera->orthographicSize;
}

void ParallaxLayer::LateUpdate() {
  const float scale = 1 + sizeParallax * (camera->orthographicSize / referenceSize - 1);
  // The 1 - scale term makes the layer scale about the view's centre. With all shares 0.2 and the
  // zoom halved, scale is 0.9 and share 0.28: a camera at 10 puts the layer at 2.8, and (10 - 2.8)
  // / 0.9 = 8 is the same layer point as at full scale, 10 - 2.
  const Vec2 share = 1 - scale + Vec2(xParallax, yParallax) * scale;
  node().SetLocalScale({scale, scale, node().LocalScale().z});
  node().SetPosition({Vec2(camera->node().Position()) * share, node().Position().z});
}

REGISTER(ParallaxMove) { FIELDS(cameraTransform, speedCoefficient); }

void ParallaxMove::Update() {
  const float x = cameraTransform->Position().x;
  node().SetPosition(node().Position() + Vec3(speedCoefficient * (x - lastX), 0, 0));
  lastX = x;
}

REGISTER(ParallaxCameraObject) {
  type.Base<InteractableObject>();
  FIELDS(cameraTransform, limitLeft, limitRight);
}

void ParallaxCameraObject::MouseDown(Vec3 mousePosition) {
  mouseStartPosition = StillWorldPoint(mousePosition);
  objectStartPosition = cameraTransform->Position();
}

void ParallaxCameraObject::MouseDrag(Vec3 mousePosition) {
  InteractableObject::MouseDrag(mousePosition);
  Vec3 position = objectStartPosition;
  // The pointer must be measured by a camera that this drag does not move, or each pan would shift
  // the point it is measured from.
  position.x = Clamp(position.x - (StillWorldPoint(mousePosition).x - mouseStartPosition.x), limitLeft, limitRight);
  cameraTransform->SetPosition(position);
}

REGISTER(ParallaxEditor) {
  FIELDS(texts, parallaxMove, sliders, layers, cameraTrans);
  OPERATIONS(ResetPositions);
  type.Require("each parallaxMove needs a text, a slider and a layer", [](const ParallaxEditor& editor) {
    return std::min({editor.texts.size(), editor.sliders.size(), editor.layers.size()}) >= editor.parallaxMove.size();
  });
}

void ParallaxEditor::Start() {
  cameraPosition = cameraTrans->Position();
  for (int i = 0; i < parallaxMove.Count(); ++i) {
    ChangeValue(i, parallaxMove[i]->speedCoefficient);
    sliders[i]->SetValue(parallaxMove[i]->speedCoefficient);
    layerPositions.push_back(layers[i]->Position());
    // Subscribing after SetValue keeps the initial value from calling back. Sliders past the sixth
    // only show their speed.
    if (i < kTunableLayers) sliders[i]->onValueChanged.Add(this, [this, i](float speed) { ChangeValue(i, speed); });
  }
}

void ParallaxEditor::ChangeValue(int layer, float speed) {
  texts[layer]->text = fmt::format("{:.2f}", speed);
  parallaxMove[layer]->speedCoefficient = speed;
}

void ParallaxEditor::ResetPositions() {
  cameraTrans->SetPosition(cameraPosition);
  for (int i = 0; i < layerPositions.Count(); ++i) layers[i]->SetPosition(layerPositions[i]);
}

}  // namespace room
