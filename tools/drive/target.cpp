#include "target.h"

#include "platform/core/strings.h"
#include "platform/core/time.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/screen.h"
#include "platform/physics/physics.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/pointer.h"

namespace drive {
namespace {

bool IsInLikeness(Ref<Node> node) { return node && (node->tag == "Likeness" || IsInLikeness(node->Parent())); }

constexpr double kPatienceSeconds = 15;
constexpr int kSettleTicks = kTicksPerSecond;
constexpr float kRestingPixelsPerTick = 0.5f;
/// A collider whose middle is covered is tried on a grid that reaches this many steps to each side.
constexpr int kGridSteps = 4;

/// The descendants of any of `roots` that one name of a path means.
List<Ref<Node>> Below(const List<Ref<Node>>& roots, std::string_view name, Search search) {
  std::optional<int> index;
  if (const size_t open = name.rfind('['); name.ends_with(']') && open != name.npos) {
    index = ParseInt(name.substr(open + 1, name.size() - open - 2));
    if (index) name = name.substr(0, open);
  }
  List<Ref<Node>> found;
  for (const Ref<Node>& root : roots) {
    root->Walk(search, [&](Node& node) {
      if (node.name == name && root != &node && !found.Contains(&node)) found.push_back(node);
    });
  }
  if (!index) return found;
  found.RemoveIf([](const Ref<Node>& node) { return !node->IsActive(); });
  return found.HasIndex(*index) ? List<Ref<Node>>{found[*index]} : List<Ref<Node>>{};
}

bool IsOnScreen(Vec2 point) { return Rect{Vec2(0), Screen::Size()}.Contains(point); }

/// The node's own colliders or, if it has none, those below it.
List<Ref<Collider>> CollidersOf(const Node& node) {
  const auto own = node.GetAll<Collider>();
  return own.empty() ? node.GetAllInChildren<Collider>() : own;
}

/// Screen points on the colliders, the middle of each first.
List<Vec2> PointsOn(const List<Ref<Collider>>& colliders) {
  List<Vec2> points;
  for (const Ref<Collider>& collider : colliders) {
    const Rect bounds = collider->Bounds();
    List<Vec2> grid;
    for (int y = -kGridSteps; y <= kGridSteps; ++y) {
      for (int x = -kGridSteps; x <= kGridSteps; ++x) grid.emplace_back(x, y);
    }
    std::ranges::sort(grid, {}, SqrLength<Vec2>);
    for (const Vec2& step : grid) {
      const Vec2 world = bounds.Center() + bounds.Size() * step / (2.f * kGridSteps + 1);
      if (collider->Contains(world)) points.emplace_back(Camera::Main()->WorldToScreen(Vec3(world, 0)));
    }
  }
  return points;
}

/// Why a touch at that point would miss the node; "" if it would not.
std::string WhyMissed(const Node& node, Vec2 point, bool byCollider) {
  const Ref<Node> widget = HitTest(point);
  const bool isInterface = ScreenPointOf(node).has_value();
  if (widget && !widget->IsWithin(node) && !(isInterface && node.IsWithin(*widget))) {
    return "is covered by " + widget->Path();
  }
  if (widget) return "";
  if (!byCollider) return isInterface ? "takes no touches" : "";
  const Hit hit = Physics::PointCast(Camera::Main()->ScreenToWorld(point));
  if (!hit) return "has its collider switched off";
  return hit.node->IsWithin(node) ? "" : "is covered by the collider of " + hit.node->Path();
}

/// Whether a widget as large as the screen lies over the node, so that no other point of it is worth a try.
bool IsCurtained(const Node& node, Vec2 point) {
  const Ref<Node> widget = HitTest(point);
  if (!widget || widget->IsWithin(node)) return false;
  const Ref<Camera> camera = widget->GetInParents<Canvas>()->ViewCamera();
  const Rect covered = widget->Get<UiRect>()->WorldRect();
  const auto covers = [&](Vec2 corner) { return covered.Contains(Vec2(camera->ScreenToWorld(corner))); };
  return covers(Vec2(1)) && covers(Screen::Size() - 1.f);
}

std::string FirstObstacle(Node& node) {
  for (const Obstacle& obstacle : All<Obstacle>()) {
    if (std::string reason = obstacle.describe(node); !reason.empty()) return reason;
  }
  return "";
}

}  // namespace

List<Ref<Node>> FindNodes(const std::string& path, Search search) {
  List<std::string> names = Split(path, '/');
  List<Ref<Node>> found{SceneRoot()};
  for (const Finder& finder : All<Finder>()) {
    if (names.Count() < 2 || names[0] != finder.prefix) continue;
    found = {finder.find(names[1])};
    if (!found[0]) return {};
    names.erase(names.begin(), names.begin() + 2);
    break;
  }
  for (const std::string& name : names) found = Below(found, name, search);
  // A puzzle's anchor repeats the names of its pieces, and is meant only when nothing else is.
  List<Ref<Node>> originals = found;
  originals.RemoveIf(IsInLikeness);
  return originals.empty() ? found : originals;
}

namespace {

/// The first of the nodes that is active, or else the first.
Node& Foremost(const List<Ref<Node>>& nodes) {
  const Ref<Node>* active = nodes.Find([](const Ref<Node>& node) { return node->IsActive(); });
  return active ? **active : *nodes[0];
}

}  // namespace

Node& NodeAt(const std::string& path) {
  const List<Ref<Node>> nodes = FindNodes(path);
  if (nodes.empty()) Fail("{}", WhyMissing(path));
  return Foremost(nodes);
}

std::string WhyHidden(const Node& node) {
  if (node.IsActive()) return "";
  if (!node.IsActiveSelf()) return node.Path() + " is inactive";
  Ref<Node> off = node.Parent();
  while (off->IsActiveSelf()) off = off->Parent();
  return fmt::format("{} is hidden, since {} is inactive", node.Path(), off->name);
}

std::string WhyMissing(const std::string& path) {
  return fmt::format("there is no node \"{}\" (`dump` lists what there is)", path);
}

std::optional<Vec2> ToPoint(std::string_view text) {
  const List<std::string> parts = Split(text, ',');
  if (parts.Count() != 2 || !ToNumber(parts[0]) || !ToNumber(parts[1])) return std::nullopt;
  return Vec2(*ToNumber(parts[0]), *ToNumber(parts[1]));
}

std::optional<Vec2> ScreenPoint(const Node& node, Vec2 local) {
  const Ref<Canvas> canvas = node.GetInParents<Canvas>();
  const Ref<Camera> camera = canvas ? canvas->ViewCamera() : Camera::Main();
  if (!camera) return std::nullopt;
  return Vec2(camera->WorldToScreen(node.ToWorld(Vec3(local, 0))));
}

Target::Target(const std::string& word) : offset(ToPoint(word)) {
  if (offset) return;
  const size_t at = word.find('@');
  path = word.substr(0, at);
  if (at == word.npos) return;
  offset = ToPoint(word.substr(at + 1));
  if (!offset) Fail("the offset of \"{}\" is not like @0.5,-1", word);
}

Target::Aim Target::AimAt(Node& node, Need need) const {
  if (!node.IsActive()) return {.obstacle = WhyHidden(node)};

  const std::optional<Vec2> middle = offset ? std::nullopt : ScreenPointOf(node);
  const auto colliders = offset || middle || !Camera::Main() ? List<Ref<Collider>>() : CollidersOf(node);
  List<Vec2> points = PointsOn(colliders);
  if (const auto point = middle ? middle : ScreenPoint(node, offset.value_or(Vec2(0))); point && points.empty()) {
    points.push_back(*point);
  }
  points.RemoveIf(std::not_fn(IsOnScreen));
  if (points.empty()) return {.obstacle = node.Path() + " is off the screen"};
  if (need == Need::Shown) return {points[0]};

  const auto whyMissed = [&](Vec2 point) { return WhyMissed(node, point, !colliders.empty()); };
  if (std::string reason = FirstObstacle(node); !reason.empty()) return {.obstacle = reason};
  if (points.Count() > 1 && IsCurtained(node, points[0])) points.resize(1);
  if (const Vec2* clear = points.Find([&](Vec2 point) { return whyMissed(point).empty(); })) return {*clear};
  return {.obstacle = fmt::format("{} {}", node.Path(), whyMissed(points[0]))};
}

std::optional<std::optional<Vec2>> Target::PointAmongActive(Need need) const {
  if (path.empty()) return *offset * Screen::Size();
  // What is switched off cannot be touched or seen, and most of the scene is interface that waits switched off. Only
  // where a likeness is among the rest could those switched off change which nodes the path means.
  const List<Ref<Node>> nodes = FindNodes(path, Search::ActiveOnly);
  if (nodes.Find([](const Ref<Node>& node) { return IsInLikeness(node); })) return std::nullopt;
  for (const Ref<Node>& node : nodes) {
    if (const Aim aim = AimAt(*node, need); aim.point) return aim.point;
  }
  return std::optional<Vec2>();
}

std::optional<Vec2> Target::Point(Need need) const {
  if (const auto point = PointAmongActive(need)) return *point;
  return Find(need).point;
}

Target::Aim Target::Find(Need need) const {
  if (const auto point = PointAmongActive(need); point && *point) return {*point};
  if (path.empty()) return {*offset * Screen::Size()};
  List<Ref<Node>> nodes = FindNodes(path);
  if (nodes.empty()) return {.obstacle = WhyMissing(path)};
  for (const Ref<Node>& node : nodes) {
    if (const Aim aim = AimAt(*node, need); aim.point) return aim;
  }
  return AimAt(Foremost(nodes), need);
}

Vec2 Target::Await(Session& session, Need need) const {
  std::optional<Vec2> point;
  int movingTicks = 0;
  session.EnsureRunning();
  // Why there is no point is asked only when waiting ends without one, since it takes a search of the whole scene.
  for (int64_t ticksLeft = TicksFor(kPatienceSeconds);; --ticksLeft) {
    const std::optional<Vec2> earlier = std::exchange(point, Point(need));
    if (point) {
      const bool rests = earlier && Distance(*earlier, *point) < kRestingPixelsPerTick;
      if (rests || ++movingTicks > kSettleTicks) return *point;
    }
    if (ticksLeft == 0) {
      Fail("after {} s, {}", kPatienceSeconds, point ? path + " has only just appeared" : Find(need).obstacle);
    }
    session.Tick();
  }
}

}  // namespace drive
