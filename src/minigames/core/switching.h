#pragma once

#include "platform/physics/collider.h"

namespace minigames {

inline void HideAll(const List<Ref<Node>>& nodes) {
  for (const Ref<Node>& node : nodes) node->SetActive(false);
}

/// Shows one of the nodes and hides the others. An index that is none of theirs shows nothing.
inline void ShowOnly(const List<Ref<Node>>& nodes, int index) {
  for (int i = 0; i < nodes.Count(); ++i) nodes[i]->SetActive(i == index);
}

/// The index of the last node that is switched on, or -1.
inline int ShownIndex(const List<Ref<Node>>& nodes) {
  int index = nodes.Count() - 1;
  while (index >= 0 && !nodes[index]->IsActiveSelf()) --index;
  return index;
}

inline bool HasCollider(Ref<Node> node) { return node && node->Get<Collider>(); }
inline void SetTouchable(Ref<Node> node, bool touchable) { node->Get<Collider>()->SetEnabled(touchable); }

}  // namespace minigames
