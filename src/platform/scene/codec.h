// How values are read from data, written to JSON and carried into clones.
#pragma once

#include "platform/core/enum.h"
#include "platform/core/json.h"
#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace platform {

class TypeInfo;
template <class T>
const TypeInfo& TypeOf();

/// A type with its own `static void Describe(Type<T>&)`.
template <class T>
concept Described = requires { static_cast<void (*)(Type<T>&)>(&T::Describe); };

/// Specialise this to let a type be a field or an argument:
///
///     static void Read(T& value, const Reader& reader);
///     static Json Write(const T& value);                     // without it, stored and remote JSON leave the field out
///     static void Remap(T& value, const CloneMap& clones);   // only for what refers to nodes or components
template <class T>
struct Codec {};

/// A JSON value that is being read, and where it came from.
class Reader {
 public:
  struct Context {
    std::string source;    // the file, for messages
    std::string document;  // the record file that "#key" refers to
    Node* node = nullptr;  // where reference paths start
    bool outside = false;  // stored or remote text: unknown members are ignored
  };

  Reader(const Json& json, const Context& context, std::string_view label = {})
      : json(json), context(context), label(label) {}

  /// Throws a `ContentError` with file, path and reason.
  [[noreturn]] void Refuse(std::string_view reason) const;
  template <class T>
  void Into(T& value) const {
    Codec<T>::Read(value, *this);
  }
  template <class T>
  T As() const {
    T value{};
    Into(value);
    return value;
  }
  /// A missing member reads as null.
  Reader Member(std::string_view key) const { return Reader(json[key], *this, key, -1); }
  /// Refuses what is not a list.
  int Count() const;
  Reader Item(int index) const { return Reader(json.Items().at(index), *this, {}, index); }
  /// Another value standing in the same place.
  Reader With(const Json& other) const { return Reader(other, *this, {}, -1); }

  /// The node that a reference path names; refuses one that names none.
  Node& NodeAt(std::string_view path) const;

  const Json& json;
  const Context& context;

 private:
  Reader(const Json& json, const Reader& outer, std::string_view label, int index)
      : json(json), context(outer.context), outer(&outer), label(label), index(index) {}
  std::string Path() const;

  const Reader* outer = nullptr;
  std::string_view label;
  int index = -1;
};

/// Originals and their copies, during a `Clone`.
using CloneMap = std::unordered_map<const Object*, Object*>;

template <class T>
concept Readable = requires(T& value, const Reader& reader) { Codec<T>::Read(value, reader); };
template <class T>
concept Writable = requires(const T& value) { Codec<T>::Write(value); };
template <class T>
concept Remappable = requires(T& value, const CloneMap& clones) { Codec<T>::Remap(value, clones); };

/// The codec of a plain value, defined in codec.cpp.
template <class T>
struct PlainCodec {
  static void Read(T& value, const Reader& reader);
  static Json Write(const T& value);
};
// clang-format off
template <> struct Codec<bool> : PlainCodec<bool> {};
template <> struct Codec<int> : PlainCodec<int> {};
template <> struct Codec<int64_t> : PlainCodec<int64_t> {};
template <> struct Codec<float> : PlainCodec<float> {};
template <> struct Codec<double> : PlainCodec<double> {};
template <> struct Codec<std::string> : PlainCodec<std::string> {};
template <> struct Codec<Vec2> : PlainCodec<Vec2> {};          // [x, y], or one number for both
template <> struct Codec<Vec3> : PlainCodec<Vec3> {};          // [x, y, z], [x, y], or one number for all
template <> struct Codec<Vec4> : PlainCodec<Vec4> {};
template <> struct Codec<Color> : PlainCodec<Color> {};        // "#rrggbb", "#rrggbbaa" or [r, g, b, a]
template <> struct Codec<Rotation> : PlainCodec<Rotation> {};  // a z angle, or [x, y, z]
template <> struct Codec<Rect> : PlainCodec<Rect> {};          // [left, bottom, right, top]
template <> struct Codec<Json> : PlainCodec<Json> {};          // as it stands
// clang-format on

namespace detail {
int ReadEnum(const EnumTable& table, const Reader& reader);
Object* ReadReference(const Reader& reader, Object* (*pick)(Node&), const std::type_info& wanted);
void ReadRecord(const TypeInfo& type, void* record, const Reader& reader);
Json WriteRecord(const TypeInfo& type, const void* record);
void RemapRecord(const TypeInfo& type, void* record, const CloneMap& clones);
}  // namespace detail

/// By name or number; written as the number.
template <class E>
  requires std::is_enum_v<E>
struct Codec<E> {
  static void Read(E& value, const Reader& reader) {
    value = static_cast<E>(detail::ReadEnum(EnumTableOf<E>(), reader));
  }
  static Json Write(E value) { return static_cast<int>(value); }
};

/// A path, or null. A component is the first of its class on that node.
template <class T>
struct Codec<Ref<T>> {
  static void Read(Ref<T>& value, const Reader& reader) {
    const auto pick = [](Node& node) -> Object* {
      if constexpr (std::is_base_of_v<T, Node>) {
        return &node;
      } else {
        return node.First<T>();
      }
    };
    value = static_cast<T*>(detail::ReadReference(reader, pick, typeid(T)));
  }
  static void Remap(Ref<T>& value, const CloneMap& clones) {
    if (const auto found = clones.find(value.Get()); found != clones.end()) value = static_cast<T*>(found->second);
  }
};

/// Replaced whole.
template <class T>
struct Codec<List<T>> {
  static void Read(List<T>& list, const Reader& reader)
    requires Readable<T>
  {
    list.clear();
    for (int i = 0, count = reader.Count(); i < count; ++i) list.push_back(reader.Item(i).As<T>());
  }
  static Json Write(const List<T>& list)
    requires Writable<T>
  {
    Json json = Json::Array();
    for (const T& item : list) json.Push(Codec<T>::Write(item));
    return json;
  }
  static void Remap(List<T>& list, const CloneMap& clones)
    requires Remappable<T>
  {
    for (T& item : list) Codec<T>::Remap(item, clones);
  }
};

/// An object with keys of the author's choice.
template <class T>
struct Codec<std::map<std::string, T>> {
  static void Read(std::map<std::string, T>& map, const Reader& reader) {
    if (!reader.json.IsObject()) reader.Refuse("an object is expected");
    map.clear();
    for (const auto& member : reader.json.Members()) reader.Member(member.first).Into(map[member.first]);
  }
  static void Remap(std::map<std::string, T>& map, const CloneMap& clones)
    requires Remappable<T>
  {
    for (auto& member : map) Codec<T>::Remap(member.second, clones);
  }
};

/// For a field whose absence means something.
template <class T>
struct Codec<std::optional<T>> {
  static void Read(std::optional<T>& value, const Reader& reader)
    requires Readable<T>
  {
    value = reader.json.IsNull() ? std::nullopt : std::optional(reader.As<T>());
  }
  static Json Write(const std::optional<T>& value)
    requires Writable<T>
  {
    return value ? Codec<T>::Write(*value) : Json();
  }
  static void Remap(std::optional<T>& value, const CloneMap& clones)
    requires Remappable<T>
  {
    if (value) Codec<T>::Remap(*value, clones);
  }
};

/// A described record, held by value.
template <Described T>
struct Codec<T> {
  static void Read(T& record, const Reader& reader) { detail::ReadRecord(TypeOf<T>(), &record, reader); }
  static Json Write(const T& record) { return detail::WriteRecord(TypeOf<T>(), &record); }
  static void Remap(T& record, const CloneMap& clones) { detail::RemapRecord(TypeOf<T>(), &record, clones); }
};

/// One C++ type's codec behind function pointers; what the type cannot do is null. Compare them by address.
struct ValueType {
  std::shared_ptr<void> (*create)() = nullptr;
  void (*copy)(void* to, const void* from) = nullptr;
  void (*read)(void* value, const Reader& reader) = nullptr;
  Json (*write)(const void* value) = nullptr;
  void (*remap)(void* value, const CloneMap& clones) = nullptr;
};

template <class T>
inline constexpr ValueType kValueType = [] {
  ValueType type;
  if constexpr (Readable<T>) {
    type.create = [] {
      return std::shared_ptr<void>(static_cast<void*>(new T()), +[](void* value) { delete static_cast<T*>(value); });
    };
    type.copy = [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); };
    type.read = [](void* value, const Reader& reader) { Codec<T>::Read(*static_cast<T*>(value), reader); };
  }
  if constexpr (Writable<T>) {
    type.write = [](const void* value) { return Codec<T>::Write(*static_cast<const T*>(value)); };
  }
  if constexpr (Remappable<T>) {
    type.remap = [](void* value, const CloneMap& clones) { Codec<T>::Remap(*static_cast<T*>(value), clones); };
  }
  return type;
}();

/// A value of some described type that lives elsewhere: a field, or an argument of a call by name.
struct ValueView {
  const ValueType* type = nullptr;
  void* address = nullptr;

  template <class T>
  static ValueView Of(const T& value) {
    return {&kValueType<T>, const_cast<T*>(&value)};
  }
  /// Null when it is of another type.
  template <class T>
  T* As() const {
    return type == &kValueType<T> ? static_cast<T*>(address) : nullptr;
  }
  explicit operator bool() const { return address != nullptr; }
};

}  // namespace platform
