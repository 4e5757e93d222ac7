// Point casts and contacts.
#pragma once

#include "platform/physics/collider.h"

namespace platform {

/// What a point cast found; false when it found nothing.
struct Hit {
  Ref<Node> node;
  Ref<Collider> collider;
  Vec2 point{0};

  explicit operator bool() const { return bool(collider); }
};

/// Inherit this beside `Component` to hear what the node's colliders meet: enter in the first tick of an overlap, stay
/// in each later one, then exit. A contact whose collider is switched off is dropped without an exit.
class ContactListener {
 public:
  /// One of the two colliders is a trigger.
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  /// Neither is, and one of the two nodes has a `Body`.
  virtual void OnCollisionEnter(Collider& /*other*/) {}
  virtual void OnCollisionStay(Collider& /*other*/) {}
  virtual void OnCollisionExit(Collider& /*other*/) {}

 protected:
  ~ContactListener() = default;
};

/// Inherit this beside `Component` to hear the pointer on the node's collider, when that is the one a point cast finds.
/// A finger enters before it goes down and exits after it goes up; up goes to where down went.
class TouchListener {
 public:
  virtual void OnTouchEnter() {}
  virtual void OnTouchDown() {}
  virtual void OnTouchUp() {}
  virtual void OnTouchExit() {}

 protected:
  ~TouchListener() = default;
};

class Physics {
 public:
  static constexpr uint32_t kAllLayers = ~0u;

  /// The collider at a world point with the lowest world z; of equals, the first in the hierarchy. Triggers count.
  /// Bit n of `layerMask` admits the nodes of layer n.
  static Hit PointCast(Vec2 worldPoint, uint32_t layerMask = kAllLayers);

  /// Point casts pass through this one branch of the scene; empty for none.
  static void SetUntouchable(Ref<Node> branch);
  static bool IsUntouchable(const Node& node);

  /// For the loop.
  static void ReportContacts();
  static void ReportTouches();

 private:
  friend class Collider;
  static void Add(Collider& collider);
  static void Remove(Collider& collider);
};

}  // namespace platform
