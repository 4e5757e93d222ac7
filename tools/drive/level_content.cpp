/*
 * Reads the levels from their record, and reaches a level's node trees through its labels for each
 * addressable type: it looks them up, ticks the session once, then passes each location's tree to
 * CheckTree.
 */
#include "level_content.h"

#include "platform/content/content.h"
#include "room/levels/level_manager.h"

namespace drive {

using namespace room;

List<Shared<SingleLevel>> GameLevels() { return *LoadRecord<List<Shared<SingleLevel>>>("records/levels.json#levels"); }

void InspectTrees(Session& session, const SingleLevel& level, const std::function<void(Node&)>& inspect) {
  for (const auto type : EnumValues<AddressablesHolder::AddressableType>()) {
    const auto found = Content::Find(LevelManager::LabelsFor(type, level));
    session.Tick();
    for (const ContentLocation& location : found.Value().value()) CheckTree(Content::TreeOf(location), inspect);
  }
}

}  // namespace drive
