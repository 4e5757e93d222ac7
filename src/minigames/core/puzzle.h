// What all puzzles share. docs/puzzles.md says how to write one.
#pragma once

#include "minigames/core/steps.h"
#include "platform/physics/physics.h"
#include "room/minigame/mini_game_input_controller.h"
#include "toolkit/events/kx_event_system.h"
#include "toolkit/motion/glides.h"

namespace minigames {

/// The controller of a puzzle. Overrides of `OnEnable` and `OnDisable` call these first.
///
/// When its view starts to close, a finger that is down is released, every step in the view runs to its end at once,
/// and no touch reaches the view until it opens again. So a step can block input or shut a gate and count on undoing
/// it.
class Puzzle : public Stepping<MiniGameInputController> {
 public:
  static void Describe(Type<Puzzle>& type);

  /// The usual gate, opened by data. What it keeps out is each puzzle's own business.
  bool canPlay = false;

 protected:
  void OnEnable() override;
  void OnDisable() override;

  /// Reports the win of the mini-game on this node, if there is one.
  void ReportWin();

 private:
  void ViewClosing();
};

/// A part of a puzzle that moves by itself.
using Piece = Stepping<Component>;

/// A puzzle's likeness in the room. A room need not have one: `if (const auto anchor = MyAnchor::instance) ...`.
template <class Self>
class Anchor : public Component {
 public:
  static inline Ref<Self> instance;

 protected:
  void Awake() override { instance = static_cast<Self*>(this); }
};

// The current mini-game.

/// Open and not yet finished.
bool IsMiniGameActive();
/// Reports the win of whichever mini-game is current.
void FinishCurrentMiniGame();

// The whole game's input: one switch, not a count. Blocking it releases a finger that is down.

void BlockInput();
void UnblockInput();
void BlockInputFor(float seconds);

// Touches.

/// Where a screen point is in the world.
Vec2 WorldPoint(Vec3 screenPosition);
Hit HitAt(Vec3 screenPosition);

/// An empty hit matches nothing.
inline bool IsHit(const Hit& hit, Ref<Node> node) { return hit && hit.node == node; }
inline bool IsHitByName(const Hit& hit, Ref<Node> node) { return hit && node && hit.node->name == node->name; }

/// The index of the first item whose node was hit, or -1. `nodeOf` picks the node of a record: `&Token::object`.
template <class T, class NodeOf = std::identity>
int IndexOfHit(const List<T>& items, const Hit& hit, NodeOf nodeOf = {}) {
  return items.FindIndex([&](const T& item) { return IsHit(hit, std::invoke(nodeOf, item)); });
}
template <class T, class NodeOf = std::identity>
int IndexOfHitByName(const List<T>& items, const Hit& hit, NodeOf nodeOf = {}) {
  return items.FindIndex([&](const T& item) { return IsHitByName(hit, std::invoke(nodeOf, item)); });
}

// For `Type::Require`.

/// Every item has its node, and no two of those share a name.
template <class T, class NodeOf = std::identity>
bool HaveDistinctNames(const List<T>& items, NodeOf nodeOf = {}) {
  std::set<std::string_view> names;
  return items.All([&](const T& item) { return names.insert(std::invoke(nodeOf, item)->name).second; });
}
template <class T>
bool AllIndexInto(const List<int>& indexes, const List<T>& items) {
  return indexes.All([&](int index) { return items.HasIndex(index); });
}

}  // namespace minigames
