#pragma once

#include "room/reactions/reaction_event.h"

namespace room {

/// Plays effects when their reaction id is broadcast, even while its node is inactive. The effects run side by side on
/// the `ReactionController`, so they outlast this.
class ReactionObject final : public Component {
 public:
  static void Describe(Type<ReactionObject>& type);

  /// Subscribes every reaction object at and below `root`, inactive ones too.
  static void InitializeAllBelow(const Node& root);
  /// Subscribes to the broadcast, once.
  void InitializeListeners();
  void RemoveListeners();

  /// Starts the effects that answer this broadcast.
  void PlayHint(const std::string& reactionId, CompletionType completionType);
  /// How long the effects of that id keep the room busy, plus a second.
  float CalculateDelay(const std::string& reactionId) const;
  bool HasReactionWithID(const std::string& id) const;
  /// Cancels the skeletal effects that still wait for their delay or their sound.
  void StopAllSpineCoroutines();

  List<ReactionEvent> reactionEvents;

 private:
  void Play(const ReactionEvent& effect);
  void PlaySpineAnimation(const ReactionEvent& effect);
  /// Static, since `owner` may be gone before the delay is over.
  static Routine PlaySkeleton(Ref<ReactionObject> owner, ReactionEvent effect, Ref<toolkit::KxSkeletonPlayer> skeleton,
                              List<RoutineHandle> overridden);
  Ref<toolkit::KxSkeletonPlayer> SkeletonOf(const ReactionEvent& effect) const;
  float Duration(const ReactionEvent& effect) const;

  bool hasListeners = false;
  List<RoutineHandle> spineAnimCoroutines, spineSounds;  // those that wait for their delay, and for their sound
};

/// Subscribes the reaction objects at and below its node, for those that are no part of a level.
class AddReactionObjectListener final : public Component {
 public:
  static void Describe(Type<AddReactionObjectListener>& type);

 private:
  void Start() override { ReactionObject::InitializeAllBelow(node()); }
};

}  // namespace room
