/*
 * Keeps the enabled colliders, finds the front one under a point, and tells listeners when
 * colliders start, go on or stop touching. `ReportContacts` sets the last contacts aside, gathers
 * new ones and compares the two lists by key, telling the exits first. Listeners may disable or
 * destroy colliders while they are being told, so `Remove` only marks contacts as dropped, and the
 * reporting passes over them.
 */
#include "platform/physics/physics.h"

#include "platform/core/static.h"
#include "platform/physics/listeners.h"
#include "platform/scene/active_list.h"

namespace platform {
namespace {

constexpr int kLayerCount = 32;

/// Two overlapping colliders, the older one first.
struct Contact {
  std::pair<uint64_t, uint64_t> key;  // their creation orders
  Ref<Collider> first, second;
  bool isTrigger = false;
  bool dropped = false;
};

// Bounds and listening are worked out once for each collider, because the pair loop reads them
// again and again. The bare pointer is good only during the `FindContacts` call that stored it.
struct Candidate {
  Collider* collider;
  Rect bounds;
  bool listens;
};

struct World {
  ActiveList<Collider> colliders;
  std::vector<Contact> contacts, earlier;  // this tick's and the last one's, in order of key
  std::vector<Candidate> candidates;       // kept so that a steady tick allocates nothing
};

Static<World> world;
Ref<Node> untouchable;

bool IsInMask(const Node& node, uint32_t mask) {
  // The full mask comes first, so it also admits a layer outside 0 to 31. For other masks the
  // range is checked before the shift, which is undefined from 32 up. Layer 3 passes a mask of 8,
  // as 8 >> 3 is 1.
  return mask == Physics::kAllLayers || (node.layer >= 0 && node.layer < kLayerCount && (mask >> node.layer & 1));
}

bool IsInFront(const Node& node, const Node& other) {
  const float z = node.Position().z, otherZ = other.Position().z;
  // The smaller z is in front, and scene order settles a tie. A node is not in front of itself, so
  // of two colliders on one node `PointCast` keeps the one it met first.
  return z != otherZ ? z < otherZ : &node != &other && node.ComesBefore(other);
}

void AddIfInContact(Collider& a, Collider& b) {
  const bool isTrigger = a.isTrigger || b.isTrigger;
  // Colliders of one node do not touch each other, and two solid ones need a `Body` on either
  // side. The exact overlap costs the most and is tested last.
  if (&a.node() == &b.node() || !(isTrigger || a.Get<Body>() || b.Get<Body>()) || !a.Overlaps(b)) return;
  world->contacts.push_back({{a.CreationOrder(), b.CreationOrder()}, a, b, isTrigger});
}

void FindContacts() {
  auto& candidates = world->candidates;
  candidates.clear();
  // The colliders have to come in creation order. Pairs are then added with rising keys, as in (1,
  // 2), (1, 3), (2, 3), and the binary search in `Lasts` depends on that.
  world->colliders.ForEach([&](Collider& collider) {
    candidates.push_back({&collider, collider.Bounds(), collider.node().First<ContactListener>() != nullptr});
  });
  for (auto a = candidates.begin(); a != candidates.end(); ++a) {
    for (auto b = a + 1; b != candidates.end(); ++b) {
      // A pair that nobody listens to is not recorded. If a listener appears later, the contact
      // starts with an enter at that time.
      if ((a->listens || b->listens) && a->bounds.Overlaps(b->bounds)) AddIfInContact(*a->collider, *b->collider);
    }
  }
}

bool Lasts(const Contact& contact, const std::vector<Contact>& others) {
  const auto found = std::ranges::lower_bound(others, contact.key, {}, &Contact::key);
  // A contact that turns from solid to trigger does not last: it gets a collision exit, then a
  // trigger enter. One dropped in between does not last either, so a collider that was disabled
  // and enabled again enters anew.
  return found != others.end() && found->key == contact.key && found->isTrigger == contact.isTrigger && !found->dropped;
}

using Message = void (ContactListener::*)(Collider&);

void Report(const Contact& contact, Message ofTrigger, Message ofCollision) {
  const Message message = contact.isTrigger ? ofTrigger : ofCollision;
  const auto tell = [&](Ref<Collider> own, Ref<Collider> other) {
    if (!own) return;
    TellListeners<ContactListener>(own->node(), [&](ContactListener& listener) {
      // Checked again for each listener, since the one before may have destroyed the other
      // collider.
      if (other) (listener.*message)(*other);
    });
  };
  if (contact.dropped) return;
  tell(contact.first, contact.second);
  tell(contact.second, contact.first);
}

}  // namespace

void Physics::Add(Collider& collider) { world->colliders.Add(collider); }

void Physics::Remove(Collider& collider) {
  world->colliders.Remove(collider);
  for (auto* contacts : {&world->contacts, &world->earlier}) {
    // Erasing here would upset the loops of `ReportContacts`, which may be running. A dropped
    // contact is not reported at all, so disabling a collider brings no exit message.
    for (Contact& contact : *contacts) contact.dropped |= contact.first == &collider || contact.second == &collider;
  }
}

void Physics::SetUntouchable(Ref<Node> branch) { untouchable = branch; }

bool Physics::IsUntouchable(const Node& node) { return untouchable && node.IsWithin(*untouchable); }

Hit Physics::PointCast(Vec2 worldPoint, uint32_t layerMask) {
  Collider* front = nullptr;
  world->colliders.ForEach([&](Collider& collider) {
    if (!IsInMask(collider.node(), layerMask) || !collider.Contains(worldPoint)) return;
    if (IsUntouchable(collider.node())) return;
    if (!front || IsInFront(collider.node(), front->node())) front = &collider;
  });
  return front ? Hit{front->node(), front, worldPoint} : Hit{};
}

void Physics::ReportContacts() {
  // Swapping keeps the storage of both lists for reuse.
  std::swap(world->contacts, world->earlier);
  world->contacts.clear();
  FindContacts();

  using L = ContactListener;
  for (const Contact& contact : world->earlier) {
    if (!Lasts(contact, world->contacts)) Report(contact, &L::OnTriggerExit, &L::OnCollisionExit);
  }
  // The exits told above may have dropped some of these contacts; `Report` then stays silent about
  // them.
  for (const Contact& contact : world->contacts) {
    if (Lasts(contact, world->earlier)) {
      Report(contact, &L::OnTriggerStay, &L::OnCollisionStay);
    } else {
      Report(contact, &L::OnTriggerEnter, &L::OnCollisionEnter);
    }
  }
}

}  // namespace platform
