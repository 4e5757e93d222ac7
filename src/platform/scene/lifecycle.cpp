/*
 * Takes nodes and components from their first activation to their end, with one shared `Scene` as
 * the record. A switch is handled in two passes: `SpreadActivity` sets the flags down the tree and
 * gathers the components affected, then `Refresh` brings each in line, calls it back and keeps the
 * tick lists. Destroying runs the callbacks at once but moves the objects to `remains`, which
 * `EndTick` frees last.
 */
#include "platform/scene/lifecycle.h"

#include "platform/content/documents.h"
#include "platform/core/static.h"
#include "platform/core/time.h"
#include "platform/scene/active_list.h"
#include "platform/scene/scene.h"

namespace platform {
namespace {

struct Doomed {
  Ref<Object> object;
  int64_t dueFrame;
};

struct Scene {
  std::unique_ptr<Node> root = Lifecycle::MakeRoot();
  std::vector<Ref<Component>> unstarted;
  ActiveList<Component> updating, lateUpdating;
  std::vector<Doomed> doomed;
  /// Destroyed, but kept until the tick ends, since their code may still be running.
  std::vector<std::unique_ptr<Object>> remains;
  std::string current;
  // Only the last `LoadScene` before the tick ends takes effect.
  std::optional<std::string> next;
  bool quitting = false;
};

Static<Scene> scene;

// They outlive launches, so that a count kept from an earlier one never matches again.
uint64_t& Changes() {
  static uint64_t changes = 0;
  return changes;
}
uint64_t& Switches() {
  static uint64_t switches = 0;
  return switches;
}

// `wanted` must be among `owners`. The search goes from the back, and `base()` points one past the
// element found, hence the `prev`: for C in A, B, C it is the end, and `prev` gives C.
template <class T>
std::unique_ptr<T> Extract(std::vector<std::unique_ptr<T>>& owners, const T& wanted) {
  const auto place = std::prev(
      std::find_if(owners.rbegin(), owners.rend(), [&](const auto& owner) { return owner.get() == &wanted; }).base());
  std::unique_ptr<T> taken = std::move(*place);
  owners.erase(place);
  return taken;
}

// A list taken beforehand, so that the caller can move nodes about while going through it.
std::vector<Node*> Subtree(const Node& top) {
  std::vector<Node*> nodes;
  top.Walk(Search::IncludeInactive, [&](Node& node) { nodes.push_back(&node); });
  return nodes;
}

void DestroyDue() {
  auto& doomed = scene->doomed;
  // The size is read anew each round, so what a farewell callback dooms for this frame still goes
  // in this pass.
  for (size_t i = 0; i < doomed.size(); ++i) {
    if (doomed[i].dueFrame <= Time::Frame()) DestroyNow(doomed[i].object);
  }
  std::erase_if(doomed, [](const Doomed& entry) { return !entry.object; });
}

}  // namespace

Node& SceneRoot() { return *scene->root; }

void Destroy(Ref<Object> object) {
  if (object) scene->doomed.push_back({object, Time::Frame()});
}

void DestroyAfter(Ref<Object> object, float seconds) {
  if (object) scene->doomed.push_back({object, Time::Frame() + (seconds > 0 ? TicksFor(seconds) : 0)});
}

// The callbacks run before this returns, but the memory stays until the tick ends.
void DestroyNow(Ref<Object> object) {
  if (const auto node = object.As<Node>()) Lifecycle::Destroy(*node);
  if (const auto component = object.As<Component>()) Lifecycle::Destroy(*component);
}

void LoadScene(std::string path) { scene->next = std::move(path); }

const std::string& CurrentScene() { return scene->current; }

void KeepAcrossScenes(Node& node) { Lifecycle::KeepAcrossScenes(node); }

bool IsQuitting() { return scene->quitting; }

// Both counts only grow, so their sum changes whenever either does. A search that includes
// inactive nodes finds the same after a switch and can ignore the second.
uint64_t SceneChanges(Search search) { return search == Search::IncludeInactive ? Changes() : Changes() + Switches(); }

void Lifecycle::Changed() { ++Changes(); }

void Lifecycle::Switched() { ++Switches(); }

std::unique_ptr<Node> Lifecycle::MakeRoot() {
  auto root = std::make_unique<Node>();
  // Set by hand, because `SpreadActivity` finds a node without a parent inactive.
  root->activeInHierarchy = true;
  return root;
}

Node& Lifecycle::Attach(std::unique_ptr<Node> node, Node& parent) {
  // The nodes below a dying parent have already been listed for their farewell, and a child
  // joining now would be missed.
  if (parent.dying) Fault(fmt::format("{} is destroyed and takes no child", parent.Path()));
  Changed();
  node->parent = &parent;
  node->Moved();
  return *parent.children.emplace_back(std::move(node));
}

std::unique_ptr<Node> Lifecycle::Detach(Node& node) {
  Changed();
  // The node must have a parent, so the root cannot be detached.
  return Extract(std::exchange(node.parent, nullptr)->children, node);
}

Component& Lifecycle::Attach(std::unique_ptr<Component> component, Node& node) {
  Changed();
  component->owner = &node;
  return *node.components.emplace_back(std::move(component));
}

void Lifecycle::SpreadActivity(Node& node, std::vector<Component*>& affected) {
  const bool active = node.activeSelf && !node.dying && node.parent && node.parent->activeInHierarchy;
  // Nodes below depend on this one only through this flag, so if it stays, theirs do too.
  // Switching off a child of an inactive node ends here and affects no component.
  if (std::exchange(node.activeInHierarchy, active) == active) return;
  for (const auto& component : node.components) affected.push_back(component.get());
  for (const auto& child : node.children) SpreadActivity(*child, affected);
}

// All flags change before any callback runs. A callback may switch things again: each component is then brought to
// whatever holds when its turn comes.
void Lifecycle::Refresh(Node& node) {
  std::vector<Component*> affected;
  SpreadActivity(node, affected);
  if (!node.activeInHierarchy) {
    // Done here and not in the `Refresh` of a component, whose own switch leaves its routines
    // running.
    for (Component* component : affected) component->StopAllRoutines();
  }
  // The plain pointers hold even if a callback destroys one of the components, since `remains`
  // keeps it.
  for (Component* component : affected) Refresh(*component);
}

void Lifecycle::Refresh(Component& component) {
  const auto inActiveNode = [&] { return component.owner->activeInHierarchy && !component.dying; };
  // The flag is set before the call, so a nested `Refresh` cannot bring a second `Awake`. The
  // component's own switch is not asked.
  if (inActiveNode() && !std::exchange(component.awake, true)) Guarded(&component, [&] { component.Awake(); });

  // Asked again, as `Awake` may have switched off the node or destroyed the component.
  const bool run = inActiveNode() && component.enabled;
  // Set before the callbacks to keep them paired: if `OnEnable` switches its component off, the
  // nested `Refresh` finds it running and calls `OnDisable` at once.
  if (std::exchange(component.running, run) == run) return;
  if (run) {
    // Switched off and on again before its `Start`, a component is listed twice; `StartNew` passes
    // over the second entry.
    if (!component.started) scene->unstarted.push_back(component);
    if (component.updates) scene->updating.Add(component);
    if (component.lateUpdates) scene->lateUpdating.Add(component);
    Guarded(&component, [&] { component.OnEnable(); });
  } else {
    scene->updating.Remove(component);
    scene->lateUpdating.Remove(component);
    Guarded(&component, [&] { component.OnDisable(); });
  }
}

void Lifecycle::Farewell(Component& component) {
  if (std::exchange(component.dying, true)) return;
  component.StopAllRoutines();
  // With `dying` set this can only switch off, so `OnDisable` comes before `OnDestroy`, and a
  // component never awake gets neither.
  Refresh(component);
  if (component.awake) Guarded(&component, [&] { component.OnDestroy(); });
}

void Lifecycle::Destroy(Component& component) {
  // In a dying node the node's own destruction says the farewell.
  if (component.dying || component.owner->dying) return;
  Farewell(component);
  component.Retire();
  Changed();
  scene->remains.push_back(Extract(component.owner->components, component));
}

// Everything is disabled first and then told of its end, and references into the tree hold until all have been told.
void Lifecycle::Destroy(Node& top) {
  if (top.dying) return;
  std::vector<Node*> nodes;
  top.Walk(Search::IncludeInactive, [&](Node& node) {
    node.dying = true;
    nodes.push_back(&node);
  });
  Refresh(top);
  for (Node* node : nodes) {
    // By index, because a callback may attach another component to this node, which is then told
    // as well.
    for (size_t i = 0; i < node->components.size(); ++i) Farewell(*node->components[i]);
  }
  for (Node* node : nodes) {
    for (const auto& component : node->components) component->Retire();
    node->Retire();
  }
  scene->remains.push_back(Detach(top));
}

void Lifecycle::StartNew() {
  auto& unstarted = scene->unstarted;
  // A component enabled by another's `Start` joins the end of the list and starts in this same
  // pass.
  for (size_t i = 0; i < unstarted.size(); ++i) {
    Component* component = unstarted[i].Get();
    // `started` is set only if the component is running. One that is switched off keeps it false
    // and is listed again when next enabled.
    if (!component || !component->running || std::exchange(component->started, true)) continue;
    Guarded(component, [&] { component->Start(); });
  }
  unstarted.clear();
}

void Lifecycle::Update() {
  scene->updating.ForEach([](Component& component) {
    // Enabled after this tick's `StartNew`, a component is already on the list but must wait for
    // its `Start`.
    if (component.started) Guarded(&component, [&] { component.Update(); });
    if (!component.updates) scene->updating.Remove(component);
  });
}

void Lifecycle::LateUpdate() {
  scene->lateUpdating.ForEach([](Component& component) {
    if (component.started) Guarded(&component, [&] { component.LateUpdate(); });
    if (!component.lateUpdates) scene->lateUpdating.Remove(component);
  });
}

void Lifecycle::ClearScene() {
  for (Node* node : Subtree(SceneRoot())) {
    // Lifted out first, or a kept node would be destroyed along with its parent.
    if (node->outlivesScene && node->Parent()) node->SetParent({});
  }
  for (const Ref<Node>& top : SceneRoot().Children()) {
    if (top && !top->outlivesScene) Destroy(*top);
  }
}

void Lifecycle::EndTick() {
  DestroyDue();
  // Taken out before loading, so a `LoadScene` called by the new scene's code waits for the next
  // tick.
  if (const auto path = std::exchange(scene->next, {})) {
    Guarded(nullptr, [&] {
      // Fetched before the old scene is cleared, so that a fault here leaves that scene standing.
      const Json& document = Document(*path);
      ClearScene();
      scene->current = *path;
      Instantiate(document);
      ForgetDocument(*path);  // built, it is read again only when the scene is loaded again
    });
    // Takes what was doomed for this frame during the change of scene.
    DestroyDue();
  }
  scene->remains.clear();
}

template <class F>
void Lifecycle::SendToActive(F send) {
  for (const Ref<Component>& component : FindComponents<Component>()) {
    // The list was made beforehand, and an earlier callback may have destroyed some of it.
    if (component && component->awake) Guarded(component.Get(), [&] { send(*component); });
  }
}

void Lifecycle::SendBackground(bool inBackground) {
  SendToActive([=](Component& component) { component.OnBackground(inBackground); });
}

void Lifecycle::SendFocus(bool hasFocus) {
  SendToActive([=](Component& component) { component.OnFocus(hasFocus); });
}

void Lifecycle::DestroyEverything() {
  scene->quitting = true;
  SendToActive([](Component& component) { component.OnQuit(); });
  // With the root off, all are disabled while all still exist, and nothing made from here on comes to life.
  Node& root = SceneRoot();
  root.activeInHierarchy = false;
  // Refreshing the root itself would do nothing, as its flag already matches.
  for (const Ref<Node>& top : root.Children()) {
    if (top) Refresh(*top);
  }
  while (!root.children.empty()) Destroy(*root.children.back());
  scene->remains.clear();
}

}  // namespace platform
