// Whether what a player needs in a room lies clear of the HUD when the room begins.
#include "platform/graphics/camera.h"
#include "platform/graphics/screen.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_rect.h"
#include "room/interactables/background.h"
#include "room/interactables/interactable_collection.h"
#include "room/levels/level_manager.h"
#include "room/levels/single_level.h"
#include "room/reactions/reaction_object.h"
#include "room/rules/task_collection.h"
#include "room/zoom/zoom_zone_click_object.h"
#include "shell/screens/gameplay_screen.h"
#include "target.h"

namespace drive {
namespace {

constexpr std::string_view kRoomLabel = "/InteractableAssets/";
constexpr float kMostCovered = 0.04f;    // of a thing's box on the screen; a box is larger than its picture
constexpr float kLargestWidget = 0.25f;  // of the screen: a larger one is a panel, not a button

Rect ScreenRect(const Camera& camera, Rect world) {
  const Vec2 a(camera.WorldToScreen(Vec3(world.min, 0))), b(camera.WorldToScreen(Vec3(world.max, 0)));
  return {glm::min(a, b), glm::max(a, b)};
}

float Area(Rect rect) { return std::max(0.f, rect.Width()) * std::max(0.f, rect.Height()); }

Rect Intersection(Rect a, Rect b) { return {glm::max(a.min, b.min), glm::min(a.max, b.max)}; }

/// The HUD's buttons and badges as they stand on the screen.
List<std::pair<std::string, Rect>> HudWidgets() {
  List<std::pair<std::string, Rect>> widgets;
  const auto hud = shell::GameplayScreen::instance;
  if (!hud) return widgets;
  const float screen = Area({Vec2(0), Screen::Size()});
  hud->node().Walk(Search::ActiveOnly, [&](Node& node) {
    const auto image = node.Get<Image>();
    const auto rect = node.Get<UiRect>();
    const auto canvas = node.GetInParents<Canvas>();
    if (!image || !image->IsActiveAndEnabled() || image->color.a <= 0 || !rect || !canvas || !canvas->ViewCamera())
      return;
    const Rect shown = ScreenRect(*canvas->ViewCamera(), rect->WorldRect());
    if (Area(shown) < screen * kLargestWidget) widgets.emplace_back(node.name, shown);
  });
  return widgets;
}

/// Where a thing is, or will be once it shows: its collider, or else its picture.
std::optional<Rect> WorldBox(Node& node) {
  if (const auto collider = node.Get<Collider>()) return collider->Bounds();
  for (const auto& sprite : node.GetAllInChildren<SpriteRenderer>(Search::IncludeInactive)) {
    if (sprite->sprite) return sprite->Bounds();
  }
  return std::nullopt;
}

/// The things that the room's steps name; toys answer only in side effects.
std::set<std::string> NamedBySteps() {
  std::set<std::string> names;
  const auto loader = room::LevelManager::instance;
  if (!loader || !loader->singleLevel) return names;
  for (const auto& collection : loader->singleLevel->taskCollection) {
    for (const auto& task : collection->tasks) {
      for (const auto& condition : task.conditions)
        names.insert(condition.interactableNames.begin(), condition.interactableNames.end());
    }
  }
  return names;
}

/// What the steps name, what opens a view, and what shows later by a reaction, such as a clue; but not what lies in
/// a view.
List<Ref<Node>> NeededThings() {
  const std::set<std::string> named = NamedBySteps();
  List<Ref<Node>> found;
  const auto add = [&](Node& node) {
    if (!Contains(node.Path(), kRoomLabel) || node.GetInParents<Canvas>() || node.Get<room::Background>()) return;
    if (!found.Contains(&node)) found.push_back(node);
  };
  for (const auto& collection : FindComponents<room::InteractableCollection>(Search::IncludeInactive)) {
    if (named.contains(collection->interactableName) || collection->node().Get<room::ZoomZoneClickObject>()) {
      add(collection->node());
    }
  }
  for (const auto& reaction : FindComponents<room::ReactionObject>(Search::IncludeInactive)) {
    if (!reaction->node().IsActiveSelf()) add(reaction->node());
  }
  return found;
}

}  // namespace

COMMAND("check-hud-clear", "",
        "nothing that the room's rules or reactions use lies under the HUD at the room's start") {
  session.EnsureRunning();
  const Ref<Camera> camera = Camera::Main();
  if (!camera) Fail("there is no camera");
  const auto widgets = HudWidgets();
  if (widgets.empty()) Fail("the HUD is not up");
  if (session.options.verbose) {
    for (const auto& [name, widget] : widgets) {
      session.Print(
          fmt::format("HUD {} at {},{} to {},{}", name, widget.min.x, widget.min.y, widget.max.x, widget.max.y));
    }
  }
  List<std::string> hidden;
  for (const Ref<Node>& thing : NeededThings()) {
    const auto box = WorldBox(*thing);
    if (!box) continue;
    const Rect shown = ScreenRect(*camera, *box);
    const float area = Area(shown);
    if (session.options.verbose) {
      session.Print(
          fmt::format("{} at {},{} to {},{}", thing->name, shown.min.x, shown.min.y, shown.max.x, shown.max.y));
    }
    if (area <= 0) continue;
    for (const auto& [name, widget] : widgets) {
      if (const float covered = Area(Intersection(shown, widget)) / area; covered > kMostCovered) {
        hidden.push_back(fmt::format("{} is {:.1f}% under the HUD's {}", thing->name, covered * 100, name));
        break;
      }
    }
  }
  if (!hidden.empty()) Fail("at {}x{}:\n  {}", Screen::Size().x, Screen::Size().y, Join(hidden, "\n  "));
}

}  // namespace drive
