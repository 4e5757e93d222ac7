/*
 * Keeps the process-wide registry of described classes and answers lookups by C++ type or by
 * content name. Registration stores only functions, which are called later to describe a class or
 * create a component. Lookups on an object pair its `TypeInfo` with the address that description
 * expects, then climb from the most derived class to its bases, converting the address at each
 * step. Calls by name compare argument types first, because the stored operations cast raw
 * addresses without a check.
 */
#include "platform/scene/type.h"

#include <cxxabi.h>

#include <cctype>

namespace platform {
namespace {

struct Class {
  // Kept as a function, because describing a class asks for its base's description, and the base
  // may be registered later.
  const TypeInfo& (*describe)();
  // Null for records and for components without a default constructor.
  std::unique_ptr<Component> (*create)();
};

struct NamedComponent {
  const std::type_info* type;
  std::function<std::unique_ptr<Component>()> create;
};

/// Filled before `main` and constant from then on.
struct Registry {
  // Keyed by address, so a class is found only through the same `type_info` object it was
  // registered with.
  std::unordered_map<const std::type_info*, Class> classes;
  // `byName` points into these entries, keys included. Multimap entries keep their address as
  // others are added, but erasing one would leave `byName` dangling.
  std::multimap<std::string, NamedComponent, std::less<>> components;
  /// Each name's one class, or null for a name that two share: building a scene looks up every component by name.
  std::unordered_map<std::string_view, const NamedComponent*> byName;

  // The first `Door` gets a pointer; a second turns it into null, and a third finds the null entry
  // and leaves it so.
  void Add(std::string name, NamedComponent named) {
    const auto placed = components.emplace(std::move(name), std::move(named));
    const auto [entry, added] = byName.emplace(placed->first, &placed->second);
    if (!added) entry->second = nullptr;
  }
};

// A local static exists from the first call on, so static initializers in other source files can
// register in whatever order they run.
Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

const Class* FindClass(const std::type_info& type) {
  const auto found = TheRegistry().classes.find(&type);
  return found == TheRegistry().classes.end() ? nullptr : &found->second;
}

// An unknown name gives null, but a shared one faults. The clash shows up on lookup, not on
// registration.
const NamedComponent* FindNamed(std::string_view name) {
  const Registry& registry = TheRegistry();
  const auto found = registry.byName.find(name);
  if (found == registry.byName.end()) return nullptr;
  if (!found->second) Fault(fmt::format("two component classes are called {}", name));
  return found->second;
}

}  // namespace

// `platform::Door` gives `Door`, and `platform::Door::Part` gives `Door::Part`, since stripping
// stops at the first upper-case letter. If demangling fails, the raw name is used. The result is
// copied because `name` views a buffer that is freed on return.
std::string detail::ClassName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  std::string_view name = demangled ? demangled.get() : type.name();
  // Namespaces are in lower case, classes are not.
  for (size_t colons; !std::isupper(name.front()) && (colons = name.find("::")) != name.npos;)
    name.remove_prefix(colons + 2);
  return std::string(name);
}

// Records enter the name table too, so a record and a component of the same name clash.
void detail::RegisterClass(const std::type_info& type, const TypeInfo& (*describe)(),
                           std::unique_ptr<Component> (*create)()) {
  TheRegistry().classes[&type] = {describe, create};
  TheRegistry().Add(ClassName(type), NamedComponent{&type, create});
}

// Adds a name only. The class needs its own `REGISTER` block, which may run before or after this
// call.
void RegisterVariant(std::string name, const std::type_info& type, std::function<std::unique_ptr<Component>()> create) {
  TheRegistry().Add(std::move(name), NamedComponent{&type, std::move(create)});
}

const TypeInfo& detail::RegisteredType(const std::type_info& type) {
  const Class* found = FindClass(type);
  if (!found) Fault(fmt::format("{} has no REGISTER block", ClassName(type)));
  return found->describe();
}

std::unique_ptr<Component> detail::CreateComponent(std::string_view name) {
  const NamedComponent* named = FindNamed(name);
  return named && named->create ? named->create() : nullptr;
}

std::unique_ptr<Component> detail::CreateComponent(const std::type_info& type) {
  const Class* found = FindClass(type);
  return found && found->create ? found->create() : nullptr;
}

// Must agree with `TypeOf(object)`: a registered class's description takes the address of the
// whole object, while the fallback description takes that of the `Component` part. An unregistered
// object must therefore be a component.
void* detail::SelfOf(Object& object) {
  return FindClass(typeid(object)) ? dynamic_cast<void*>(&object) : static_cast<Component*>(&object);
}

// Comparing addresses is enough, since `BuildType` keeps one static description for each class.
bool TypeInfo::DerivesFrom(const TypeInfo& other) const { return this == &other || (base && base->DerivesFrom(other)); }

const TypeInfo& TypeOf(const Object& object) {
  const Class* found = FindClass(typeid(object));
  return found ? found->describe() : TypeOf<Component>();
}

// A variant's name leads to the description of its underlying class. Records give null.
const TypeInfo* FindComponentType(std::string_view name) {
  const NamedComponent* named = FindNamed(name);
  const TypeInfo* type = named ? &detail::RegisteredType(*named->type) : nullptr;
  return type && type->DerivesFrom(TypeOf<Component>()) ? type : nullptr;
}

List<std::string> ComponentTypeNames() {
  List<std::string> names;
  for (const auto& [name, named] : TheRegistry().components) {
    if (named.create) names.push_back(name);
  }
  return names;
}

Ref<Component> FindComponentByName(const Node& node, std::string_view typeName) {
  const TypeInfo* type = FindComponentType(typeName);
  for (const auto& component : node.OwnedComponents()) {
    if (type && TypeOf(*component).DerivesFrom(*type)) return component.get();
  }
  return {};
}

ValueView FindField(Object& object, std::string_view name) {
  ValueView view;
  detail::AnyClass(TypeOf(object), detail::SelfOf(object), [&](const TypeInfo& type, void* self) {
    // The visit stops at the first hit, so a field of a derived class hides one of the same name
    // in its base.
    const auto field = std::ranges::find(type.fields, name, &TypeInfo::Field::name);
    if (field != type.fields.end()) view = {field->type, field->address(self)};
    return bool(view);
  });
  return view;
}

Routine BoundOperation::Call(std::span<const ValueView> arguments) const {
  // Types are compared by address, and a different number of arguments fails as well. Without this
  // the operation would read the arguments as the wrong types.
  if (!std::ranges::equal(operation->parameters, arguments, {}, {}, &ValueView::type)) {
    Fault(fmt::format("{} takes other arguments", operation->name));
  }
  std::vector<void*> addresses;
  for (const ValueView& argument : arguments) addresses.push_back(argument.address);
  return operation->call(self, addresses.data());
}

List<BoundOperation> FindOperations(Object& object, std::string_view name) {
  List<BoundOperation> found;
  detail::AnyClass(TypeOf(object), detail::SelfOf(object), [&](const TypeInfo& type, void* self) {
    for (const TypeInfo::Operation& operation : type.operations) {
      if (operation.name == name) found.push_back({&operation, self});
    }
    // Never stops the visit, so an operation described in both a class and its base is listed
    // twice, the derived one first.
    return false;
  });
  return found;
}

// Calls just the first match. True means that one was found, not that its routine has ended.
bool CallByName(Object& object, std::string_view name, std::span<const ValueView> arguments) {
  for (const BoundOperation& bound : FindOperations(object, name)) {
    if (!std::ranges::equal(bound.operation->parameters, arguments, {}, {}, &ValueView::type)) continue;
    auto* component = dynamic_cast<Component*>(&object);
    Guarded(component, [&] {
      // A routine from an object that is not a component is destroyed here without having run, as
      // routines start suspended.
      if (Routine routine = bound.Call(arguments); routine && component)
        component->StartRoutine(std::move(routine), name);
    });
    return true;
  }
  return false;
}

bool CallOnComponents(Node& node, std::string_view name, std::span<const ValueView> arguments) {
  bool called = false;
  for (const Ref<Component>& component : node.GetAll<Component>()) {
    // `|=` evaluates the call each time, so a success on one component does not keep the rest from
    // being called.
    if (component) called |= CallByName(*component, name, arguments);
  }
  return called;
}

}  // namespace platform
