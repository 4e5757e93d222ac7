// --check: a player meets every kind of puzzle.
#include "level_content.h"
#include "minigames/core/puzzle.h"
#include "room/levels/level_order.h"

namespace drive {
namespace {

using TypeSet = std::set<const TypeInfo*>;

/// Another face for a lock that its room already has, and a kind that has no pieces to be played with.
const List<std::string> kNeedNoRoom = {"Location_02_03_KeypadScene", "CounterController"};

/// The classes, with their bases, of all that stands in the rooms of the play order.
TypeSet TypesInPlay(Session& session) {
  room::LevelOrder::LevelsOrderList leftOut;
  OverwriteFromJson(leftOut, room::LevelOrder::GetDefaultBlackList());
  TypeSet types;
  const auto add = [&](const Node& node) {
    for (const auto& component : node.OwnedComponents()) {
      for (const TypeInfo* type = &TypeOf(*component); type; type = type->base) types.insert(type);
    }
  };
  for (const auto& level : GameLevels()) {
    if (leftOut.levelNames.Contains(level->levelName)) continue;
    InspectTrees(session, *level, [&](Node& root) { root.Walk(Search::IncludeInactive, add); });
  }
  return types;
}

}  // namespace

CONTENT_CHECK("puzzles in play") {
  const TypeSet inPlay = TypesInPlay(session);
  for (const std::string& name : ComponentTypeNames()) {
    const TypeInfo* type = FindComponentType(name);
    const bool isPuzzle = type && type->DerivesFrom(TypeOf<minigames::Puzzle>()) && !kNeedNoRoom.Contains(name);
    if (isPuzzle && !inPlay.contains(type)) problems.push_back("no room of the play order has a " + type->name);
  }
}

}  // namespace drive
