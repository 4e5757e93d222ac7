#pragma once

#include "platform/scene/type.h"

namespace platform {

/// A call that data has bound to an event: "Door:Animator.SetTrigger(open)". See docs/engine.md.
struct Binding {
  Ref<Object> target;                   // empty for "@Type", which is looked for at each call
  const TypeInfo* sceneType = nullptr;  // the type of "@Type"
  std::string operation;                // the bound name
  const TypeInfo* owner = nullptr;      // the class that describes it, and which of its members it is
  const TypeInfo::Operation* method = nullptr;
  const TypeInfo::Field* field = nullptr;
  std::vector<std::shared_ptr<void>> constants;
  bool takesEventArguments = false;
};

/// Names one listener, for removing it.
using ListenerId = uint64_t;

/// What all events share, whatever their arguments.
class EventBase {
 public:
  EventBase();
  /// A copy has the bindings but not the listeners; an assignment leaves the listeners as they are.
  EventBase(const EventBase& other);
  EventBase& operator=(const EventBase& other);
  EventBase(EventBase&&) noexcept;
  EventBase& operator=(EventBase&&) noexcept;
  ~EventBase();

  void Remove(ListenerId id);
  /// Removes every listener that `owner` added.
  void Remove(const Component* owner);
  void RemoveAllListeners();

  const List<Binding>& Bindings() const;
  /// False when data left the event out, true even for an empty list.
  bool IsAuthored() const { return bindings != nullptr; }

  void ReadBindings(const Reader& reader, std::span<const ValueType* const> arguments);
  void RemapBindings(const CloneMap& clones);

 protected:
  /// The bytes of a member function pointer, by which a listener can be found again.
  using MethodKey = std::array<uintptr_t, 2>;
  using Callback = std::function<void(void* const*)>;

  ListenerId Listen(Component* owner, MethodKey method, Callback callback);
  void Forget(const Component* owner, MethodKey method);
  void Fire(void* const* arguments) const;

 private:
  struct Listeners;
  std::shared_ptr<const List<Binding>> bindings;
  std::shared_ptr<Listeners> listeners;
};

/// Calls what data has bound, then its listeners in the order they were added, at once.
///
/// Raises may nest. A listener added during a raise misses it, and so does one removed before its turn. A listener ends
/// with the component that owns it; a fault in one does not keep the others from running.
template <class... Args>
class Event : public EventBase {
 public:
  /// `listener` is a member function of `owner` or a lambda. It takes the event's arguments, or none.
  template <class C, class F>
  ListenerId Add(C* owner, F listener) {
    if constexpr (std::is_member_function_pointer_v<F>) {
      return Listen(owner, std::bit_cast<MethodKey>(listener), Unpacking(std::bind_front(listener, owner)));
    } else {
      return Listen(owner, {}, Unpacking(std::move(listener)));
    }
  }
  /// A listener that no component owns: it stays until it is removed.
  template <class F>
  ListenerId Add(F listener) {
    return Listen(nullptr, {}, Unpacking(std::move(listener)));
  }

  using EventBase::Remove;
  /// Removes that member function of `owner`, however often it was added.
  template <class F>
  void Remove(const Component* owner, F method) {
    Forget(owner, std::bit_cast<MethodKey>(method));
  }

  void Raise(Args... arguments) const {
    void* const addresses[] = {const_cast<void*>(static_cast<const void*>(&arguments))..., nullptr};
    Fire(addresses);
  }

 private:
  template <class F>
  static Callback Unpacking(F listener) {
    return [listener]([[maybe_unused]] void* const* values) mutable {
      if constexpr (std::is_invocable_v<F&, std::remove_reference_t<Args>&...>) {
        [&]<size_t... I>(std::index_sequence<I...>) {
          listener(*static_cast<std::remove_reference_t<Args>*>(values[I])...);
        }(std::index_sequence_for<Args...>());
      } else {
        listener();
      }
    };
  }
};

template <class... Args>
struct Codec<Event<Args...>> {
  static void Read(Event<Args...>& event, const Reader& reader) {
    const std::array<const ValueType*, sizeof...(Args)> arguments = {&kValueType<std::decay_t<Args>>...};
    event.ReadBindings(reader, arguments);
  }
  static void Remap(Event<Args...>& event, const CloneMap& clones) { event.RemapBindings(clones); }
};

}  // namespace platform
