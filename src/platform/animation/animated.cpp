#include "platform/animation/animated.h"

#include "platform/core/static.h"
#include "platform/core/time.h"

namespace platform {
namespace {

struct Entry {
  Component* component;
  Animated* animated;
};

Static<std::map<uint64_t, Entry>> entries;  // by order of creation

}  // namespace

void Animated::AnimateAll() {
  // A clip may switch others on and off, so the place is looked up afresh after each.
  for (auto next = entries->begin(); next != entries->end();) {
    const auto [order, entry] = *next;
    Guarded(entry.component, [&] { entry.animated->Animate(kDeltaTime); });
    next = entries->upper_bound(order);
  }
}

void Animated::SetAnimating(Component& self, bool on) {
  if (on) {
    (*entries)[self.CreationOrder()] = {&self, this};
  } else {
    entries->erase(self.CreationOrder());
  }
}

}  // namespace platform
