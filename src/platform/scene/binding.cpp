/*
 * Turns what data binds to an event into a Binding, and calls it later. Reading cuts the text into
 * pieces, gathers the operations and fields the name could mean, in order of preference, and takes
 * the first that fits the arguments. Calling finds the target, by its reference or by a search of
 * the scene, and then runs the operation or assigns the field on the part of the object that
 * declares it.
 */
#include "platform/scene/binding.h"

#include "platform/core/static.h"
#include "platform/core/strings.h"
#include "platform/scene/scene.h"

namespace platform {
namespace {

// ReadConstants refuses longer parameter lists, because CallBinding gathers the constants in a
// fixed array of this size.
constexpr size_t kMostArguments = 16;

using ValueTypes = std::span<const ValueType* const>;

/// A binding's text in pieces. Whatever is left out is empty.
struct Call {
  bool inScene = false;
  std::string path, type, operation, arguments;
};

Static<std::unordered_map<const TypeInfo*, Ref<Component>>> sceneComponents;

ValueTypes ParametersOf(const Binding& binding) {
  // A field counts as an operation with one parameter of its own type, so both are matched and
  // read alike.
  return binding.method ? ValueTypes(binding.method->parameters) : ValueTypes(&binding.field->type, 1);
}

Call ParseCall(std::string_view text, const Reader& reader) {
  Call call;
  // The arguments come off first, so that the dot in "SetSpeed(1.5)" is not taken for a separator.
  if (const size_t open = text.find('('); open != text.npos) {
    if (!text.ends_with(')')) reader.Refuse("the closing bracket is missing");
    call.arguments = Trim(text.substr(open + 1, text.size() - open - 2));
    text = text.substr(0, open);
  }
  call.inScene = text.starts_with('@');
  if (call.inScene) text.remove_prefix(1);
  const auto takeUpTo = [&](char separator, std::string& piece) {
    // Without the separator the piece stays empty and the text stays whole, so a bare "Open" ends
    // up as the operation.
    const size_t end = text.find(separator);
    if (end == text.npos) return;
    piece = text.substr(0, end);
    text.remove_prefix(end + 1);
  };
  // The path goes before the type because it may hold dots itself: "../Door:Light.Toggle" gives
  // "../Door", "Light" and "Toggle".
  takeUpTo(':', call.path);
  takeUpTo('.', call.type);
  call.operation = text;
  return call;
}

/// Splits at the commas that are in no brackets and no quotes.
List<std::string> SplitArguments(std::string_view text) {
  // Empty text gives no pieces; other text starts with one to append to. The text 1,[2,3],'a,b'
  // gives 1, then [2,3], then 'a,b'.
  List<std::string> pieces(text.empty() ? 0 : 1);
  int depth = 0;
  bool quoted = false;
  for (const char c : text) {
    if (c == '\'') quoted = !quoted;
    if (!quoted) depth += (c == '[') - (c == ']');
    if (c == ',' && depth == 0 && !quoted) {
      pieces.emplace_back();
    } else {
      pieces.back() += c;
    }
  }
  return pieces;
}

Json ArgumentJson(std::string_view text, const ValueType* type) {
  text = Trim(text);
  // Quotes force a text: '5' stays a text even where the parameter is a number.
  if (text.size() >= 2 && text.starts_with('\'') && text.ends_with('\'')) return text.substr(1, text.size() - 2);
  // A string parameter takes the characters as they stand. For the others, what does not parse as
  // JSON falls back to text, so a node path or an enum name needs no quotes.
  return type == &kValueType<std::string> ? Json(text) : Json::TryParse(text).value_or(text);
}

/// The operations of that name on one class, and then the field of that name.
void AddCandidates(const TypeInfo& type, Binding binding, List<Binding>& candidates) {
  // From the class up to its bases, so a member of the derived class is preferred to one of the
  // same name further up.
  for (const TypeInfo* level = &type; level; level = level->base) {
    binding.owner = level;
    for (const TypeInfo::Operation& method : level->operations) {
      if (method.name == binding.operation) candidates.emplace_back(binding).method = &method;
    }
    for (const TypeInfo::Field& field : level->fields) {
      if (EqualsIgnoringCase(field.name, binding.operation)) candidates.emplace_back(binding).field = &field;
    }
  }
}

List<Binding> FindCandidates(const Call& call, const Reader& reader) {
  List<Binding> candidates;
  // Only the class is settled here; the component is looked up when the binding is called.
  if (call.inScene) {
    const TypeInfo* type = FindComponentType(call.type);
    if (!type) reader.Refuse(fmt::format("unknown component \"{}\"", call.type));
    AddCandidates(*type, {.sceneType = type, .operation = call.operation}, candidates);
    return candidates;
  }

  Node& node = reader.NodeAt(call.path.empty() ? "." : call.path);
  const auto addFrom = [&](Object& target) {
    AddCandidates(TypeOf(target), {.target = target, .operation = call.operation}, candidates);
  };
  if (call.type.empty()) {
    addFrom(node);
    for (const auto& component : node.OwnedComponents()) addFrom(*component);
  } else if (const Ref<Component> component = FindComponentByName(node, call.type)) {
    addFrom(*component);
  } else {
    reader.Refuse(fmt::format("{} has no {}", node.Path(), call.type));
  }
  return candidates;
}

void ReadConstants(Binding& binding, const Call& call, const Reader& reader) {
  const ValueTypes parameters = ParametersOf(binding);
  Json values = reader.json["with"];
  if (values.IsNull()) {
    values = Json::Array();
    // A single parameter gets the text unsplit, so a text parameter receives "Hello, you" from
    // Say(Hello, you) with its comma.
    const bool whole = parameters.size() == 1 && !call.arguments.empty();
    for (const std::string& piece : whole ? List<std::string>{call.arguments} : SplitArguments(call.arguments)) {
      const size_t index = values.Items().size();
      values.Push(ArgumentJson(piece, index < parameters.size() ? parameters[index] : nullptr));
    }
  }

  const Reader list = reader.With(values);
  if (std::cmp_not_equal(list.Count(), parameters.size()) || parameters.size() > kMostArguments) {
    reader.Refuse(fmt::format("{} takes {} arguments", binding.operation, parameters.size()));
  }
  for (int i = 0; i < list.Count(); ++i) {
    // A type that cannot be read has no create either, so such a parameter can be filled only by
    // the event's own arguments.
    if (!parameters[i]->read) reader.Refuse(fmt::format("data cannot give the arguments of {}", binding.operation));
    parameters[i]->read(binding.constants.emplace_back(parameters[i]->create()).get(), list.Item(i));
  }
}

/// The scene's component of that class, an active one if there is any.
Component* SceneComponent(const TypeInfo& type) {
  Ref<Component>& known = (*sceneComponents)[&type];
  for (const Search search : {Search::ActiveOnly, Search::IncludeInactive}) {
    // A reference that still holds ends the search, so whether the component is active matters
    // only when it is looked up.
    if (known) break;
    SceneRoot().Walk(search, [&](Node& node) {
      for (const auto& component : node.OwnedComponents()) {
        if (!known && TypeOf(*component).DerivesFrom(type)) known = component.get();
      }
    });
  }
  if (!known && !IsQuitting()) ReportFault(fmt::format("a binding calls {}, and the scene has none", type.name));
  return known.Get();
}

}  // namespace

Binding ReadBinding(const Reader& reader, ValueTypes eventArguments) {
  const Call call =
      ParseCall(reader.json.IsObject() ? reader.Member("call").As<std::string>() : reader.As<std::string>(), reader);
  List<Binding> candidates = FindCandidates(call, reader);
  if (candidates.empty()) reader.Refuse(fmt::format("its target has no operation or field \"{}\"", call.operation));

  // The event's own arguments are passed on only if the data gives none and the parameter types
  // are the same, one for one. When the event passes an int, SetLevel(int) receives it, while
  // Close() fails this test and is bound below with no constants.
  if (call.arguments.empty() && !reader.json.Find("with") && !eventArguments.empty()) {
    for (Binding& binding : candidates) {
      binding.takesEventArguments = std::ranges::equal(ParametersOf(binding), eventArguments);
      if (binding.takesEventArguments) return binding;
    }
  }
  // Overloads are told apart by trying to read the constants for each. The list is not empty here,
  // so once the loop runs out there is a refusal to throw, that of the most preferred candidate.
  std::exception_ptr firstRefusal;
  for (Binding& binding : candidates) {
    try {
      ReadConstants(binding, call, reader);
      return binding;
    } catch (const ContentError&) {
      if (!firstRefusal) firstRefusal = std::current_exception();
    }
  }
  std::rethrow_exception(firstRefusal);
}

void CallBinding(const Binding& binding, void* const* eventArguments) {
  Object* target = binding.sceneType ? SceneComponent(*binding.sceneType) : binding.target.Get();
  if (!target) return;

  std::array<void*, kMostArguments> constants{};
  std::ranges::transform(binding.constants, constants.begin(), [](const auto& constant) { return constant.get(); });
  void* const* arguments = binding.takesEventArguments ? eventArguments : constants.data();

  // A base part may lie at another address than the whole object, and the call needs the address
  // of the class that declares the member.
  void* self = nullptr;
  detail::AnyClass(TypeOf(*target), detail::SelfOf(*target), [&](const TypeInfo& type, void* address) {
    self = address;
    return &type == binding.owner;
  });
  auto* component = dynamic_cast<Component*>(target);
  Guarded(component, [&] {
    // Setting a field means copying the one argument over it.
    if (binding.field) return binding.field->type->copy(binding.field->address(self), arguments[0]);
    if (Routine routine = binding.method->call(self, arguments))
      component->StartRoutine(std::move(routine), binding.operation);
  });
}

void RemapBinding(Binding& binding, const CloneMap& clones) {
  Codec<Ref<Object>>::Remap(binding.target, clones);
  for (size_t i = 0; i < binding.constants.size(); ++i) {
    const ValueType& type = *ParametersOf(binding)[i];
    if (!type.remap) continue;
    // Copies of a binding share their constants through the pointer. Remapping in place would
    // redirect the original's references too, so the value is first copied into one of its own.
    std::shared_ptr<void> own = type.create();
    type.copy(own.get(), binding.constants[i].get());
    type.remap(own.get(), clones);
    binding.constants[i] = std::move(own);
  }
}

}  // namespace platform
