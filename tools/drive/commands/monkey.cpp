// A player who has no idea, to shake out faults.
#include <random>

#include "gestures.h"
#include "platform/core/time.h"
#include "platform/device/device.h"
#include "platform/graphics/screen.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene.h"
#include "platform/ui/pointer.h"
#include "shell/dialogs/ui_manager.h"
#include "target.h"

namespace drive {
namespace {

/// Shares of all moves; the rest are taps.
constexpr float kDragShare = 0.25f, kPinchShare = 0.03f, kBackShare = 0.04f;
/// How many touches are aimed at something that takes them.
constexpr float kAimedShare = 0.75f;
/// How much of the screen a caged monkey reaches at random: not the buttons around the edge.
constexpr float kCageShare = 0.6f;
constexpr float kLongestDragSeconds = 0.8f, kLongestPauseSeconds = 0.4f;

class Monkey {
 public:
  /// It draws from a source of its own, so that the game's chance is the same with and without it.
  Monkey(Session& session, Ref<Node> cage)
      : session(session), cage(cage), chance(session.options.seed + Time::Frame()) {}

  void Move() {
    const Vec2 point = SomePoint();
    const float roll = Fraction();
    if (roll < kDragShare) {
      const Vec2 to = SomePoint();
      Drag(session, point, to, Fraction() * kLongestDragSeconds);
    } else if (cage) {
      Tap(session, point);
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
    (cage ? *cage : SceneRoot()).Walk(Search::ActiveOnly, [&](const Node& node) {
      const Collider* collider = node.First<Collider>();
      const auto point = node.First<PointerListener>() ? ScreenPointOf(node)
                         : collider                    ? ScreenPoint(node, collider->center)
                                                       : std::nullopt;
      if (point && screen.Contains(*point)) points.push_back(*point);
    });
    if (!points.empty() && Fraction() < kAimedShare) return points[chance() % points.size()];
    const Rect area = cage ? Rect::Centered(screen.Center(), screen.Size() * kCageShare) : screen;
    return area.min + area.Size() * Vec2{Fraction(), Fraction()};
  }

  Session& session;
  Ref<Node> cage;
  std::mt19937 chance;
};

/// Runs the monkey for that much game time; `after` follows each move.
void Rampage(Session& session, double seconds, Ref<Node> cage, const std::function<void()>& after = [] {}) {
  session.EnsureRunning();
  // Game time starts again at a relaunch, so it is counted here.
  Monkey monkey(session, cage);
  for (double played = 0; played < seconds;) {
    const double before = Time::SimulatedSeconds();
    monkey.Move();
    played += std::max(0.0, Time::SimulatedSeconds() - before);
    if (Device::QuitRequested()) session.Run("relaunch");
    after();
  }
}

/// In the room, with nothing over the HUD, and nothing loading.
bool IsInRoom() {
  const auto hub = shell::UIManager::instance;
  return hub && hub->IsOnlyOpen(shell::DialogIDs::GamePlayMenu);
}

}  // namespace

COMMAND("monkey", "DURATION [PATH]", "random taps, drags, pinches and back keys; or taps and drags within that node") {
  const double seconds = args.Duration();
  session.EnsureRunning();
  Rampage(session, seconds, args.Empty() ? nullptr : &NodeAt(args.Word()));
}

COMMAND("menu-monkey", "DURATION",
        "the monkey kept to the menus: when it reaches the room, the pause screen's Home leads back") {
  const double seconds = args.Duration();
  Rampage(session, seconds, nullptr, [&] {
    if (!IsInRoom()) return;
    session.Wait(1);
    if (!IsInRoom()) return;
    if (!Target("PauseButton").Find(Target::Need::Touchable).point) return session.Run("relaunch");
    session.Run("tap PauseButton");
    session.Run("tap Controls/Home");
  });
}

}  // namespace drive
