/*
 * Turns calls described in content into calls on live objects. Reading finds the target, sorts the
 * argument types into kinds, and picks the first operation whose name and parameter kinds agree;
 * each value is stored as the type of its parameter. `Call` hands these values to the operation
 * and starts the routine if it returns one. A `MultiEvent` either runs through its callbacks at
 * once or gives a copy of them to the host, which takes them in turn.
 */
#include "room/events/multi_event.h"

#include "platform/graphics/camera.h"
#include "platform/graphics/renderer.h"
#include "platform/graphics/sprite.h"
#include "platform/physics/collider.h"
#include "platform/scene/binding.h"

namespace room {
namespace {

struct Kind {
  MultiType type;
  const ValueType* parameter;
  std::string_view member = "object";
};

constexpr Kind kKinds[] = {
    {MultiType::Int, &kValueType<int>, "int"},          {MultiType::String, &kValueType<std::string>, "string"},
    {MultiType::Bool, &kValueType<bool>, "bool"},       {MultiType::Float, &kValueType<float>, "float"},
    {MultiType::Double, &kValueType<double>, "double"}, {MultiType::Color, &kValueType<Color>, "color"},
    {MultiType::Vector2, &kValueType<Vec2>, "vector2"}, {MultiType::Vector3, &kValueType<Vec3>, "vector3"},
    {MultiType::Vector4, &kValueType<Vec4>, "vector4"}, {MultiType::GameObject, &kValueType<Ref<Node>>},
    {MultiType::Camera, &kValueType<Ref<Camera>>},      {MultiType::Collider, &kValueType<Ref<Collider>>},
    {MultiType::Renderer, &kValueType<Ref<Renderer>>},  {MultiType::Material, &kValueType<Shared<Material>>},
    {MultiType::Texture, &kValueType<Sprite>},
};

/// Only the very type counts: a class derived from a listed one is an `Object`, like all that is not listed.
Kind KindOf(const ValueType* parameter) {
  const Kind* listed = std::ranges::find(kKinds, parameter, &Kind::parameter);
  return listed != std::end(kKinds) ? *listed : Kind{MultiType::Object, parameter};
}

// Missing arguments give an empty list, which matches an operation without parameters.
List<MultiType> ReadTypes(const Reader& arguments) {
  List<MultiType> types;
  for (int i = 0; !arguments.json.IsNull() && i < arguments.Count(); ++i) {
    const Reader argument = arguments.Item(i);
    const auto type = argument.Member("type").As<MultiType>();
    types.push_back(type == MultiType::Transform ? MultiType::GameObject : type);  // a node is its own transform
  }
  return types;
}

// Both lists must be equally long, and a parameter that cannot be read from content rules its
// operation out. Types outside the table all count as `Object`, so of overloads that differ only
// in those, the first is taken.
bool IsMethodMatches(const TypeInfo::Operation& method, const List<MultiType>& types) {
  return std::ranges::equal(method.parameters, types, [](const ValueType* parameter, MultiType type) {
    return parameter->read && KindOf(parameter).type == type;
  });
}

Ref<Object> ReadTarget(const Reader& reader) {
  Node& node =
      reader.json.Find("target") ? reader.NodeAt(reader.Member("target").As<std::string>()) : reader.NodeAt(".");
  if (!reader.json.Find("component")) return node;
  const auto typeName = reader.Member("component").As<std::string>();
  const Ref<Component> component = FindComponentByName(node, typeName);
  if (!component) reader.Refuse(fmt::format("{} has no {}", node.Path(), typeName));
  return component;
}

// The list is taken by value: the routine outlives the `Invoke` that starts it, and the event that
// owned the list may be gone before the last call.
Routine InvokeInTurn(List<MultiCallback> callbacks) {
  for (const MultiCallback& callback : callbacks) co_await MultiCallback::InvokeCoroutine(callback);
}

}  // namespace

RoutineHandle MultiCallback::Call() const {
  // Nothing is called when reading found no operation or the target is gone.
  if (!component || !method) return {};
  List<ValueView> values;
  for (int i = 0; i < arguments.Count(); ++i) values.push_back({method->parameters[i], arguments[i].get()});
  // The call needs the operation bound to the object, so it is looked up by name again and told
  // from its overloads by address. This relies on `method` belonging to the type of `component`,
  // as it does after reading.
  const List<BoundOperation> named = FindOperations(*component, method->name);
  Routine routine = named.Find([&](const BoundOperation& bound) { return bound.operation == method; })->Call(values);
  return routine ? component.As<Component>()->StartRoutine(std::move(routine), method->name) : RoutineHandle();
}

Routine MultiCallback::InvokeCoroutine(MultiCallback callback) {
  co_await callback.Call();
  co_await NextFrame();
}

REGISTER(MultiEvent) { FIELDS(callbacks); }

void MultiEvent::Invoke() const {
  if (callbacks.Any(&MultiCallback::waitForIt)) {
    MultiEventHost::Instance().StartRoutine(InvokeInTurn(callbacks));
  } else {
    for (const MultiCallback& callback : callbacks) callback.Invoke();
  }
}

REGISTER(MultiEventHost) {}

MultiEventHost& MultiEventHost::Instance() {
  // Made anew when the last one ended with its scene.
  if (!instance) instance = CreateNode("MultiEventHost")->Add<MultiEventHost>();
  return *instance;
}

}  // namespace room

void platform::Codec<room::MultiCallback>::Read(room::MultiCallback& callback, const Reader& reader) {
  callback.component = room::ReadTarget(reader);
  callback.waitForIt = reader.Member("waitForIt").As<std::optional<bool>>().value_or(false);

  const Reader arguments = reader.Member("arguments");
  const List<room::MultiType> types = room::ReadTypes(arguments);
  const List<BoundOperation> named = FindOperations(*callback.component, reader.Member("method").As<std::string>());
  const auto* match = named.Find([&](const auto& bound) { return room::IsMethodMatches(*bound.operation, types); });
  // Leaves `method` null, on which `Call` gives up.
  if (!match) return;

  callback.method = match->operation;
  for (int i = 0; i < types.Count(); ++i) {
    const ValueType* parameter = callback.method->parameters[i];
    const Reader argument = arguments.Item(i);
    // Every parameter gets a value, so that arguments and parameters share their indexes. It stays
    // as created when content omits the member; a string parameter, for one, is read from
    // "string".
    void* value = callback.arguments.emplace_back(parameter->create()).get();
    const std::string_view member = room::KindOf(parameter).member;
    if (argument.json.Find(member)) parameter->read(value, argument.Member(member));
  }
}

void platform::Codec<room::MultiCallback>::Remap(room::MultiCallback& callback, const CloneMap& clones) {
  // Goes through a `Binding` to share its remapping. The operation belongs to the type and not to
  // one object, so only the target and the arguments are copied back.
  Binding call{.target = callback.component, .method = callback.method, .constants = callback.arguments};
  RemapBinding(call, clones);
  callback.component = call.target;
  callback.arguments = call.constants;
}
