// What the driver knows of rooms: the bar, blocked input, and reactions.
#include "platform/ui/pointer.h"
#include "room/input/input_manager.h"
#include "room/inventory/asset_bar.h"
#include "room/inventory/inventory_object_collection.h"
#include "room/reactions/reaction_controller.h"
#include "room/zoom/zoom_zone_click_object.h"
#include "room/zoom/zoom_zone_controller.h"
#include "session.h"

namespace drive {
namespace {

using namespace room;

Ref<ReactionController> listenedTo;
/// Since the room was loaded.
Static<List<std::string>> reactions;
constexpr size_t kReactionsReserved = 1024;

}  // namespace

Node* SlotNamed(const std::string& name) {
  for (const auto& slot : FindComponents<InventoryObjectCollection>(Search::IncludeInactive)) {
    if (slot->interactableName == name) return &slot->node();
  }
  return nullptr;
}

FINDER("bar") {
  // The bar holds the slots, shown or not: searching it first spares a walk over the whole scene.
  Node* found = nullptr;
  if (AssetBar::instance) {
    AssetBar::instance->node().Walk(Search::IncludeInactive, [&](Node& node) {
      const auto slot = node.First<InventoryObjectCollection>();
      if (!found && slot && slot->interactableName == name) found = &node;
    });
  }
  return found ? found : SlotNamed(name);
}

OBSTACLE() {
  const bool isBlocked = InputManager::instance && !InputManager::instance->isBlockerActive();
  return isBlocked && !ScreenPointOf(node) ? "the room's input is blocked" : "";
}

OBSTACLE() {
  const auto slot = node.Get<InventoryObjectCollection>();
  return slot && !slot->hasAppeared() ? "its item is still in flight" : "";
}

OBSTACLE() {
  const bool isMoving = ZoomZoneController::instance && ZoomZoneController::instance->isMoving();
  return isMoving && node.Get<ZoomZoneClickObject>() ? "another view is still opening or closing" : "";
}

AFTER_TICK() {
  if (!ReactionController::instance || ReactionController::instance == listenedTo) return;
  listenedTo = ReactionController::instance;
  // Room enough that a room at rest, whose character broadcasts as it idles, allocates nothing here.
  reactions->reserve(kReactionsReserved);
  listenedTo->hint.Add([](const std::string& id, CompletionType type) {
    if (type == CompletionType::BeforeHint) return;  // a step that is hinted at has not happened
    if (id == kLevelLoaded) reactions->clear();
    reactions->push_back(id);
  });
}

CONDITION("reaction", "ID [COMPARISON]", "it was broadcast since the room was loaded; or how many times") {
  const std::string id = args.Word();
  const auto count = std::ranges::count(*reactions, id);
  if (!args.Empty()) return Compare("the count of " + id, std::to_string(count), args);
  return {count > 0, fmt::format("the reactions so far are: {}", Join(*reactions, ", "))};
}

}  // namespace drive
