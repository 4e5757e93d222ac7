// A player who has no idea, to shake out faults.
#include <random>

#include "gestures.h"
#include "platform/core/time.h"
#include "platform/device/device.h"
#include "platform/graphics/screen.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene.h"
#include "platform/ui/pointer.h"
#include "target.h"

namespace drive {
namespace {

/// Shares of all moves; the rest are taps.
constexpr float kDragShare = 0.25f, kPinchShare = 0.03f, kBackShare = 0.04f;
/// How many touches are aimed at something that takes them.
constexpr float kAimedShare = 0.75f;
constexpr float kLongestDragSeconds = 0.8f, kLongestPauseSeconds = 0.4f;

class Monkey {
 public:
  /// It draws from a source of its own, so that the game's chance is the same with and without it.
  explicit Monkey(Session& session) : session(session), chance(session.options.seed + Time::Frame()) {}

  void Move() {
    const Vec2 point = SomePoint();
    const float roll = Fraction();
    if (roll < kDragShare) {
      const Vec2 to = SomePoint();
      Drag(session, point, to, Fraction() * kLongestDragSeconds);
    } else if (roll < kDragShare + kPinchShare) {
      Pinch(session, point, (Fraction() - 0.5f) * Screen::Size().y);
    } else if (roll < kDragShare + kPinchShare + kBackShare) {
      PressBack(session);
    } else {
      Tap(session, point);
    }
    session.Wait(Fraction() * kLongestPauseSeconds);
  }

 private:
  float Fraction() { return std::uniform_real_distribution<float>()(chance); }

  Vec2 SomePoint() {
    const Rect screen{Vec2(0), Screen::Size()};
    List<Vec2> points;
    SceneRoot().Walk(Search::ActiveOnly, [&](const Node& node) {
      const Collider* collider = node.First<Collider>();
      const auto point = node.First<PointerListener>() ? ScreenPointOf(node)
                         : collider                    ? ScreenPoint(node, collider->center)
                                                       : std::nullopt;
      if (point && screen.Contains(*point)) points.push_back(*point);
    });
    if (!points.empty() && Fraction() < kAimedShare) return points[chance() % points.size()];
    return screen.max * Vec2{Fraction(), Fraction()};
  }

  Session& session;
  std::mt19937 chance;
};

}  // namespace

COMMAND("monkey", "DURATION", "random taps, drags, pinches and back keys for that much game time") {
  session.EnsureRunning();
  Monkey monkey(session);
  for (const double end = Time::SimulatedSeconds() + args.Duration(); Time::SimulatedSeconds() < end;) {
    monkey.Move();
    if (Device::QuitRequested()) session.Run("relaunch");
  }
}

}  // namespace drive
