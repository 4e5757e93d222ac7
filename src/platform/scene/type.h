// What data may set and call on a class. A component or record declares `static void Describe(Type<Door>& type);`
// and says in its own .cpp:
//
//     REGISTER(Door) {
//       type.Base<Furniture>();
//       FIELDS(locked, handle, onOpen);
//       OPERATIONS(Open, Lock);
//       type.Require("a door needs a handle", [](const Door& door) { return bool(door.handle); });
//     }
#pragma once

#include "platform/scene/codec.h"

namespace platform {

/// A class's description, for the loader, bindings, animators and tools.
class TypeInfo {
 public:
  struct Field {
    std::string_view name;
    const ValueType* type;
    void* (*address)(void* self);
  };
  struct Operation {
    std::string_view name;
    std::vector<const ValueType*> parameters;
    /// Gives the routine of an operation that is one, not yet started; else an empty routine.
    std::function<Routine(void* self, void* const* arguments)> call;
  };
  struct Limit {
    std::string_view reason;
    std::function<bool(const void* self)> holds;
  };

  /// The class's name without its namespaces.
  std::string name;
  const TypeInfo* base = nullptr;
  void* (*toBase)(void* self) = nullptr;
  std::vector<Field> fields;
  std::vector<Operation> operations;
  std::vector<Limit> limits;
  std::function<Json(const Json&)> shorthand;
  std::function<void(void* self)> afterLoad;

  /// True for `other` itself too.
  bool DerivesFrom(const TypeInfo& other) const;
};

namespace detail {
template <class T>
using Stored = std::conditional_t<std::is_same_v<std::decay_t<T>, std::string_view>, std::string, std::decay_t<T>>;

template <class Self, class Result, class... Parameters>
struct Signature {
  template <class F>
  static TypeInfo::Operation Wrap(std::string_view name, F function) {
    return [&]<size_t... I>(std::index_sequence<I...>) -> TypeInfo::Operation {
      return {name, {&kValueType<Stored<Parameters>>...}, [function](void* self, [[maybe_unused]] void* const* values) {
                const auto call = [&]() -> decltype(auto) {
                  if constexpr (std::is_void_v<Self>) {
                    return function(*static_cast<Stored<Parameters>*>(values[I])...);
                  } else {
                    return std::invoke(function, *static_cast<Self*>(self),
                                       *static_cast<Stored<Parameters>*>(values[I])...);
                  }
                };
                if constexpr (std::is_same_v<Result, Routine>) {
                  return call();
                } else {
                  static_cast<void>(call());
                  return Routine();
                }
              }};
    }(std::index_sequence_for<Parameters...>());
  }
};

std::string ClassName(const std::type_info& type);
void RegisterClass(const std::type_info& type, const TypeInfo& (*describe)(), std::unique_ptr<Component> (*create)());
}  // namespace detail

/// Collects the description of `T`.
template <class T>
class Type {
 public:
  using Self = T;
  explicit Type(TypeInfo& info) : info(info) {}

  /// Inherits the fields, operations and limits of a described base class.
  template <class B>
  void Base() {
    info.base = &TypeOf<B>();
    info.toBase = [](void* self) -> void* { return static_cast<B*>(static_cast<T*>(self)); };
  }

  /// `FIELDS(a, b)` says this for you. Bindings can set a field as if it were an operation: "Board:canPlay(true)".
  template <auto Member>
  void Field(std::string_view name) {
    using Value = std::remove_reference_t<decltype(std::declval<T&>().*Member)>;
    static_assert(Readable<Value>,
                  "data cannot give this type: use List, Ref or Shared, describe it, or write a Codec");
    info.fields.push_back(
        {name, &kValueType<Value>, [](void* self) -> void* { return &(static_cast<T*>(self)->*Member); }});
  }

  /// `OPERATIONS(A, B)` says this for you. An operation that returns a `Routine` is started on its component.
  template <class R, class C, class... P>
  void Operation(std::string_view name, R (C::*method)(P...)) {
    info.operations.push_back(detail::Signature<T, R, P...>::Wrap(name, method));
  }
  template <class R, class C, class... P>
  void Operation(std::string_view name, R (C::*method)(P...) const) {
    info.operations.push_back(detail::Signature<T, R, P...>::Wrap(name, method));
  }
  template <class R, class... P>
  void Operation(std::string_view name, R (*staticMethod)(P...)) {
    info.operations.push_back(detail::Signature<void, R, P...>::Wrap(name, staticMethod));
  }
  /// For overloads and default arguments: `type.Operation("Open", [](Door& door, float speed) { door.Open(speed); })`.
  template <class F>
    requires std::is_class_v<F>
  void Operation(std::string_view name, F lambda) {
    Lambda(name, +lambda);
  }

  /// A limit on data: content that breaks it is refused with `reason`.
  template <class F>
  void Require(std::string_view reason, F holds) {
    info.limits.push_back({reason, [holds](const void* self) -> bool { return holds(*static_cast<const T*>(self)); }});
  }
  /// Lets content write a short form. `expand` sees every authored value and returns the full object; it may throw.
  void Shorthand(Json (*expand)(const Json&)) { info.shorthand = expand; }
  /// Lets content give just one field in place of the object: `"Label": "Play"`.
  void Shorthand(const char* field) {
    info.shorthand = [field](const Json& json) { return json.IsObject() ? json : Json(Json::Object{{field, json}}); };
  }
  /// Runs when content has been read and checked, before any `Awake`.
  void AfterLoad(void (*finish)(T&)) {
    info.afterLoad = [finish](void* self) { finish(*static_cast<T*>(self)); };
  }

 private:
  template <class R, class... P>
  void Lambda(std::string_view name, R (*function)(T&, P...)) {
    info.operations.push_back(detail::Signature<T, R, P...>::Wrap(name, function));
  }

  TypeInfo& info;
};

namespace detail {
/// Instantiated by `REGISTER` alone, so that a description is compiled once.
template <class T>
const TypeInfo& BuildType() {
  static const TypeInfo info = [] {
    TypeInfo built{.name = ClassName(typeid(T))};
    Type<T> type(built);
    if constexpr (std::is_base_of_v<Component, T> && !std::is_same_v<Component, T>) type.template Base<Component>();
    T::Describe(type);
    return built;
  }();
  return info;
}

template <class T>
bool Register() {
  std::unique_ptr<Component> (*create)() = nullptr;
  if constexpr (std::is_base_of_v<Component, T> && std::is_default_constructible_v<T>) {
    create = [] { return std::unique_ptr<Component>(new T()); };
  }
  RegisterClass(typeid(T), &BuildType<T>, create);
  return true;
}

const TypeInfo& RegisteredType(const std::type_info& type);
/// Null for a name or class that is not a registered component.
std::unique_ptr<Component> CreateComponent(std::string_view name);
std::unique_ptr<Component> CreateComponent(const std::type_info& type);
/// The address that the description `TypeOf(object)` takes.
void* SelfOf(Object& object);
/// Visits the description and its bases, most derived first, each with the address it takes, until `visit` says true.
template <class F>
bool AnyClass(const TypeInfo& type, void* self, F&& visit) {
  return visit(type, self) || (type.base && AnyClass(*type.base, self ? type.toBase(self) : nullptr, visit));
}
/// The two halves of reading a record: its fields, and then its limits and `AfterLoad`.
void ReadFields(const TypeInfo& type, void* record, const Reader& reader);
void FinishReading(const TypeInfo& type, void* record, const Reader& reader);
}  // namespace detail

/// The description of a registered class. Not to be asked before `main`.
template <class T>
const TypeInfo& TypeOf() {
  static const TypeInfo& info = detail::RegisteredType(typeid(T));
  return info;
}

/// The description of an object's own class; for a class that has none, that of `Component`.
const TypeInfo& TypeOf(const Object& object);
/// The description of the component class that content calls `name`, or null.
const TypeInfo* FindComponentType(std::string_view name);
/// Every name that content can give a component.
List<std::string> ComponentTypeNames();
/// Lets content name a variant of a registered class, such as a row of a table. May be called before `main`.
void RegisterVariant(std::string name, const std::type_info& type, std::function<std::unique_ptr<Component>()> create);
/// The first component on `node` of the class that content calls `typeName`, or of one derived from it.
Ref<Component> FindComponentByName(const Node& node, std::string_view typeName);

/// A described field of a node or component, inherited ones too; empty when there is none.
ValueView FindField(Object& object, std::string_view name);

/// An operation together with the object to call it on.
struct BoundOperation {
  const TypeInfo::Operation* operation = nullptr;
  void* self = nullptr;

  explicit operator bool() const { return operation != nullptr; }
  /// The arguments must be of the operation's parameter types. A routine comes back unstarted.
  Routine Call(std::span<const ValueView> arguments) const;
};
/// The operations of that name, those of the most derived class first.
List<BoundOperation> FindOperations(Object& object, std::string_view name);
/// Calls the operation that has that name and exactly these parameter types. False when there is none.
bool CallByName(Object& object, std::string_view name, std::span<const ValueView> arguments = {});
/// The same on every component of `node`. False when none has it.
bool CallOnComponents(Node& node, std::string_view name, std::span<const ValueView> arguments = {});

}  // namespace platform

#define LATCHKEY_JOIN_(a, b) a##b
#define LATCHKEY_JOIN(a, b) LATCHKEY_JOIN_(a, b)
#define LATCHKEY_PARENS ()
#define LATCHKEY_SCAN4(...) LATCHKEY_SCAN1(LATCHKEY_SCAN1(LATCHKEY_SCAN1(LATCHKEY_SCAN1(__VA_ARGS__))))
#define LATCHKEY_SCAN1(...) __VA_ARGS__
#define LATCHKEY_SCAN16(...) LATCHKEY_SCAN4(LATCHKEY_SCAN4(LATCHKEY_SCAN4(LATCHKEY_SCAN4(__VA_ARGS__))))
#define LATCHKEY_SCAN(...) LATCHKEY_SCAN16(LATCHKEY_SCAN16(LATCHKEY_SCAN16(LATCHKEY_SCAN16(__VA_ARGS__))))
#define LATCHKEY_EACH(macro, first, ...) macro(first) __VA_OPT__(; LATCHKEY_AGAIN LATCHKEY_PARENS(macro, __VA_ARGS__))
#define LATCHKEY_AGAIN() LATCHKEY_EACH
#define LATCHKEY_FIELD(name) type.template Field<&std::remove_reference_t<decltype(type)>::Self::name>(#name)
#define LATCHKEY_OPERATION(name) type.Operation(#name, &std::remove_reference_t<decltype(type)>::Self::name)

/// Opens the body of `Class::Describe` and makes the class known by its name.
#define REGISTER(Class)                                                                                               \
  [[maybe_unused]] static const bool LATCHKEY_JOIN(kRegistered, __COUNTER__) = ::platform::detail::Register<Class>(); \
  void Class::Describe([[maybe_unused]] ::platform::Type<Class>& type)
#define FIELDS(...) LATCHKEY_SCAN(LATCHKEY_EACH(LATCHKEY_FIELD, __VA_ARGS__))
#define OPERATIONS(...) LATCHKEY_SCAN(LATCHKEY_EACH(LATCHKEY_OPERATION, __VA_ARGS__))
