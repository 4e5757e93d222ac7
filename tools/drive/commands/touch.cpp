// The player's fingers.
#include "gestures.h"
#include "platform/graphics/screen.h"
#include "platform/ui/pointer.h"
#include "room/interactables/interaction_controller.h"
#include "room/inventory/draggable_inventory_object.h"
#include "target.h"

namespace drive {
namespace {

constexpr double kSwipeSeconds = 0.2;
constexpr double kSwipeLength = 0.25;

// For places where the finger goes down. Places it only moves to use Shown, which does not ask
// that a tap could reach them.
Vec2 Touchable(Session& session, const std::string& word) {
  return Target(word).Await(session, Target::Need::Touchable);
}
Vec2 Shown(Session& session, const std::string& word) { return Target(word).Await(session, Target::Need::Shown); }

/// A player pulls an item out of the bar before carrying it to a thing, even to one that lies just beside the bar:
/// where the finger has pulled it out, when it went down on a slot and its first move would not pull far enough.
std::optional<Vec2> PullOut(Vec2 press, Vec2 next) {
  const Ref<Node> widget = HitTest(press);
  // Only a press on an inventory item, or on a widget within one, needs the extra pull.
  if (!widget || !widget->GetInParents<room::DraggableInventoryObject>()) return std::nullopt;
  const auto worldX = [](Vec2 point) { return room::InteractionController::WorldPoint(Vec3(point, 0)).x; };
  // Half as much again as the item's own pull distance, so that the move clearly passes it.
  constexpr float kPull = room::DraggableInventoryObject::kPullDistance * 1.5f;
  const Vec2 step(Screen::Size().x / 10, 0);
  // Measures how many world units a tenth of the screen's width covers, to turn the pull into
  // pixels. If 100 pixels cover 0.5 units and the pull is 1.5, the finger goes 3 steps, 300 pixels
  // to the left.
  const float unitsPerStep = worldX(press) - worldX(press - step);
  // The first test keeps the division below from a zero or negative scale. The second finds that
  // the next point already lies far enough to the left, so the plain move pulls the item out by
  // itself.
  if (unitsPerStep <= 0 || worldX(press) - worldX(next) > kPull) return std::nullopt;
  return press - step * (kPull / unitsPerStep);
}

float ScreenHeights(double count) { return static_cast<float>(count * Screen::Size().y); }

/// "x3"
std::optional<int> TakeRepeat(Args& args) {
  // The word is only peeked at until a number is found after the "x", so a target whose name
  // begins with "x" stays in place for the next round.
  if (!args.Peek().starts_with('x') || !ToNumber(args.Peek().substr(1))) return std::nullopt;
  return static_cast<int>(*ToNumber(args.Word().substr(1)));
}

}  // namespace

COMMAND("tap", "TARGET [xN]...", "taps each in turn, as soon as nothing hides or covers it") {
  do {
    const std::string target = args.Word();
    // The target is awaited again for every tap, because the tap before may have moved or covered
    // it.
    for (int left = TakeRepeat(args).value_or(1); left > 0; --left) Tap(session, Touchable(session, target));
  } while (!args.Empty());
}

COMMAND("poke", "TARGET", "taps where it is, even if it is covered or input is blocked") {
  Tap(session, Shown(session, args.Word()));
}

COMMAND("hold", "TARGET DURATION", "presses it for that long") {
  Press(session, Touchable(session, args.Word()));
  session.Wait(args.Duration());
  Release(session);
}

COMMAND("drag", "TARGET TARGET...", "drags from the first, by way of the others, to the last") {
  const Vec2 press = Touchable(session, args.Word());
  Press(session, press);
  // The first round runs even with no words left, so the command asks for a second target.
  for (bool first = true; first || !args.Empty(); first = false) {
    const Vec2 next = Shown(session, args.Word());
    // Only the first leg can start in the bar; on later ones the item is already on its way.
    if (const auto pulled = first ? PullOut(press, next) : std::nullopt) MoveTo(session, *pulled);
    MoveTo(session, next);
  }
  Release(session);
}

COMMAND("swipe", "TARGET left|right|up|down [LENGTH [DURATION]]", "a quick drag; the length is in screen heights") {
  const Vec2 from = Touchable(session, args.Word());
  // Screen coordinates grow upwards, so "up" is a positive y.
  const Vec2 way = args.Choice<Vec2>({{"left", {-1, 0}}, {"right", {1, 0}}, {"up", {0, 1}}, {"down", {0, -1}}});
  const Vec2 to = from + way * ScreenHeights(args.Number(kSwipeLength));
  Drag(session, from, to, args.Empty() ? kSwipeSeconds : args.Duration());
}

COMMAND("press", "TARGET", "puts the finger down and leaves it there") {
  // The finger stays down after the command ends. Until `release` lifts it, any command that
  // begins with a press fails.
  Press(session, Touchable(session, args.Word()));
}

COMMAND("move", "TARGET [DURATION]", "moves the finger that is down") {
  const Vec2 to = Shown(session, args.Word());
  MoveTo(session, to, args.Empty() ? kDragSeconds : args.Duration());
}

COMMAND("release", "", "lifts it") { Release(session); }

COMMAND("shake", "TARGET", "wiggles a finger on it") { Shake(session, Touchable(session, args.Word())); }

COMMAND("pinch", "TARGET LENGTH", "spreads two fingers by that many screen heights; negative closes them") {
  const Vec2 center = Shown(session, args.Word());
  Pinch(session, center, ScreenHeights(args.Number()));
}

COMMAND("back", "", "presses the back key") {
  session.EnsureRunning();
  PressBack(session);
}

CONDITION("touchable", "TARGET", "a tap would reach it") {
  const std::string word = args.Word();
  // Looks once, without waiting as the commands do; the obstacle it meets becomes the message.
  const Target::Aim aim = Target(word).Find(Target::Need::Touchable);
  return {aim.point.has_value(), aim.point ? word + " can be touched" : aim.obstacle};
}

}  // namespace drive
