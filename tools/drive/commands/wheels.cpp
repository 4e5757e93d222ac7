// Random play on the wheel board, with a check of its ropes.
#include "gestures.h"
#include "minigames/board/kx_wheels_and_ropes.h"
#include "platform/core/random.h"
#include "session.h"
#include "target.h"

namespace drive {
namespace {

using Wheel = minigames::KxWheelsAndRopesWheel;

constexpr int kLongestDrag = 14;
constexpr double kStepSeconds = 0.05;
constexpr float kWheelTolerance = 0.1f;

// A rope's holder sits on the first wheel, its sprite is centred between the two ends, and it
// reaches half a pitch beyond each. With wheels 1 apart, a stretch from x = 0 to x = 3 needs a
// centre of 1.5 and a length of 4. `first` must have a next wheel, which gives the pitch.
bool Covers(const Node& holder, const Wheel& first, const Wheel& last) {
  const Vec2 from = first.node().Position(), to = last.node().Position();
  const float pitch = Distance(from, Vec2(first.nextWheel->node().Position()));
  const Rect bounds = holder.GetInChildren<SpriteRenderer>()->Bounds();
  return Distance(Vec2(holder.Position()), from) < kWheelTolerance &&
         Distance(bounds.Center(), (from + to) / 2.f) < kWheelTolerance &&
         std::abs(std::max(bounds.Width(), bounds.Height()) - Distance(from, to) - pitch) < kWheelTolerance;
}

void ExpectOneRopePerStretch(const Node& ropes, const List<Ref<Wheel>>& wheels) {
  // Starts as the number of all marked wheels; each path then takes off those that bear its own
  // pair's mark. Anything but zero at the end means that marks and paths disagree.
  int stretches = 0, strays = wheels.CountIf([](const auto& wheel) { return wheel->markedID >= 0; });
  for (const auto& head : wheels) {
    if (!head->isSpecial) continue;
    const auto path = head->Chain(&Wheel::nextWheel);
    strays -= path.CountIf([&](const auto& wheel) { return wheel->markedID == head->specialID; });
    for (int first = 0, last = 1; last < path.Count(); ++last) {
      // Looks one wheel ahead: while that wheel is still in line with the first, the stretch goes
      // on. For (0,0), (1,0), (2,0), (2,1) the step from (0,0) to (2,1) changes both axes, so one
      // stretch ends at (2,0) and another runs from there to (2,1).
      const Vec2 onward = path[std::min(last + 1, path.Count() - 1)]->gridPosition - path[first]->gridPosition;
      if (last + 1 < path.Count() && (onward.x == 0 || onward.y == 0)) continue;
      if (!ropes.Children().Any([&](const auto& holder) { return Covers(*holder, *path[first], *path[last]); })) {
        Fail("no rope runs from {} to {}", path[first]->node().name, path[last]->node().name);
      }
      ++stretches;
      // The wheel at the bend belongs to both stretches.
      first = last;
    }
  }
  if (strays != 0) Fail("{} marked wheels are on no path of their pair", strays);
  // Every stretch has been found covered by now, so an equal count rules out spare or doubled
  // ropes.
  if (ropes.ChildCount() != stretches) Fail("{} ropes lie on {} stretches", ropes.ChildCount(), stretches);
}

// Takes the list by value, because it removes the wheels that do not suit. At least one must
// remain, since the callers use the result at once.
Ref<Wheel> PickWheel(List<Ref<Wheel>> wheels, const std::function<bool(const Wheel&)>& suits) {
  wheels.RemoveIf([&](const auto& wheel) { return !suits(*wheel); });
  return Random::Pick(wheels);
}

}  // namespace

COMMAND("tangle-ropes", "DRAGS", "drags at random on the wheel board; each straight stretch must keep one rope") {
  const auto board = FindComponent<minigames::KxWheelsAndRopes>();
  const auto wheels = board->gridParent->GetAllInChildren<Wheel>();
  for (int drags = std::stoi(args.Word()); drags > 0; --drags) {
    Ref<Wheel> at = PickWheel(wheels, [](const Wheel& wheel) { return wheel.isSpecial || wheel.markedID >= 0; });
    Press(session, ScreenPoint(at->node(), Vec2(0)).value());
    for (int steps = Random::Range(0, kLongestDrag); steps > 0; --steps) {
      // A distance of exactly 1 allows the four direct neighbours and no diagonals, which are
      // about 1.41 away. The wheel just left is among them, so a drag can turn back on itself.
      at = PickWheel(wheels, [&](const Wheel& wheel) { return Distance(wheel.gridPosition, at->gridPosition) == 1; });
      MoveTo(session, ScreenPoint(at->node(), Vec2(0)).value(), kStepSeconds);
    }
    Release(session);
    // The board gets two more ticks after the release before its ropes are checked.
    session.Tick(2);
    ExpectOneRopePerStretch(*board->ropeContainer, wheels);
  }
}

}  // namespace drive
