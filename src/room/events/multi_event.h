// Lists of calls by name and typed arguments, which can wait for each other.
//
//     {"callbacks": [{"target": "Door", "component": "Animator", "method": "SetTrigger", "waitForIt": true,
//                     "arguments": [{"type": "String", "string": "open"}]}]}
#pragma once

#include "game.h"

namespace room {

/// The kind of an argument. Its value stands in the member of that name; from `Object` on, in "object".
// clang-format off
enum class MultiType {
  Int = 0, String, Bool, Float, Double,
  Color = 100, Vector2, Vector3, Vector4,
  Object = 200, GameObject, Transform, Camera, Light, Collider, Renderer, Material, Texture,
};
// clang-format on

/// One call of a described operation of a component, or of the node when no component is named.
/// When the target has no operation of that name and those kinds of parameter, it does nothing.
class MultiCallback {
 public:
  /// Starts a routine, but does not wait for it.
  void Invoke() const { Call(); }
  /// Waits for the routine, if it is one, and then for a frame.
  static Routine InvokeCoroutine(MultiCallback callback);

  bool waitForIt = false;

 private:
  friend struct platform::Codec<MultiCallback>;

  RoutineHandle Call() const;

  Ref<Object> component;
  const TypeInfo::Operation* method = nullptr;
  List<std::shared_ptr<void>> arguments;
};

struct MultiEvent {
  static void Describe(Type<MultiEvent>& type);

  /// Calls all at once; when any has `waitForIt`, each waits for the one before it.
  void Invoke() const;

  List<MultiCallback> callbacks;
};

/// What the waiting sequences run on. They end with the scene.
class MultiEventHost final : public Component {
 public:
  static void Describe(Type<MultiEventHost>& type);

  /// Made when there is none.
  static MultiEventHost& Instance();

 private:
  static inline Ref<MultiEventHost> instance;
};

}  // namespace room

template <>
inline constexpr int platform::kEnumLimit<room::MultiType> = 208;

template <>
struct platform::Codec<room::MultiCallback> {
  static void Read(room::MultiCallback& callback, const Reader& reader);
  static void Remap(room::MultiCallback& callback, const CloneMap& clones);
};
