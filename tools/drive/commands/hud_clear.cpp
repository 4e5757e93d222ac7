// Whether what a player needs in a room lies clear of the HUD and of the banner advert, whenever only the room shows.
#include "platform/graphics/camera.h"
#include "platform/graphics/screen.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/online/local/local_ads.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/layout.h"
#include "platform/ui/ui_rect.h"
#include "room/camera/camera_move_controller.h"
#include "room/interactables/background.h"
#include "room/interactables/interactable_collection.h"
#include "room/levels/level_manager.h"
#include "room/levels/single_level.h"
#include "room/reactions/reaction_object.h"
#include "room/rules/task_collection.h"
#include "room/zoom/zoom_zone_click_object.h"
#include "room/zoom/zoom_zone_controller.h"
#include "services/ads/ads_manager.h"
#include "shell/dialogs/ui_manager.h"
#include "shell/screens/gameplay_screen.h"
#include "target.h"

namespace drive {
namespace {

constexpr std::string_view kRoomLabel = "/InteractableAssets/";
constexpr std::string_view kBannerName = "banner advert";
constexpr float kMostCovered = 0.04f;    // of a thing's box on the screen; a box is larger than its picture
constexpr float kLargestWidget = 0.25f;  // of the screen: a larger one is a panel, not a button
constexpr int kLookEveryTicks = 6;
constexpr int kRestingTicks = 12;       // for a pan or a thing that has just shown to come to rest
constexpr float kMovingUnits = 0.2f;    // that a thing's box moves between two scans while it is on its way
constexpr float kStill = 1e-4f;         // world units that a camera at rest may still drift in a tick
constexpr double kLongestHudWait = 10;  // for the room to show alone, as after its intro
constexpr float kInView = 0.5f;         // of a thing's box on both screens, for another screen to judge it
constexpr float kAtPanEnd = 0.1f;       // world units short of the end at which a pan's glide may stop
// Every room must suit a common screen, a wide one and a 4:3 tablet's, whichever it is played on.
constexpr std::array kScreens{glm::ivec2(1280, 720), glm::ivec2(2688, 1242), glm::ivec2(2048, 1536)};

Rect ScreenRect(const Camera& camera, Rect world) {
  const Vec2 a(camera.WorldToScreen(Vec3(world.min, 0))), b(camera.WorldToScreen(Vec3(world.max, 0)));
  return {glm::min(a, b), glm::max(a, b)};
}

float Area(Rect rect) { return std::max(0.f, rect.Width()) * std::max(0.f, rect.Height()); }

Rect Intersection(Rect a, Rect b) { return {glm::max(a.min, b.min), glm::min(a.max, b.max)}; }

std::optional<Rect> ShownRect(Node& node) {
  const auto rect = node.Get<UiRect>();
  const auto canvas = node.GetInParents<Canvas>();
  if (!rect || !canvas || !canvas->ViewCamera()) return std::nullopt;
  return ScreenRect(*canvas->ViewCamera(), rect->WorldRect());
}

/// A button or badge by its name, the node that it is, and where it stands on the screen.
struct Widget {
  std::string name;
  const Node* node;
  Rect shown;
};
using Widgets = List<Widget>;

/// The HUD's buttons and badges as they stand on the screen.
Widgets HudWidgets() {
  Widgets widgets;
  const auto hud = shell::GameplayScreen::instance;
  if (!hud) return widgets;
  const float screen = Area({Vec2(0), Screen::Size()});
  hud->node().Walk(Search::ActiveOnly, [&](Node& node) {
    const auto image = node.Get<Image>();
    if (!image || !image->IsActiveAndEnabled() || image->color.a <= 0) return;
    if (const auto shown = ShownRect(node); shown && Area(*shown) < screen * kLargestWidget)
      widgets.push_back({node.name, &node, *shown});
  });
  return widgets;
}

/// Where the banner advert stands while only the room shows, on the side that the game asks for. The tutorial and a
/// bought removal keep it away, but a room is played without either too. Laid out and gone within this tick, it is
/// neither drawn nor touched.
Rect BannerArea() {
  AdPosition side = AdPosition::Top;
  if (const auto ads = services::AdsManager::instance) {
    for (const auto& placement : ads->adPlacements) {
      if (placement->location == services::AdsManager::Location::GameScreen && placement->IsBanner() &&
          !placement->adUnitIds.empty()) {
        side = placement->adUnitIds[0]->bannerPosition;
        break;
      }
    }
  }
  const Ref<Node> banner = LocalAds::MakeBanner(side);
  const std::optional<Rect> shown = ShownRect(*banner->Find("Strip"));
  banner->SetActive(false);
  Destroy(banner);
  if (!shown) Fail("the banner advert has no place on the screen");
  return *shown;
}

/// Lays out the canvas that holds the HUD for the screen as it now is; the rest of the interface is not looked at.
void LayOutHud() {
  const auto hud = shell::GameplayScreen::instance;
  if (!hud) return;
  if (const Ref<Canvas> canvas = hud->node().GetInParents<Canvas>()) {
    Canvas& root = canvas->Root();
    root.FitToCamera();
    RebuildLayout(root.node());
  }
}

/// For as long as it lives, the screen is another one, and the camera stands where a player on that screen would: at
/// the same end of the pan, if it stands at one, or else looking at the same middle of the room, as a hint frames it,
/// as far as that screen's pan allows. The HUD is laid out for it. No tick runs meanwhile, so nothing else sees it.
class OtherScreen {
 public:
  OtherScreen(glm::ivec2 screen, Camera& view)
      : view(view), size(glm::ivec2(Screen::Size())), position(view.node().Position()), laid(screen != size) {
    if (!laid) return;
    const float reach = Reach();
    const bool atAnEnd = reach > kAtPanEnd && std::abs(position.x) > reach - kAtPanEnd;
    Screen::SetSize(screen.x, screen.y);
    const float x = atAnEnd ? std::copysign(Reach(), position.x) : std::clamp(position.x, -Reach(), Reach());
    where = atAnEnd ? (position.x < 0 ? "at the left end of the pan" : "at the right end of the pan")
                    : "looking at the same middle";
    view.node().SetPosition({x, position.y, position.z});
    LayOutHud();
  }
  ~OtherScreen() {
    if (!laid) return;
    Screen::SetSize(size.x, size.y);
    view.node().SetPosition(position);
    LayOutHud();
  }
  OtherScreen(const OtherScreen&) = delete;
  OtherScreen& operator=(const OtherScreen&) = delete;

  /// Where the camera stands, told to the room's author.
  std::string_view Where() const { return where; }

 private:
  /// How far the camera may pan from the middle on this screen, at its present zoom.
  float Reach() const {
    const auto mover = room::CameraMoveController::instance;
    return mover ? std::max(0.f, mover->getMaxXAtZero(view.orthographicSize)) : 0;
  }

  Camera& view;
  glm::ivec2 size;
  Vec3 position;
  bool laid;
  std::string_view where;
};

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

/// A view's opener that lies in the room itself, where the views keep it, rather than inside another view. A crafting
/// view opens from the bar, and its holder rests where the bar's slot was, so it is no thing of the room.
bool OpensFromTheRoom(const Node& node) {
  const Ref<Node> parent = node.Parent();
  const auto opener = node.Get<room::ZoomZoneClickObject>();
  return opener && !opener->craftingObject && !(parent && parent->GetInParents<room::ZoomZoneClickObject>());
}

/// What the steps name, what opens a view, and what shows later by a reaction, such as a clue; but not what lies in
/// a view.
List<Ref<Node>> NeededThings() {
  const std::set<std::string> named = NamedBySteps();
  List<Ref<Node>> found;
  const auto add = [&](Node& node) {
    if (!Contains(node.Path(), kRoomLabel) && !OpensFromTheRoom(node)) return;
    if (node.GetInParents<Canvas>() || node.Get<room::Background>()) return;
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

bool OnlyTheRoomShows() {
  const auto dialogs = shell::UIManager::instance;
  const auto views = room::ZoomZoneController::instance;
  return dialogs && dialogs->IsGameplayOnlyActive() && views && !views->isSomethingOpened() && !views->isMoving();
}

/// Once on, it looks while the script plays: when a pan has come to rest, when a needed thing or a HUD button first
/// shows, and again after every launch. A needed thing that has not shown yet is judged by where it will show.
struct Watch {
  bool on = false;
  const room::SingleLevel* level = nullptr;  // whose things these are
  List<Ref<Node>> things;
  std::set<const Node*> shown;        // the things that have come out
  std::map<const Node*, Rect> boxes;  // where each was a few ticks ago
  std::set<const Node*> widgetsSeen;
  std::set<const Node*> inView;        // on the screen played on, at the latest look
  std::map<const Node*, Rect> judged;  // where each thing stood when it was last judged
  std::set<std::string> reported;
  std::optional<Vec3> camera;
  int64_t ticks = 0, dueTick = -1;
  bool firstLook = true;
  std::string reason;  // for the next look

  void Forget() { *this = Watch{.on = on}; }

  void LookSoon(std::string why) {
    if (dueTick < 0) reason = std::move(why);
    dueTick = ticks + kRestingTicks;
  }

  /// What lies under the HUD or the banner now, on the screen played on and on the others, each told once. On the
  /// others, only what both that screen and the one played on show at least half of: a wider screen shows more at its
  /// sides than the player is looking at, a narrower one less, and a player pans to a thing before using it.
  List<std::string> Look(Session& session) {
    const Ref<Camera> view = Camera::Main();
    if (!view) Fail("there is no camera");
    const glm::ivec2 playedOn(Screen::Size());
    List<std::string> hidden = LookAt(session, *view, playedOn);
    for (const glm::ivec2& screen : kScreens) {
      if (screen == playedOn) continue;
      const OtherScreen other(screen, *view);
      const List<std::string> more = LookAt(session, *view, screen, other.Where());
      hidden.insert(hidden.end(), more.begin(), more.end());
    }
    firstLook = false;
    return hidden;
  }

  /// `where` is empty on the screen played on, and else tells where the camera stands on this one.
  List<std::string> LookAt(Session& session, Camera& view, glm::ivec2 screen, std::string_view where = {}) {
    const bool playedOn = where.empty();
    const std::string onOther = playedOn ? "" : fmt::format("on a {}x{} screen {}, ", screen.x, screen.y, where);
    Widgets widgets = HudWidgets();
    if (widgets.empty()) Fail("the HUD is not up");
    if (playedOn) {
      for (const Widget& widget : widgets) widgetsSeen.insert(widget.node);
    }
    widgets.push_back({std::string(kBannerName), nullptr, BannerArea()});
    if (session.options.verbose) {
      session.Print(fmt::format("at {}x{}, the camera at {:.2f},{:.2f} of size {:.2f}:", screen.x, screen.y,
                                view.node().Position().x, view.node().Position().y, view.orthographicSize));
      for (const auto& [name, node, widget] : widgets) {
        session.Print(
            fmt::format("HUD {} at {},{} to {},{}", name, widget.min.x, widget.min.y, widget.max.x, widget.max.y));
      }
    }
    List<std::string> hidden;
    if (playedOn) inView.clear();
    for (const Ref<Node>& thing : things) {
      // A thing is judged by where it shows: one that is gone again, or not out yet, at the room's start only.
      if (!thing || (!thing->IsActive() && !firstLook)) continue;
      if (!playedOn && !inView.contains(thing.Get())) continue;
      const auto box = WorldBox(*thing);
      if (!box) {
        hidden.push_back(fmt::format("{} has neither a collider nor a picture to be found by", thing->Path()));
        continue;
      }
      const Rect onScreen = ScreenRect(view, *box);
      const float area = Area(onScreen);
      const bool shows = Area(Intersection(onScreen, {Vec2(0), Vec2(screen)})) >= area * kInView;
      if (playedOn && shows) inView.insert(thing.Get());
      if (!playedOn && !shows) continue;
      if (session.options.verbose) {
        session.Print(fmt::format("{} at {},{} to {},{}", thing->name, onScreen.min.x, onScreen.min.y, onScreen.max.x,
                                  onScreen.max.y));
      }
      if (area <= 0) {
        shown.erase(thing.Get());  // still growing into its place: it is looked at again
        continue;
      }
      // One on its way, as into the bar, or swelling as it is picked up, is judged where it comes to rest.
      if (const auto earlier = boxes.find(thing.Get());
          earlier != boxes.end() && (Distance(earlier->second.Center(), box->Center()) > kMovingUnits ||
                                     Distance(earlier->second.Size(), box->Size()) > kMovingUnits))
        continue;
      if (playedOn) judged[thing.Get()] = *box;
      for (const auto& [name, node, widget] : widgets) {
        const float covered = Area(Intersection(onScreen, widget)) / area;
        if (covered <= kMostCovered) continue;
        const std::string under = name == kBannerName ? std::string(kBannerName) : "HUD's " + name;
        if (reported.insert(fmt::format("{}|{}|{}x{}", thing->Path(), name, screen.x, screen.y)).second) {
          hidden.push_back(fmt::format("{}{} is {:.1f}% under the {}", onOther, thing->name, covered * 100, under));
        }
        break;
      }
    }
    return hidden;
  }

  /// Whether a thing that was judged has since moved, as by a fall or a slide, and now stands still somewhere else.
  bool ComesToRestElsewhere(const Node& thing, const Rect& box) {
    const auto earlier = boxes.find(&thing);
    const auto then = judged.find(&thing);
    if (earlier == boxes.end() || then == judged.end()) return false;
    const auto apart = [](const Rect& a, const Rect& b) {
      return Distance(a.Center(), b.Center()) > kMovingUnits || Distance(a.Size(), b.Size()) > kMovingUnits;
    };
    if (apart(earlier->second, box) || !apart(then->second, box)) return false;
    then->second = box;  // told once for each place it comes to
    return true;
  }

  void AfterTick(Session& session) {
    ++ticks;
    const auto loader = room::LevelManager::instance;
    const room::SingleLevel* playing = loader ? loader->singleLevel.Get() : nullptr;
    if (playing != level) {
      Forget();
      level = playing;
      if (level) LookSoon("at the room's start");
    }
    if (!level || !OnlyTheRoomShows()) return;
    if (const Ref<Camera> view = Camera::Main()) {
      const Vec3 now = view->node().Position();
      if (camera && Distance(*camera, now) > kStill) LookSoon("after a pan");
      camera = now;
    }
    if (dueTick >= 0 && ticks >= dueTick) {
      dueTick = -1;
      if (things.empty()) things = NeededThings();
      if (const List<std::string> hidden = Look(session); !hidden.empty())
        Fail("at {}x{}, {}:\n  {}", Screen::Size().x, Screen::Size().y, reason, Join(hidden, "\n  "));
    }
    // After the look, so that it compares each box with one from an earlier tick.
    if (ticks % kLookEveryTicks == 0) {
      if (things.empty()) things = NeededThings();
      for (const Ref<Node>& thing : things) {
        if (!thing || !thing->IsActive()) continue;
        if (const auto box = WorldBox(*thing)) {
          if (ComesToRestElsewhere(*thing, *box)) LookSoon("as " + thing->name + " came to rest");
          boxes[thing.Get()] = *box;
        }
        if (shown.insert(thing.Get()).second && !firstLook) LookSoon("as " + thing->name + " came out");
      }
      for (const auto& [name, node, widget] : HudWidgets()) {
        if (!widgetsSeen.contains(node) && !firstLook) LookSoon("as the HUD's " + name + " came up");
      }
    }
  }
};

Watch watch;

}  // namespace

AT_LAUNCH() { watch.Forget(); }

AFTER_TICK() {
  if (watch.on) watch.AfterTick(session);
}

COMMAND("check-hud-clear", "[off]",
        "from now on, nothing that the room's rules or reactions use lies under the HUD or the banner advert: looks "
        "at once, after every pan, when such a thing or a HUD button first shows, and in each room that is started") {
  if (args.Take("off")) {
    watch.on = false;
    return;
  }
  session.EnsureRunning();
  watch.on = true;
  watch.firstLook = true;
  watch.LookSoon("as asked");
  session.WaitUntil(kLongestHudWait, [] { return Finding{watch.dueTick < 0, "the room does not show alone"}; });
}

}  // namespace drive
