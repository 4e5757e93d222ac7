/*
 * Keeps the two kinds of receivers of an event, bindings from data and listeners from code, and
 * calls them in that order. Copies of an event share one list of bindings, which is replaced whole
 * and never edited in place. Removing a listener only marks it; a sweep erases the marked ones and
 * those whose owner is gone, once no raise is running.
 */
#include "platform/scene/event.h"

#include "platform/scene/binding.h"

namespace platform {

struct EventBase::Listeners {
  struct Listener {
    ListenerId id;
    Ref<Component> owner;
    // Tells a listener that never had an owner from one whose owner is gone, since `owner` is
    // empty for both.
    bool owned;
    MethodKey method;
    Callback callback;
    bool removed = false;

    bool IsGone() const { return removed || (owned && !owner); }
  };

  template <class F>
  void RemoveIf(F matches) {
    // Or-ed in, so that a later removal that does not match leaves an earlier mark standing.
    for (const auto& listener : all) listener->removed |= matches(*listener);
    Sweep();
  }

  /// Nothing is erased during a raise: the listener that is running may be among the gone.
  void Sweep() {
    if (raises == 0) std::erase_if(all, [](const auto& listener) { return listener->IsGone(); });
  }

  // Held by pointer, so that a running listener stays where it is when the vector grows under it.
  std::vector<std::unique_ptr<Listener>> all;
  ListenerId lastId = 0;
  int raises = 0;
};

EventBase::EventBase() = default;
EventBase::EventBase(const EventBase& other) : bindings(other.bindings) {}
EventBase::EventBase(EventBase&&) noexcept = default;
EventBase& EventBase::operator=(EventBase&&) noexcept = default;
EventBase::~EventBase() = default;

EventBase& EventBase::operator=(const EventBase& other) {
  bindings = other.bindings;
  return *this;
}

ListenerId EventBase::Listen(Component* owner, MethodKey method, Callback callback) {
  if (!listeners) listeners = std::make_shared<Listeners>();
  // Clears out listeners of dead owners even if the event is never raised.
  listeners->Sweep();
  listeners->all.push_back(
      std::make_unique<Listeners::Listener>(++listeners->lastId, owner, owner != nullptr, method, std::move(callback)));
  return listeners->lastId;
}

void EventBase::Remove(ListenerId id) {
  if (listeners) listeners->RemoveIf([=](const auto& listener) { return listener.id == id; });
}

void EventBase::Remove(const Component* owner) {
  if (listeners) listeners->RemoveIf([=](const auto& listener) { return listener.owned && listener.owner == owner; });
}

void EventBase::Forget(const Component* owner, MethodKey method) {
  // Lambdas are all stored under the same empty key, so they are removed by id or by owner
  // instead.
  if (listeners)
    listeners->RemoveIf([&](const auto& listener) { return listener.owner == owner && listener.method == method; });
}

void EventBase::RemoveAllListeners() {
  if (listeners) listeners->RemoveIf([](const auto&) { return true; });
}

void EventBase::Fire(void* const* arguments) const {
  // Held here, because a call may replace or destroy the event itself.
  const auto bound = bindings;
  const auto heard = listeners;
  // Fixed before anything runs: if the first of 2 listeners adds a third, the loop still ends at
  // 2.
  const size_t count = heard ? heard->all.size() : 0;
  // Counted before the bindings run, so that a removal made by one of them cannot shorten the list
  // below `count`.
  if (heard) ++heard->raises;

  if (bound) {
    for (const Binding& binding : *bound) CallBinding(binding, arguments);
  }
  for (size_t i = 0; i < count; ++i) {
    const Listeners::Listener& listener = *heard->all[i];
    if (!listener.IsGone()) Guarded(listener.owner.Get(), [&] { listener.callback(arguments); });
  }

  if (heard && --heard->raises == 0) heard->Sweep();
}

const List<Binding>& EventBase::Bindings() const {
  static const List<Binding> kNone;
  return bindings ? *bindings : kNone;
}

void EventBase::ReadBindings(const Reader& reader, std::span<const ValueType* const> arguments) {
  if (reader.json.IsNull()) return bindings.reset();
  List<Binding> read;
  if (reader.json.IsArray()) {
    for (int i = 0; i < reader.Count(); ++i) read.push_back(ReadBinding(reader.Item(i), arguments));
  } else {
    read.push_back(ReadBinding(reader, arguments));
  }
  bindings = std::make_shared<List<Binding>>(std::move(read));
}

void EventBase::RemapBindings(const CloneMap& clones) {
  if (!bindings) return;
  // The list may be shared with the event this one was cloned from, whose targets must stay as
  // they are.
  auto own = std::make_shared<List<Binding>>(*bindings);
  for (Binding& binding : *own) RemapBinding(binding, clones);
  bindings = std::move(own);
}

}  // namespace platform
