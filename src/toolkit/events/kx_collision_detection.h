#pragma once

#include "game.h"
#include "platform/physics/physics.h"

namespace platform {
class SpriteRenderer;
struct AnimationClip;
}  // namespace platform

namespace toolkit {

struct CollisionEvent {
  static void Describe(Type<CollisionEvent>& type);

  List<std::string> specificObjects;  // the partners that may fire it; empty for any
  float delayTime = 0;
  Event<> collisionEvent;
};

/// Turns the contacts of its node into events, by the partner's name.
class KxCollisionDetection final : public Component, public ContactListener {
 public:
  static void Describe(Type<KxCollisionDetection>& type);

  void OnTriggerEnter(Collider& other) override { Enter(other.node().name); }
  void OnTriggerStay(Collider& other) override { Stay(other.node().name); }
  void OnTriggerExit(Collider& other) override { Exit(other.node().name, /*mustBeLockedPartner=*/true); }
  void OnCollisionEnter(Collider& other) override { Enter(other.node().name); }
  void OnCollisionStay(Collider& other) override { Stay(other.node().name); }
  void OnCollisionExit(Collider& other) override { Exit(other.node().name, /*mustBeLockedPartner=*/false); }

  void RigidBodyToStatic(Ref<Body> body) { body->bodyType = BodyType::Static; }
  void RigidBodyToDynamic(Ref<Body> body) { body->bodyType = BodyType::Dynamic; }
  void SetColorTestRED(Ref<SpriteRenderer> sprite);
  void SetColorTestGreen(Ref<SpriteRenderer> sprite);
  void PlayAnimation(Shared<AnimationClip> clip);

 private:
  bool Counts(const std::string& partner) const { return partner == onColideWith && !singleCollision; }
  void Enter(const std::string& partner);
  void Stay(const std::string& partner);
  void Exit(const std::string& partner, bool mustBeLockedPartner);
  void Run(const List<CollisionEvent>& events, const std::string& partner);

  bool specificInteractions = false;  // locks on to one partner from its enter to its exit
  std::string currentlyInteractingWith;
  std::string onColideWith;      // the only partner whose enter and exit count
  bool singleCollision = false;  // no enter or exit counts
  List<CollisionEvent> collisionEnterEvents, collisionStayEvents, collisionExitEvents;
};

}  // namespace toolkit
