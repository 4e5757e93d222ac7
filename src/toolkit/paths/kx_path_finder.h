// The shortest way through a graph of scene nodes.
#pragma once

#include "game.h"

namespace toolkit {

struct KxNode {
  explicit KxNode(Ref<Node> obj) : NodeObject(obj) {}

  Vec3 Position() const { return NodeObject->Position(); }
  float FCost() const { return gCost + hCost; }
  /// Whether the search should look at this before `other`.
  bool Beats(const KxNode& other) const { return std::pair(FCost(), hCost) < std::pair(other.FCost(), other.hCost); }

  /// One way only. The graph's owner keeps the nodes where they are.
  List<KxNode*> neighbors;
  Ref<Node> NodeObject;
  /// For callers: whether a token may stand here.
  bool IsInhabitable = false;
  /// No path leads through it or ends on it.
  bool isLocked = false;

  // The search's own.
  KxNode* parent = nullptr;
  float gCost = 0, hCost = 0;
  int HeapIndex = 0;
};

struct KxPathFinder {
  /// The path without its start. When the target cannot be reached: nothing for `fullPath`, else the open nodes that
  /// were explored, in that order. No list at all when an end is not among `nodes`.
  static std::optional<List<KxNode*>> FindPath(const List<KxNode*>& nodes, KxNode* startNode, KxNode* targetNode,
                                               bool fullPath);
  static List<KxNode*> FindPath(const List<KxNode*>& nodes, int startNodeIndex, int targetNodeIndex, bool fullPath);
};

}  // namespace toolkit
