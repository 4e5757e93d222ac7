#pragma once

#include "platform/scene/component.h"

namespace platform {

/// The one place that attaches, enables, ticks and destroys nodes and components. Not for game code.
class Lifecycle {
 public:
  static void StartNew();
  static void Update();
  static void LateUpdate();
  /// Deferred destroys and the scene load; then frees what has been destroyed.
  static void EndTick();
  static void SendBackground(bool inBackground);
  static void SendFocus(bool hasFocus);
  static void DestroyEverything();

  /// Joins a tree to a parent. Nothing is enabled before `Refresh`.
  static Node& Attach(std::unique_ptr<Node> node, Node& parent);
  static std::unique_ptr<Node> Detach(Node& node);
  static Component& Attach(std::unique_ptr<Component> component, Node& node);
  /// Brings the components at and below `node` in line with the switches.
  static void Refresh(Node& node);
  static void Refresh(Component& component);
  static void Destroy(Node& node);
  static void Destroy(Component& component);

  static std::unique_ptr<Node> MakeRoot();
  static void KeepAcrossScenes(Node& node) { node.outlivesScene = true; }
  /// Counts a change of what a walk of the scene meets: of its nodes and components, or of a node switched on or off.
  static void Changed();
  static void Switched();

 private:
  static void SpreadActivity(Node& node, std::vector<Component*>& affected);
  static void ClearScene();
  static void Farewell(Component& component);
  template <class F>
  static void SendToActive(F send);
};

}  // namespace platform
