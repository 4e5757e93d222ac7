#include "platform/scene/ref.h"

namespace platform {
namespace {

constexpr uint32_t kNoObjects[] = {0};

// Never reset or freed: a handle from an earlier launch must stay empty, and objects may outlive `main`.
struct Slots {
  std::vector<uint32_t> generations{0};
  std::vector<uint32_t> free;
};

Slots& AllSlots() {
  static Slots& slots = *new Slots;
  return slots;
}

}  // namespace

const uint32_t* detail::generations = kNoObjects;

Object::Object() {
  Slots& slots = AllSlots();
  if (slots.free.empty()) {
    slots.free.push_back(static_cast<uint32_t>(slots.generations.size()));
    slots.generations.push_back(0);
    detail::generations = slots.generations.data();
  }
  slot = slots.free.back();
  slots.free.pop_back();
  generation = slots.generations[slot];
}

Object::~Object() { Retire(); }

void Object::Retire() {
  if (IsDestroyed()) return;
  ++AllSlots().generations[slot];
  AllSlots().free.push_back(slot);
}

}  // namespace platform
