#pragma once

#include "platform/core/cast.h"
#include "platform/core/list.h"
#include "platform/core/math.h"
#include "platform/scene/ref.h"

namespace platform {

class Component;
template <class T>
class Type;

/// Whether a search also looks at nodes that are switched off. The node it starts from is always looked at.
enum class Search { ActiveOnly, IncludeInactive };

/// A scene object: a name, a place, children and components. scene.h makes, finds and destroys them.
class Node final : public Object {
 public:
  static void Describe(Type<Node>& type);
  Node();
  ~Node() override;

  std::string name;
  std::string tag = "Untagged";
  int layer = 0;

  /// Its own switch. Enabling and disabling of components happens inside the call.
  void SetActive(bool active);
  bool IsActiveSelf() const { return activeSelf; }
  /// True when it and all its ancestors are switched on.
  bool IsActive() const { return activeInHierarchy; }

  // Hierarchy.

  /// Empty for a node at the top of the scene.
  Ref<Node> Parent() const { return parent && parent->parent ? parent : nullptr; }
  /// Makes it the last child of `newParent` (empty: of the scene), keeping its world pose or else its local one.
  void SetParent(Ref<Node> newParent, bool keepWorldPose = true);
  int ChildCount() const { return static_cast<int>(children.size()); }
  /// An index out of range is a fault.
  Ref<Node> Child(int index) const;
  /// A copy, safe to walk while the hierarchy changes.
  List<Ref<Node>> Children() const;
  /// The child at "Name" or "Name/Name", active or not; empty when there is none.
  Ref<Node> Find(std::string_view path) const;
  /// The nearest descendant of that name, active or not.
  Ref<Node> FindDescendant(std::string_view descendantName) const;
  int SiblingIndex() const;
  /// The index is limited to the siblings there are.
  void SetSiblingIndex(int index);
  /// True for `ancestor` itself too.
  bool IsWithin(const Node& ancestor) const;
  /// True when a depth-first walk of the scene meets this before `other`.
  bool ComesBefore(const Node& other) const;
  /// "Room/Door/Handle"
  std::string Path() const;

  // Place, in the parent's frame.

  Vec3 LocalPosition() const { return localPosition; }
  void SetLocalPosition(Vec3 position) {
    localPosition = position;
    Moved();
  }
  const Rotation& LocalRotation() const { return localRotation; }
  void SetLocalRotation(const Rotation& rotation);
  /// The z angle, in [0, 360).
  float LocalAngle() const { return localRotation.Angle(); }
  /// Sets the whole rotation to a turn about z.
  void SetLocalAngle(float degrees) { SetLocalRotation(Rotation::Z(degrees)); }
  /// Turns further about its own z axis.
  void Rotate(float degrees) { SetLocalRotation(localRotation * Rotation::Z(degrees)); }
  Vec3 LocalScale() const { return localScale; }
  void SetLocalScale(Vec3 scale);

  // Place, in the world.

  Vec3 Position() const { return WorldMatrix()[3]; }
  void SetPosition(Vec3 position);
  Rotation WorldRotation() const;
  void SetWorldRotation(const Rotation& rotation);
  float Angle() const { return WorldRotation().Angle(); }
  void SetAngle(float degrees) { SetWorldRotation(Rotation::Z(degrees)); }
  /// The product of the scales down to here.
  Vec3 WorldScale() const;
  const Mat4& WorldMatrix() const {
    if (moved) UpdateWorldMatrix();
    return worldMatrix;
  }
  Vec3 ToWorld(Vec3 localPoint) const { return WorldMatrix() * Vec4(localPoint, 1); }
  /// An axis scaled to nothing gives 0.
  Vec3 ToLocal(Vec3 worldPoint) const;

  // Components. Searches go by base class, depth first.

  /// On an active node it is created and enabled inside the call.
  template <class T>
  Ref<T> Add() {
    return static_cast<T&>(Add(std::make_unique<T>()));
  }
  Component& Add(std::unique_ptr<Component> component);
  template <class T>
  Ref<T> Get() const {
    return First<T>();
  }
  template <class T>
  Ref<T> GetOrAdd() {
    const Ref<T> found = Get<T>();
    return found ? found : Add<T>();
  }
  /// A `T` itself, not of a class derived from it.
  template <class T>
  Ref<T> GetExact() const {
    return static_cast<T*>(FirstOfClass(typeid(T)));
  }
  template <class T>
  List<Ref<T>> GetAll() const {
    List<Ref<T>> found;
    Collect(found);
    return found;
  }
  /// On this node or below it.
  template <class T>
  Ref<T> GetInChildren(Search search = Search::ActiveOnly) const {
    if (T* own = First<T>()) return own;
    for (const auto& child : children) {
      if (!child->Matches(search)) continue;
      if (const Ref<T> found = child->GetInChildren<T>(search)) return found;
    }
    return {};
  }
  template <class T>
  List<Ref<T>> GetAllInChildren(Search search = Search::ActiveOnly) const {
    List<Ref<T>> found;
    Walk(search, [&](const Node& node) { node.Collect(found); });
    return found;
  }
  /// On this node or above it.
  template <class T>
  Ref<T> GetInParents() const {
    for (const Node* node = this; node; node = node->parent) {
      if (T* found = node->First<T>()) return found;
    }
    return {};
  }

  // For walks that change nothing and must not allocate.

  const std::vector<std::unique_ptr<Node>>& OwnedChildren() const { return children; }
  const std::vector<std::unique_ptr<Component>>& OwnedComponents() const { return components; }
  /// Visits this node and its descendants, depth first. `visit` must not change the hierarchy.
  template <class F>
  void Walk(Search search, F&& visit) const {
    visit(const_cast<Node&>(*this));
    for (const auto& child : children) {
      if (child->Matches(search)) child->Walk(search, visit);
    }
  }
  /// The first component that is a `T`, which may be any interface, or null.
  template <class T>
  T* First() const {
    for (const auto& component : components) {
      if (T* found = CastTo<T>(component.get())) return found;
    }
    return nullptr;
  }

 private:
  friend class Lifecycle;

  bool Matches(Search search) const { return activeSelf || search == Search::IncludeInactive; }
  Component* FirstOfClass(const std::type_info& type) const;
  template <class T>
  void Collect(List<Ref<T>>& found) const {
    for (const auto& component : components) {
      if (T* match = CastTo<T>(component.get())) found.push_back(match);
    }
  }
  void Moved() {
    if (moved) return;
    moved = true;
    for (const auto& child : children) child->Moved();
  }
  void UpdateWorldMatrix() const;

  Vec3 localPosition{0};
  mutable bool moved = true;  // set on a node, it is set on all below it
  bool activeSelf = true;
  bool activeInHierarchy = false;
  bool dying = false;
  std::vector<std::unique_ptr<Node>> children;
  Node* parent = nullptr;
  Rotation localRotation;
  Vec3 localScale{1};
  mutable Mat4 worldMatrix{1};
  std::vector<std::unique_ptr<Component>> components;
  bool outlivesScene = false;
};

}  // namespace platform
