// Nodes that find each other by id, since a level arrives piece by piece. Of two holders with one id the first wins.
#pragma once

#include "game.h"

namespace room {

/// Can be followed while it is enabled.
class FollowObjectHolder final : public Component {
 public:
  static void Describe(Type<FollowObjectHolder>& type);

  std::string followObjectId;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

/// Waits for the holder of its id, and follows it.
class FollowObject final : public Component {
 public:
  static void Describe(Type<FollowObject>& type);

  void StartFallow() { doFollow = true; }
  void StopFallow() { doFollow = false; }
  /// Stops, and takes back its first rotation and scale; it stays where it is.
  void ReturnToOriginal();

 private:
  void Start() override;
  void Update() override;
  Routine LookForObjectToFallow();

  std::string followObjectId;
  bool followOnEnable = true;
  bool followWithOffset = true;  // the distance at which it finds the holder becomes `offset`
  bool followRotation = false, followScale = false;
  bool doFollow = false;
  Vec3 offset{0};

  Ref<Node> target;
  Rotation originalRotation;
  Vec3 originalScale{1};
};

/// Takes in the nodes that ask for its id, from its start on, whether or not it is enabled.
class ParentHolder final : public Component {
 public:
  static void Describe(Type<ParentHolder>& type);

  static inline Static<List<Ref<ParentHolder>>> parentHolders;
  std::string parentId;

 private:
  void Start() override;
};

/// Waits for the holder of its id, and becomes its child.
class ParentChange final : public Component {
 public:
  static void Describe(Type<ParentChange>& type);

  void ReturnToOriginalParent();

 private:
  void Start() override;
  Routine LookForParent();

  std::string parentId;
  Vec3 localPositionInParent{0};

  Ref<Node> originalParent;
  Vec3 originalPosition{0}, originalScale{1};
  Rotation originalRotation;
};

}  // namespace room
