/*
 * Reads JSON into plain values, references and described records, writes values back, and
 * redirects the references of clones. Plain values go through the ReadValue and WriteValue
 * overloads, records through the field tables of their TypeInfo. Each nested value gets a Reader
 * of its own, and the chain of outer readers spells out the place in a message. What does not fit
 * ends in Refuse, which throws, so a record may be left partly filled. The limits and the class's
 * own code run after the fields are read, since they look at the result.
 */
#include "platform/scene/codec.h"

#include "platform/core/strings.h"
#include "platform/scene/type.h"

namespace platform {
namespace {

/// The nearest node of that name: below `from`, else `from` itself, else the same for each ancestor in turn.
Ref<Node> Nearest(Node& from, std::string_view name) {
  // Climbing widens the search one ancestor at a time, so of several nodes with the name, one
  // under the closest shared ancestor wins.
  for (Ref<Node> scope = from; scope; scope = scope->Parent()) {
    if (const Ref<Node> found = scope->FindDescendant(name)) return found;
    if (scope->name == name) return scope;
  }
  return {};
}

double ReadNumber(const Reader& reader) {
  if (!reader.json.IsNumber()) reader.Refuse("a number is expected");
  return reader.json.AsNumber();
}

/// A whole number, which may be written as 3.0, from `-limit` up to but not including `limit`.
int64_t ReadWhole(const Reader& reader, double limit) {
  const double number = ReadNumber(reader);
  if (number != std::floor(number)) reader.Refuse("a whole number is expected");
  // The upper end is excluded because 2^31 does not fit an int, nor 2^63 an int64_t. This also
  // stops infinity, which passes the test for a whole number.
  if (number < -limit || number >= limit) reader.Refuse("the number is too large");
  // An integer is taken directly, since a double is exact only up to 2^53: 9007199254740993 would
  // come back as 9007199254740992.
  return reader.json.IsInteger() ? reader.json.AsInteger() : static_cast<int64_t>(number);
}

/// Reads from `least` to `most` numbers over `start`.
Vec4 ReadNumbers(const Reader& reader, int least, int most, Vec4 start = Vec4(0)) {
  const int count = reader.Count();
  if (count < least || count > most) reader.Refuse(fmt::format("a list of {} numbers is expected", most));
  // What the list leaves out keeps its value from start, so [1, 2] read as a Vec3 gets a z of 0.
  for (int i = 0; i < count; ++i) start[i] = reader.Item(i).As<float>();
  return start;
}

Vec4 ReadVector(const Reader& reader, int least, int most) {
  // One number fills all the components, z included: 0.5 gives a Vec3 a z of 0.5, while [0.5, 0.5]
  // leaves it 0.
  return reader.json.IsNumber() ? Vec4(reader.As<float>()) : ReadNumbers(reader, least, most);
}

void ReadValue(bool& value, const Reader& reader) {
  if (!reader.json.IsBool()) reader.Refuse("true or false is expected");
  value = reader.json.AsBool();
}

void ReadValue(int& value, const Reader& reader) { value = static_cast<int>(ReadWhole(reader, 0x1p31)); }
void ReadValue(int64_t& value, const Reader& reader) { value = ReadWhole(reader, 0x1p63); }
void ReadValue(double& value, const Reader& reader) { value = ReadNumber(reader); }

void ReadValue(float& value, const Reader& reader) {
  const double number = ReadNumber(reader);
  // Converting a double beyond the float range is undefined, so it is refused first. Surplus
  // digits are merely rounded.
  if (std::abs(number) > std::numeric_limits<float>::max()) reader.Refuse("the number is too large");
  value = static_cast<float>(number);
}

void ReadValue(std::string& value, const Reader& reader) {
  if (!reader.json.IsString()) reader.Refuse("a text is expected");
  value = reader.json.AsString();
}

void ReadValue(Vec2& value, const Reader& reader) { value = ReadVector(reader, 2, 2); }
void ReadValue(Vec3& value, const Reader& reader) { value = ReadVector(reader, 2, 3); }
void ReadValue(Vec4& value, const Reader& reader) { value = ReadVector(reader, 4, 4); }
void ReadValue(Json& value, const Reader& reader) { value = reader.json; }

void ReadValue(Color& value, const Reader& reader) {
  if (reader.json.IsArray()) {
    // Starting from ones leaves alpha at 1 when only three channels are given.
    const Vec4 channels = ReadNumbers(reader, 3, 4, Vec4(1));
    value = {channels.r, channels.g, channels.b, channels.a};
    return;
  }
  const auto color = reader.json.IsString() ? Color::FromHex(reader.json.AsString()) : std::nullopt;
  if (!color) reader.Refuse("a colour such as \"#ffc857\" is expected");
  value = *color;
}

void ReadValue(Rotation& value, const Reader& reader) {
  value = reader.json.IsNumber() ? Rotation::Z(reader.As<float>()) : Rotation::Euler(ReadNumbers(reader, 3, 3));
}

void ReadValue(Rect& value, const Reader& reader) {
  const Vec4 edges = ReadNumbers(reader, 4, 4);
  value = {{edges[0], edges[1]}, {edges[2], edges[3]}};
}

// Also serves bool, the numbers and std::string, which convert to Json on the way in.
Json WriteValue(const Json& value) { return value; }
Json WriteValue(Vec2 v) { return Json::Array{v.x, v.y}; }
Json WriteValue(Vec3 v) { return Json::Array{v.x, v.y, v.z}; }
Json WriteValue(Vec4 v) { return Json::Array{v.x, v.y, v.z, v.w}; }
Json WriteValue(Color c) { return Json::Array{c.r, c.g, c.b, c.a}; }
Json WriteValue(const Rotation& r) { return WriteValue(r.Angles()); }
Json WriteValue(const Rect& r) { return Json::Array{r.min.x, r.min.y, r.max.x, r.max.y}; }

/// Visits the description and its bases, the base first.
template <class F>
void EachClass(const TypeInfo& type, void* self, F&& visit) {
  // The pointer is adjusted at each level, since a base part may lie at another address than the
  // whole.
  if (type.base) EachClass(*type.base, type.toBase(self), visit);
  visit(type, self);
}

void ReadMembers(const TypeInfo& type, void* record, const Reader& reader) {
  if (!reader.json.IsObject()) reader.Refuse("an object is expected");
  // Only the keys present are visited, so a field that the data leaves out keeps the value it had.
  for (const auto& member : reader.json.Members()) {
    const std::string& key = member.first;
    const bool known = detail::AnyClass(type, record, [&](const TypeInfo& level, void* self) {
      // This key switches the component through SetEnabled instead of the field table.
      if (&level == &TypeOf<Component>() && key == "enabled") {
        static_cast<Component*>(self)->SetEnabled(reader.Member(key).As<bool>());
        return true;
      }
      const auto field = std::ranges::find(level.fields, key, &TypeInfo::Field::name);
      if (field == level.fields.end()) return false;
      // From outside, a field whose type has no write, such as a Ref, is passed over but still
      // counts as known.
      if (!reader.context.outside || field->type->write) field->type->read(field->address(self), reader.Member(key));
      return true;
    });
    // In authored data an unknown key is refused, which catches misspelt names; recordId is let
    // through without a field.
    if (!known && !reader.context.outside && key != "recordId")
      reader.Member(key).Refuse(type.name + " has no such field");
  }
}

/// Runs a class's own code on authored data, so that whatever it throws names the place.
template <class F>
auto Refusing(const Reader& reader, F&& run) {
  try {
    return run();
  } catch (const std::exception& error) {
    reader.Refuse(error.what());
  }
}

}  // namespace

void Reader::Refuse(std::string_view reason) const {
  // Empty parts drop out, so without a node a message reads "shop.json: items[2].price: a number
  // is expected".
  List<std::string> parts = {context.source, context.node ? context.node->Path() : "", Path(), std::string(reason)};
  parts.RemoveIf(std::mem_fn(&std::string::empty));
  throw ContentError(Join(parts, ": "));
}

int Reader::Count() const {
  if (!json.IsArray()) Refuse("a list is expected");
  return static_cast<int>(json.Items().size());
}

std::string Reader::Path() const {
  // The outer readers are held by pointer, so they must outlive the inner one.
  const std::string above = outer ? outer->Path() : "";
  if (index >= 0) return fmt::format("{}[{}]", above, index);
  // A reader made by With has neither label nor index and adds nothing to the path.
  return fmt::format("{}{}{}", above, above.empty() || label.empty() ? "" : ".", label);
}

Node& Reader::NodeAt(std::string_view path) const {
  if (!context.node) Refuse("a record cannot refer to a node");
  Ref<Node> node = context.node;
  bool first = true;
  for (const std::string& step : Split(path, '/')) {
    if (step == "..") {
      // Going above the root leaves the node empty, which is refused below.
      node = node->Parent();
    } else if (step != ".") {
      // Only the first step looks around for the nearest match. In "Door/Lamp", Door may lie
      // further up, but Lamp must be found from that Door; in "../Lamp" the first step is used up
      // by the dots.
      node = first ? Nearest(*node, step) : node->Find(step);
    }
    if (!node)
      Refuse(first ? fmt::format("no node is called \"{}\"", step) : fmt::format("there is no node at \"{}\"", path));
    first = false;
  }
  return *node;
}

template <class T>
void PlainCodec<T>::Read(T& value, const Reader& reader) {
  ReadValue(value, reader);
}

template <class T>
Json PlainCodec<T>::Write(const T& value) {
  return WriteValue(value);
}

// The header only declares these functions, so a plain type missing from this list would fail to
// link.
template struct PlainCodec<bool>;
template struct PlainCodec<int>;
template struct PlainCodec<int64_t>;
template struct PlainCodec<float>;
template struct PlainCodec<double>;
template struct PlainCodec<std::string>;
template struct PlainCodec<Vec2>;
template struct PlainCodec<Vec3>;
template struct PlainCodec<Vec4>;
template struct PlainCodec<Color>;
template struct PlainCodec<Rotation>;
template struct PlainCodec<Rect>;
template struct PlainCodec<Json>;

int detail::ReadEnum(const EnumTable& table, const Reader& reader) {
  if (reader.json.IsString()) {
    // An unknown name drops through to the refusal that lists the valid ones. What is neither text
    // nor number is refused by the reading of the int.
    if (const auto value = table.Parse(reader.json.AsString())) return *value;
  } else if (const int value = reader.As<int>(); table.Has(value)) {
    return value;
  }
  List<std::string> names;
  for (const auto& member : table.members) names.push_back(member.name);
  reader.Refuse(fmt::format("{} is not one of {}", reader.json.Dump(), Join(names, ", ")));
}

// Null is a valid reference to nothing, but a path to no node, or to a node without the wanted
// class, is refused.
Object* detail::ReadReference(const Reader& reader, Object* (*pick)(Node&), const std::type_info& wanted) {
  if (reader.json.IsNull()) return nullptr;
  Node& node = reader.NodeAt(reader.As<std::string>());
  Object* object = pick(node);
  if (!object) reader.Refuse(fmt::format("{} has no {}", node.Path(), ClassName(wanted)));
  return object;
}

void detail::ReadFields(const TypeInfo& type, void* record, const Reader& reader) {
  // The nearest class with a shorthand, from the type upwards, expands the brief form.
  const TypeInfo* brief = &type;
  while (brief && !brief->shorthand) brief = brief->base;
  if (!brief || reader.context.outside) return ReadMembers(type, record, reader);
  // The shorthand is given the JSON in whatever form it has, so it must also cope with a full
  // object.
  const Json full = Refusing(reader, [&] { return brief->shorthand(reader.json); });
  ReadMembers(type, record, reader.With(full));
}

void detail::FinishReading(const TypeInfo& type, void* record, const Reader& reader) {
  // Base first, and at each level the limits before afterLoad. So afterLoad can count on the
  // limits of its own class and its bases, while a derived limit sees what a base's afterLoad has
  // changed.
  EachClass(type, record, [&](const TypeInfo& level, void* self) {
    for (const TypeInfo::Limit& limit : level.limits) {
      bool holds = false;
      try {
        holds = limit.holds(self);
      } catch (const std::exception&) {
        // A limit that trips over an empty reference or a short list does not hold.
      }
      if (!holds) reader.Refuse(limit.reason);
    }
    if (level.afterLoad) Refusing(reader, [&] { level.afterLoad(self); });
  });
}

void detail::ReadRecord(const TypeInfo& type, void* record, const Reader& reader) {
  // A nested record goes through both steps while these fields are read, so the outer limits see
  // it finished.
  ReadFields(type, record, reader);
  FinishReading(type, record, reader);
}

Json detail::WriteRecord(const TypeInfo& type, const void* record) {
  Json json = Json::Object();
  // The const is cast away because EachClass takes a plain pointer; the fields are only read.
  EachClass(type, const_cast<void*>(record), [&](const TypeInfo& level, void* self) {
    for (const TypeInfo::Field& field : level.fields) {
      if (field.type->write) json.Set(field.name, field.type->write(field.address(self)));
    }
  });
  return json;
}

void detail::RemapRecord(const TypeInfo& type, void* record, const CloneMap& clones) {
  EachClass(type, record, [&](const TypeInfo& level, void* self) {
    for (const TypeInfo::Field& field : level.fields) {
      // References change in place, so the record passed in has to be the clone's.
      if (field.type->remap) field.type->remap(field.address(self), clones);
    }
  });
}

}  // namespace platform
