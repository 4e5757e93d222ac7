#pragma once

#include "platform/scene/component.h"

namespace platform {

/// The enabled components of one kind, in order of creation. They join in `OnEnable` and leave in `OnDisable`, which
/// may happen in the middle of a walk. Keep it in a `Static`.
template <class T>
class ActiveList {
 public:
  void Add(T& component) {
    const auto place = Place(component.CreationOrder());
    if (place != entries.end() && place->order == component.CreationOrder()) {
      place->component = &component;
    } else {
      entries.insert(place, {component.CreationOrder(), &component});
    }
  }

  void Remove(const T& component) {
    const auto place = Place(component.CreationOrder());
    if (place == entries.end() || place->component != &component) return;
    place->component = nullptr;
    hasGaps = true;
  }

  template <class F>
  void ForEach(F&& visit) {
    if (std::exchange(hasGaps, false)) std::erase_if(entries, [](const Entry& entry) { return !entry.component; });
    for (size_t i = 0; i < entries.size();) {
      const Entry entry = entries[i];
      if (entry.component) visit(*entry.component);
      const bool shifted = i >= entries.size() || entries[i].order != entry.order;
      i = shifted ? Place(entry.order + 1) - entries.begin() : i + 1;
    }
  }

 private:
  struct Entry {
    uint64_t order;
    T* component;
  };

  auto Place(uint64_t order) {
    return std::partition_point(entries.begin(), entries.end(), [=](const Entry& e) { return e.order < order; });
  }

  std::vector<Entry> entries;
  bool hasGaps = false;
};

}  // namespace platform
