#pragma once

#include "game.h"
#include "platform/physics/physics.h"

namespace room {

class InteractableCollection;

/// Decides what a press, a drag, a release or a contact means for a thing in the room. Positions are screen pixels.
class InteractableObject : public Component, public ContactListener {
 public:
  static void Describe(Type<InteractableObject>& type);

  virtual void MouseDown(Vec3 mousePosition);
  /// Lets the camera creep while the finger is near an edge of the screen.
  virtual void MouseDrag(Vec3 mousePosition);
  virtual void MouseUp(Vec3 /*mousePosition*/, bool /*isClick*/) {}

  /// The name by which the level's rules know this thing.
  const std::string& GetInteractableName() const;
  void SetActive(bool active) { isActive = active; }
  void ToggleActive() { isActive = !isActive; }

  /// While false it gets no touches; contacts still arrive.
  bool isActive = true;

 protected:
  virtual void OnEnterTriggerInteractable(InteractableCollection& /*trigger*/) {}
  virtual void OnStayTriggerInteractable(InteractableCollection& /*trigger*/) {}
  virtual void OnExitTriggerInteractable(InteractableCollection& /*trigger*/) {}

  /// Moves the node in the room's plane, keeping its depth.
  void MoveTo(Vec2 worldPoint);

 private:
  void OnTriggerEnter(Collider& other) final;
  void OnTriggerStay(Collider& other) final;
  void OnTriggerExit(Collider& other) final;
};

}  // namespace room
