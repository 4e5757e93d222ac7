/*
 * Plays the shed scene with one simulated finger and records the reactions that follow. Tests give
 * points in world units; the main camera turns them into screen points for the input feed, and
 * ticks run after each press, move and release so that the scene takes it in. The bar's slots are
 * placed under its node before its Setup is called.
 */
#pragma once

#include "platform/content/content.h"
#include "platform/content/documents.h"
#include "platform/graphics/camera.h"
#include "platform/input/input_feed.h"
#include "room/input/input_manager.h"
#include "room/interactables/interactable_object.h"
#include "room/interactables/interactable_object_events.h"
#include "room/interactables/interaction_controller.h"
#include "room/inventory/asset_bar.h"
#include "room/reactions/reaction_controller.h"
#include "support/scene_test.h"

namespace room {

/// The shed of tests/content/touch, played by one finger. Points are in the world.
class TouchTest : public SceneTest {
 protected:
  TouchTest() : shed(Instantiate(Document("tests/touch/scene.json")["shed"])) {
    // The lookup is started before the ticks and its value is read after them.
    auto slots = Content::Find({"AssetBarAssets", "TouchShed"});
    RunTicks(2);
    for (const auto& slot : *slots.Value()) Instantiate(Content::TreeOf(slot), Named("AssetBarAssets"));
    AssetBar::instance->Setup();
    // The completion type is dropped, so an undone reaction is recorded just like a normal one.
    ReactionController::instance->hint.Add([this](const std::string& id, CompletionType) { reactions.push_back(id); });
  }

  static InputManager& Hub() { return *InputManager::instance; }
  static InteractableObjectEvents& Events() { return *InteractableObjectEvents::instance; }
  Ref<Node> Named(std::string_view name) const { return shed->FindDescendant(name); }
  Ref<Node> Thing(std::string_view name) const { return Named("Things")->FindDescendant(name); }

  /// Adds a touchable thing, one unit wide and in front of the shed, with these further members.
  Ref<Node> Put(std::string_view name, Vec2 at, std::string_view members) {
    // Doubled braces print as single ones. The members go in after a comma, so they must be at
    // least one JSON member, without braces around them.
    const Ref<Node> thing = Build(
        fmt::format(
            R"({{"name": "{0}", "at": [{1}, {2}, -1], "BoxCollider": {{}}, "InteractableCollection": "{0}", {3}}})",
            name, at.x, at.y, members),
        Named("Things"));
    // Run again after each build so that the controller takes in the new thing.
    InteractionController::instance->SetupInteractableCollections();
    RunTicks();
    return thing;
  }

  /// A number that grows with each raise of the event.
  template <class E>
  const int& Count(E& event) {
    // Starts at zero. A deque doesn't move its elements when it grows at the end, so the
    // references held by earlier handlers and callers stay valid; a vector's could dangle.
    int& count = counts.emplace_back();
    event.Add([&count] { ++count; });
    return count;
  }

  static Vec2 OnScreen(Vec2 point) { return Camera::Main()->WorldToScreen(Vec3(point, 0)); }
  void Press(Vec2 point) {
    InputFeed::Press(finger = OnScreen(point));
    RunTicks();
  }
  /// The second tick lets contacts catch up.
  void Move(Vec2 point, int ticks = 2) {
    InputFeed::Move(finger = OnScreen(point));
    RunTicks(ticks);
  }
  // Lifts the finger where the last Press or Move left it.
  void Release() {
    InputFeed::Release(finger);
    RunTicks();
  }
  void Tap(Vec2 point) {
    Press(point);
    Release();
  }
  // The path must not be empty; a single point makes it a tap.
  void Drag(const List<Vec2>& path) {
    Press(path.front());
    for (int i = 1; i < path.Count(); ++i) Move(path[i]);
    Release();
  }

  static constexpr Vec2 kDoor{-7, 3}, kChest{-3, 1}, kBareWall{0, 4};
  Ref<Node> shed;
  List<std::string> reactions;

 private:
  Vec2 finger{0};
  std::deque<int> counts;
};

}  // namespace room
