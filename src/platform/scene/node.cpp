/*
 * Keeps a tree of nodes and works out where each stands in the world. The local position, rotation
 * and scale are what is stored; world setters convert to them. The world matrix is a cache that
 * Moved marks stale and WorldMatrix rebuilds on demand, starting from the parent's. Attaching,
 * detaching and switching go through Lifecycle, with Refresh called once the new state is in
 * place.
 */
#include "platform/scene/node.h"

#include "platform/scene/lifecycle.h"
#include "platform/scene/scene.h"
#include "platform/scene/type.h"

namespace platform {
namespace {

/// Division in which an axis scaled to nothing gives 0.
Vec3 Unscale(Vec3 value, Vec3 scale) {
  for (int axis = 0; axis < 3; ++axis) value[axis] = scale[axis] == 0 ? 0 : value[axis] / scale[axis];
  return value;
}

}  // namespace

REGISTER(Node) {
  FIELDS(name, tag, layer);
  OPERATIONS(SetActive, SetSiblingIndex, SetLocalPosition, SetLocalAngle, SetLocalScale, SetPosition, Rotate);
  type.Operation("SetParent", [](Node& node, Ref<Node> parent) { node.SetParent(parent); });
}

Node::Node() = default;

Node::~Node() = default;

void Node::SetActive(bool active) {
  if (std::exchange(activeSelf, active) == active) return;
  Lifecycle::Switched();
  Lifecycle::Refresh(*this);
}

void Node::SetParent(Ref<Node> newParent, bool keepWorldPose) {
  Node& target = newParent ? *newParent : SceneRoot();
  // IsWithin counts the node itself too. A circle of parents would leave the upward recursion in
  // Path and WorldRotation without an end.
  if (target.IsWithin(*this)) Fault(fmt::format("{} cannot become a child of itself", Path()));
  if (dying || target.dying) return;

  // Must come before Detach, since the world values are read through the old parent. Under the
  // same parent the local values stay as they are, free of rounding. A world scale of 6 under a
  // target scale of 3 becomes 2.
  if (keepWorldPose && &target != parent) {
    localPosition = target.ToLocal(Position());
    localRotation = target.WorldRotation().Inverse() * WorldRotation();
    localScale = Unscale(WorldScale(), target.WorldScale());
  }
  Lifecycle::Attach(Lifecycle::Detach(*this), target);
  Moved();
  Lifecycle::Refresh(*this);
}

Ref<Node> Node::Child(int index) const {
  if (index < 0 || index >= ChildCount()) Fault(fmt::format("{} has no child {}", Path(), index));
  return children[index].get();
}

List<Ref<Node>> Node::Children() const {
  List<Ref<Node>> copy;
  copy.reserve(children.size());
  for (const auto& child : children) copy.push_back(child.get());
  return copy;
}

Ref<Node> Node::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  for (const auto& child : children) {
    if (child->name != path.substr(0, slash)) continue;
    if (slash == path.npos) return child.get();
    // A miss goes on to the next child of the same name: of two Rooms, "Room/Door" finds the
    // second's Door if the first has none.
    if (const Ref<Node> found = child->Find(path.substr(slash + 1))) return found;
  }
  return {};
}

Ref<Node> Node::FindDescendant(std::string_view descendantName) const {
  // Goes level by level, so the nearest match wins. The loop counts by index because push_back may
  // move the queue's storage.
  std::vector<const Node*> queue{this};
  for (size_t i = 0; i < queue.size(); ++i) {
    for (const auto& child : queue[i]->children) {
      if (child->name == descendantName) return child.get();
      if (!child->children.empty()) queue.push_back(child.get());
    }
  }
  return {};
}

int Node::SiblingIndex() const {
  if (!parent) return 0;
  return static_cast<int>(std::ranges::find(parent->children, this, &std::unique_ptr<Node>::get) -
                          parent->children.begin());
}

void Node::SetSiblingIndex(int index) {
  if (!parent) return;
  auto& siblings = parent->children;
  const auto from = siblings.begin() + SiblingIndex();
  const auto to = siblings.begin() + Clamp(index, 0, parent->ChildCount() - 1);
  if (from != to) Lifecycle::Changed();
  // The nodes in between shift by one and keep their order. In A B C D, moving B to 3 gives A C D
  // B, and moving D to 1 gives A D B C.
  if (from < to) std::rotate(from, from + 1, to + 1);
  if (from > to) std::rotate(to, from, from + 1);
}

bool Node::IsWithin(const Node& ancestor) const { return this == &ancestor || (parent && parent->IsWithin(ancestor)); }

bool Node::ComesBefore(const Node& other) const {
  if (IsWithin(other)) return false;
  if (other.IsWithin(*this)) return true;
  // Climbs to the two siblings below the lowest common ancestor, whose order decides. Nodes of
  // separate trees end at two roots, both with index 0, so neither comes first.
  const Node* mine = this;
  while (mine->parent && !other.IsWithin(*mine->parent)) mine = mine->parent;
  const Node* theirs = &other;
  while (theirs->parent != mine->parent) theirs = theirs->parent;
  return mine->SiblingIndex() < theirs->SiblingIndex();
}

std::string Node::Path() const {
  const std::string above = parent ? parent->Path() : "";
  return above.empty() ? name : above + '/' + name;
}

void Node::SetLocalRotation(const Rotation& rotation) {
  localRotation = rotation;
  Moved();
}

void Node::SetLocalScale(Vec3 scale) {
  localScale = scale;
  Moved();
}

void Node::SetPosition(Vec3 position) { SetLocalPosition(parent ? parent->ToLocal(position) : position); }

Rotation Node::WorldRotation() const { return parent ? parent->WorldRotation() * localRotation : localRotation; }

void Node::SetWorldRotation(const Rotation& rotation) {
  SetLocalRotation(parent ? parent->WorldRotation().Inverse() * rotation : rotation);
}

Vec3 Node::WorldScale() const { return parent ? parent->WorldScale() * localScale : localScale; }

// Undoes the outermost ancestor first and this node last: its shift, its turn (a rotation matrix's
// transpose is its inverse), then its scale. With position 10, scale 2 and no turn, 16 becomes 3.
Vec3 Node::ToLocal(Vec3 worldPoint) const {
  const Vec3 inParent = parent ? parent->ToLocal(worldPoint) : worldPoint;
  return Unscale(glm::transpose(localRotation.Matrix()) * (inParent - localPosition), localScale);
}

void Node::UpdateWorldMatrix() const {
  const glm::mat3 turn = localRotation.Matrix();
  const Mat4 local(Vec4(turn[0] * localScale.x, 0), Vec4(turn[1] * localScale.y, 0), Vec4(turn[2] * localScale.z, 0),
                   Vec4(localPosition, 1));
  // Asking the parent first also clears its mark. A clean node so has clean ancestors, which Moved
  // relies on when it stops at a node already marked.
  worldMatrix = parent ? parent->WorldMatrix() * local : local;
  moved = false;
}

Component& Node::Add(std::unique_ptr<Component> component) {
  if (dying) Fault(fmt::format("{} is destroyed and takes no component", Path()));
  Component& added = Lifecycle::Attach(std::move(component), *this);
  Lifecycle::Refresh(added);
  return added;
}

Component* Node::FirstOfClass(const std::type_info& type) const {
  for (const auto& owned : components) {
    if (Component* component = owned.get(); typeid(*component) == type) return component;
  }
  return nullptr;
}

}  // namespace platform
