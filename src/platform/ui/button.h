#pragma once

#include "platform/scene/event.h"
#include "platform/ui/pointer.h"

namespace platform {

/// Makes its node's rectangle a button, which sinks under the finger and springs back.
class Button : public Component, public PointerListener {
 public:
  static void Describe(Type<Button>& type);

  /// When false it fades, and swallows touches without answering.
  bool interactable = true;
  float pressedScale = 0.92f;
  float disabledAlpha = 0.5f;
  Event<> onClick;
  /// For buttons that act while held. Every press is followed by a release.
  Event<> onPress, onRelease;

  /// False also while a canvas group above it is not interactable.
  bool IsInteractable() const;
  /// The opacity of everything on it.
  float Alpha() const { return Lerp(1.f, disabledAlpha, faded); }

  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override { Release(); }
  void OnPointerDragged() override { Release(); }
  void OnPointerClick(const PointerEvent&) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void Release();
  void ComeToRest();

  bool held = false;
  float faded = 0;
  float depth = 0, depthSpeed = 0;  // of the spring: 1 is fully pressed
  std::optional<Vec3> restScale;    // set while the spring moves the node
};

}  // namespace platform
