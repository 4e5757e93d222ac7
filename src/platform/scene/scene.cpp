/*
 * Makes node trees from a name, from packed JSON or from an existing tree, and searches the scene
 * for nodes. Each tree is built in full away from the scene and then passes through `Place`, which
 * attaches and refreshes it; a build that throws therefore leaves the scene as it was. JSON goes
 * through `TreeBuilder`, which creates the objects first and fills in the components afterwards,
 * while cloning copies fields first and redirects references in a second pass.
 */
#include "platform/scene/scene.h"

#include <cctype>

#include "platform/scene/lifecycle.h"
#include "platform/scene/type.h"

namespace platform {
namespace {

/// Builds a packed tree away from the scene. All nodes and components exist before any field is read, so a reference
/// may point forward, and all fields are read before any limit is checked.
class TreeBuilder {
 public:
  // `BuildNode` only queues component data in `unread`; the two loops then run over the complete
  // tree. Merging them would check a component's limits while those queued after it are still
  // unread.
  explicit TreeBuilder(const Json& json) : top(BuildNode(json, shelf, kNoSource)) {
    for (const Unread& entry : unread) Read(entry, detail::ReadFields);
    for (const Unread& entry : unread) Read(entry, detail::FinishReading);
  }

  Node& Top() const { return top; }

 private:
  struct Unread {
    Component& component;
    const Json::Member& json;
    const std::string& source;  // held by the tree's text, which outlives the builder
  };

  // A named object, because contexts and `Unread` entries refer to it after `BuildNode` has
  // returned; a temporary would dangle.
  static inline const std::string kNoSource;

  static void Read(const Unread& entry, void (*step)(const TypeInfo&, void*, const Reader&)) {
    const Reader::Context context{.source = entry.source, .node = &entry.component.node()};
    step(TypeOf(entry.component), detail::SelfOf(entry.component),
         Reader(entry.json.second, context, entry.json.first));
  }

  /// A scale leaves z alone unless it says otherwise, since z orders touches.
  static Vec3 ReadScale(const Reader& reader) {
    // `[2, 3]` becomes (2, 3, 1), while `[2, 3, 4]` is taken whole.
    return reader.json.IsArray() && reader.Count() == 3 ? reader.As<Vec3>() : Vec3(reader.As<Vec2>(), 1);
  }

  static void ReadProperty(Node& node, std::string_view key, const Reader& value) {
    if (key == "active") return node.SetActive(value.As<bool>());
    if (key == "tag") return value.Into(node.tag);
    if (key == "layer") return value.Into(node.layer);
    if (key == "at") return node.SetLocalPosition(value.As<Vec3>());
    if (key == "angle" || key == "rotation") return node.SetLocalRotation(value.As<Rotation>());
    if (key == "scale") return node.SetLocalScale(ReadScale(value));
    // `BuildNode` handles these three itself, so they pass here without effect.
    if (key != "name" && key != "source" && key != "children") value.Refuse("a node has no such property");
  }

  // Attaches each node before reading it and descends depth first, so a parent's components are
  // queued before its children's. A node without a `source` string of its own takes the one its
  // parent uses.
  Node& BuildNode(const Json& json, Node& parent, const std::string& outerSource) {
    Node& node = Lifecycle::Attach(std::make_unique<Node>(), parent);
    const std::string& source = json["source"].IsString() ? json["source"].AsString() : outerSource;
    const Reader::Context context{.source = source, .node = &node};
    const Reader reader(json, context);
    if (!json.IsObject()) reader.Refuse("a node is expected");
    if (json.Find("name")) reader.Member("name").Into(node.name);

    for (const Json::Member& member : json.Members()) {
      const std::string& key = member.first;
      // The first letter tells the two kinds apart: `tag` is a property, `Door` a component. An
      // empty key yields the terminating null here and ends up refused as a property. The cast is
      // needed because `isupper` is undefined for negative values.
      if (!std::isupper(static_cast<unsigned char>(key[0]))) {
        ReadProperty(node, key, reader.Member(key));
        continue;
      }
      // The part from `#` on is dropped, so `Door` and `Door#2` are distinct keys that both create
      // a `Door`. Without a `#`, `find` gives `npos` and the whole key is kept.
      auto component = detail::CreateComponent(key.substr(0, key.find('#')));
      if (!component) reader.Refuse(fmt::format("unknown component \"{}\"", key));
      unread.push_back({Lifecycle::Attach(std::move(component), node), member, source});
    }
    if (json.Find("children")) {
      const Reader children = reader.Member("children");
      for (int i = 0; i < children.Count(); ++i) BuildNode(children.Item(i).json, node, source);
    }
    return node;
  }

  Node shelf;  // stands in for the scene's root, but is never active
  std::vector<Unread> unread;
  // Must stay below `shelf` and `unread`: its initializer runs `BuildNode`, which uses both, and
  // members are initialized in the order of their declaration.
  Node& top;
};

Ref<Node> Place(std::unique_ptr<Node> tree, Ref<Node> parent) {
  const Ref<Node> placed = Lifecycle::Attach(std::move(tree), parent ? *parent : SceneRoot());
  Lifecycle::Refresh(*placed);
  return placed;
}

// Both addresses must be the ones `type` expects. A base may lie at another offset within the
// object, so `toBase` converts them before the inherited fields are copied.
void CopyFields(const TypeInfo& type, void* to, void* from) {
  for (const TypeInfo::Field& field : type.fields) field.type->copy(field.address(to), field.address(from));
  if (type.base) CopyFields(*type.base, type.toBase(to), type.toBase(from));
}

std::unique_ptr<Node> CopyTree(const Node& original, CloneMap& clones) {
  auto copy = std::make_unique<Node>();
  clones[&original] = copy.get();
  CopyFields(TypeOf<Node>(), copy.get(), const_cast<Node*>(&original));
  copy->SetActive(original.IsActiveSelf());
  copy->SetLocalPosition(original.LocalPosition());
  copy->SetLocalRotation(original.LocalRotation());
  copy->SetLocalScale(original.LocalScale());

  for (const auto& owned : original.OwnedComponents()) {
    Component& component = *owned;
    // Looked up by class, so a component made from a named variant gets a plain twin, and what the
    // variant set up reaches it only through the described fields and the enabled flag. Null also
    // for a registered class without a default constructor.
    auto twin = detail::CreateComponent(typeid(component));
    if (!twin) Fault(fmt::format("{} is not registered and cannot be cloned", detail::ClassName(typeid(component))));
    clones[&component] = twin.get();
    twin->SetEnabled(component.IsEnabled());
    CopyFields(TypeOf(component), detail::SelfOf(*twin), detail::SelfOf(component));
    Lifecycle::Attach(std::move(twin), *copy);
  }
  for (const auto& child : original.OwnedChildren()) Lifecycle::Attach(CopyTree(*child, clones), *copy);
  return copy;
}

// Matches the entries `CopyTree` adds to the map: a node with two components and one bare child
// gives 1 + 2 + 1 = 4.
size_t ClonedObjectCount(const Node& node) {
  size_t count = 1 + node.OwnedComponents().size();
  for (const auto& child : node.OwnedChildren()) count += ClonedObjectCount(*child);
  return count;
}

}  // namespace

Ref<Node> CreateNode(std::string name, Ref<Node> parent) {
  auto node = std::make_unique<Node>();
  node->name = std::move(name);
  return Place(std::move(node), parent);
}

Ref<Node> Instantiate(const Json& tree, Ref<Node> parent) {
  TreeBuilder builder(tree);
  // Detaching takes the tree off the shelf before the builder, and the shelf with it, is
  // destroyed.
  return Place(Lifecycle::Detach(builder.Top()), parent);
}

// The tree is still on the shelf when `inspect` sees it and goes away with the builder, so
// `inspect` must not keep pointers into it.
void CheckTree(const Json& tree, const std::function<void(Node&)>& inspect) {
  TreeBuilder builder(tree);
  if (inspect) inspect(builder.Top());
}

Ref<Node> Clone(const Node& original, Ref<Node> parent) {
  CloneMap clones;
  clones.reserve(ClonedObjectCount(original));
  std::unique_ptr<Node> copy = CopyTree(original, clones);
  // Has to wait for the whole copy, since a field may refer to a node or component that is copied
  // later than its holder.
  for (const auto& [from, twin] : clones) detail::RemapRecord(TypeOf(*twin), detail::SelfOf(*twin), clones);
  return Place(std::move(copy), parent);
}

Ref<Node> FindNode(std::string_view path) {
  if (path.starts_with('/')) path.remove_prefix(1);
  Ref<Node> found;
  SceneRoot().Walk(Search::ActiveOnly, [&](Node& node) {
    if (found) return;
    // An inactive match does not end the search; the nodes after it are still tried.
    if (const Ref<Node> match = node.Find(path); match && match->IsActive()) found = match;
  });
  return found;
}

List<Ref<Node>> FindNodesWithTag(std::string_view tag) {
  List<Ref<Node>> found;
  SceneRoot().Walk(Search::ActiveOnly, [&](Node& node) {
    if (node.tag == tag) found.push_back(node);
  });
  return found;
}

}  // namespace platform
