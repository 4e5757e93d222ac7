// The scene: making, finding and destroying nodes.
#pragma once

#include "platform/scene/component.h"

namespace platform {

class Json;

/// The unnamed node that holds the scene's top nodes.
Node& SceneRoot();

Ref<Node> CreateNode(std::string name, Ref<Node> parent = {});
/// Builds a packed node tree under `parent`, placed locally. Throws a `ContentError`, and adds nothing, if it is bad.
Ref<Node> Instantiate(const Json& tree, Ref<Node> parent = {});
/// Reads and checks a packed node tree as `Instantiate` would, shows it to `inspect`, and never activates it.
void CheckTree(const Json& tree, const std::function<void(Node&)>& inspect = {});
/// Copies a node, what is below it and their described fields, keeping the local pose. References within the copied
/// tree point into the copy.
Ref<Node> Clone(const Node& original, Ref<Node> parent = {});

/// Destroys a node or component at the end of the tick. An empty reference is ignored.
void Destroy(Ref<Object> object);
void DestroyAfter(Ref<Object> object, float seconds);
void DestroyNow(Ref<Object> object);

/// The first active node with that name, or at that "Name/Name" path.
Ref<Node> FindNode(std::string_view path);
List<Ref<Node>> FindNodesWithTag(std::string_view tag);
template <class T>
Ref<T> FindComponent(Search search = Search::ActiveOnly) {
  return SceneRoot().GetInChildren<T>(search);
}
template <class T>
List<Ref<T>> FindComponents(Search search = Search::ActiveOnly) {
  return SceneRoot().GetAllInChildren<T>(search);
}

/// At the end of the tick, replaces the scene with a packed document, such as "scenes/game.json".
void LoadScene(std::string path);
/// The document of the scene that is up; empty before the first.
const std::string& CurrentScene();
/// Lets a node outlive scene loads. It moves to the top of the scene then.
void KeepAcrossScenes(Node& node);

/// Grows whenever what a walk of the scene with that search meets may have changed: a node or component joined or
/// taken away, or a node moved among its siblings; for a walk of the active nodes, a node switched on or off too. It
/// never starts over, not even across launches.
uint64_t SceneChanges(Search search);

/// True while the app shuts down.
bool IsQuitting();

}  // namespace platform
