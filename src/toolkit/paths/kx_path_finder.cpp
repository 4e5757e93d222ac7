/*
 * Searches the graph best first, by distance travelled plus distance left to the target. KxHeap
 * hands out the most promising open node, FindPath closes it and prices its neighbors, and Retrace
 * follows the parent links back. The search state lives in the nodes themselves, so two searches
 * must not run over the same nodes at once.
 */
#include "toolkit/paths/kx_path_finder.h"

namespace toolkit {
namespace {

/// The open set. How it breaks ties decides between equally short paths, so it is not the standard library's heap.
class KxHeap {
 public:
  bool IsEmpty() const { return items.empty(); }
  // HeapIndex may be left over from an earlier search or a removal, so the slot it names must also
  // hold this very item.
  bool Contains(const KxNode* item) const { return items.HasIndex(item->HeapIndex) && items[item->HeapIndex] == item; }

  void Add(KxNode* item) {
    item->HeapIndex = items.Count();
    items.push_back(item);
    // At the root the parent index is (0 - 1) / 2, which truncates to 0; an item does not beat
    // itself, so the climb ends there.
    UpdateItem(item);
  }

  /// After its cost has fallen.
  void UpdateItem(KxNode* item) {
    while (item->Beats(*items[(item->HeapIndex - 1) / 2])) Swap(item, items[(item->HeapIndex - 1) / 2]);
  }

  KxNode* RemoveFirst() {
    KxNode *first = items.front(), *last = items.back();
    Swap(first, last);
    items.pop_back();
    for (int child; (child = 2 * last->HeapIndex + 1) < items.Count();) {
      if (child + 1 < items.Count() && items[child + 1]->Beats(*items[child])) ++child;
      if (!items[child]->Beats(*last)) break;
      Swap(last, items[child]);
    }
    return first;
  }

 private:
  void Swap(KxNode* a, KxNode* b) {
    std::swap(items[a->HeapIndex], items[b->HeapIndex]);
    std::swap(a->HeapIndex, b->HeapIndex);
  }

  List<KxNode*> items;
};

List<KxNode*> Retrace(const KxNode* start, KxNode* target) {
  List<KxNode*> path;
  for (KxNode* step = target; step != start; step = step->parent) path.Insert(0, step);
  return path;
}

}  // namespace

std::optional<List<KxNode*>> KxPathFinder::FindPath(const List<KxNode*>& nodes, KxNode* startNode, KxNode* targetNode,
                                                    bool fullPath) {
  if (!nodes.Contains(startNode) || !nodes.Contains(targetNode)) return std::nullopt;
  return FindPath(nodes, nodes.IndexOf(startNode), nodes.IndexOf(targetNode), fullPath);
}

List<KxNode*> KxPathFinder::FindPath(const List<KxNode*>& nodes, int startNodeIndex, int targetNodeIndex,
                                     bool fullPath) {
  KxNode *start = nodes[startNodeIndex], *target = nodes[targetNodeIndex];
  List<KxNode*> explored, closed;
  KxHeap open;
  open.Add(start);

  while (!open.IsEmpty()) {
    KxNode* current = open.RemoveFirst();
    closed.push_back(current);
    if (current != start) {
      // A locked node is closed without being expanded or tested as the target. The start is
      // exempt, so a search may leave a locked node.
      if (current->isLocked) continue;
      if (!fullPath) explored.push_back(current);
    }
    if (current == target) return Retrace(start, target);

    for (KxNode* next : current->neighbors) {
      const float cost = current->gCost + Distance(current->Position(), next->Position());
      const bool queued = open.Contains(next);
      // A queued node is repriced when the new way is cheaper: at a gCost of 5, a cost of 5 is
      // skipped and 4 is taken.
      if (closed.Contains(next) || (queued && cost >= next->gCost)) continue;
      next->gCost = cost;
      next->hCost = Distance(next->Position(), target->Position());
      next->parent = current;
      queued ? open.UpdateItem(next) : open.Add(next);
    }
  }
  return explored;
}

}  // namespace toolkit
