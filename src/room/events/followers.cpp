/*
 * Links nodes through shared lists of holders, which a follower or a future child searches once a
 * frame until an entry has its id. The search ends at the first find: `FollowObject` then copies
 * the target's place in `Update`, while `ParentChange` moves its node under the parent once. Both
 * record their first pose in `Start`, before the search can change it, so that it can be put back.
 */
#include "room/events/followers.h"

#include "room/constants.h"

namespace room {
namespace {

// Null when no holder has the id. Destroyed entries are skipped, as a `ParentHolder` does not take
// itself out of its list.
template <class Holder>
Ref<Node> FindHolder(const List<Ref<Holder>>& holders, std::string Holder::* idField, std::string_view id) {
  const auto* found = holders.Find([&](const Ref<Holder>& holder) { return holder && (*holder).*idField == id; });
  return found ? &(*found)->node() : nullptr;
}

}  // namespace

REGISTER(FollowObjectHolder) { FIELDS(followObjectId); }

void FollowObjectHolder::OnEnable() { Constants::followObjectHolders->push_back(this); }

void FollowObjectHolder::OnDisable() { Constants::followObjectHolders->Remove(this); }

REGISTER(FollowObject) {
  FIELDS(followObjectId, followOnEnable, followWithOffset, followRotation, followScale, doFollow, offset);
  OPERATIONS(StartFallow, StopFallow, ReturnToOriginal);
}

void FollowObject::Start() {
  originalRotation = node().WorldRotation();
  originalScale = node().LocalScale();
  StartRoutine(LookForObjectToFallow());
}

Routine FollowObject::LookForObjectToFallow() {
  while (!(target = FindHolder(*Constants::followObjectHolders, &FollowObjectHolder::followObjectId, followObjectId))) {
    co_await NextFrame();
  }
  // Measured once, over whatever content gave: a node at x 5 and a target at x 2 give 3, so a
  // target that moves to 4 puts the node at 7.
  if (followWithOffset) offset = node().Position() - target->Position();
  if (followOnEnable) StartFallow();
}

void FollowObject::Update() {
  if (!target || !doFollow) return;
  node().SetPosition(target->Position() + offset);
  if (followRotation) node().SetWorldRotation(target->WorldRotation());
  if (followScale) node().SetLocalScale(target->LocalScale());
}

void FollowObject::ReturnToOriginal() {
  StopFallow();
  node().SetWorldRotation(originalRotation);
  node().SetLocalScale(originalScale);
}

REGISTER(ParentHolder) { FIELDS(parentId); }

void ParentHolder::Start() {
  // Each new holder clears out the entries of destroyed ones.
  parentHolders->RemoveIf([](const auto& holder) { return !holder; });
  parentHolders->push_back(this);
}

REGISTER(ParentChange) {
  FIELDS(parentId, localPositionInParent);
  OPERATIONS(ReturnToOriginalParent);
}

void ParentChange::Start() {
  originalParent = node().Parent();
  originalPosition = node().Position();
  originalRotation = node().WorldRotation();
  originalScale = node().LocalScale();
  StartRoutine(LookForParent());
}

Routine ParentChange::LookForParent() {
  Ref<Node> parent;
  while (!(parent = FindHolder(*ParentHolder::parentHolders, &ParentHolder::parentId, parentId))) co_await NextFrame();
  node().SetParent(parent);
  // Set after the parent, since it is measured from it.
  node().SetLocalPosition(localPositionInParent);
}

void ParentChange::ReturnToOriginalParent() {
  // The parent comes first, since the local scale was recorded under it.
  node().SetParent(originalParent);
  node().SetPosition(originalPosition);
  node().SetWorldRotation(originalRotation);
  node().SetLocalScale(originalScale);
}

}  // namespace room
