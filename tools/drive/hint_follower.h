// A player who knows nothing of the room: they use the help tray and copy what the pointing hand does.
#pragma once

#include "platform/scene/event.h"
#include "target.h"

namespace drive {

class HintFollower {
 public:
  /// It is done once the reaction `goal` has been broadcast.
  HintFollower(Session& session, std::string goal);
  ~HintFollower();

  /// Fails the line, with what it last saw, when the hints lead nowhere.
  void Play();

 private:
  /// Where a fingertip was seen. A spot of the room moves over the screen with the camera; one of the interface stays.
  struct Spot {
    Vec2 OnScreen() const;
    /// On the screen, and not under the interface.
    bool IsClear() const;
    Vec3 point;
    bool isInRoom;
  };
  struct Gesture {
    Spot from;
    std::optional<Spot> to;  // none for a tap
    bool rubs = false;
  };

  static Spot SpotOf(const Node& hand);

  /// Ticks until `test` holds. False when the time is up or the goal is reached.
  bool Await(double seconds, const std::function<bool()>& test);
  void Settle();
  std::optional<Gesture> Watch(double seconds);
  void Copy(const Gesture& gesture);
  void Carry(const Gesture& gesture);
  bool TryTap(const std::string& target, double seconds);
  /// True when a hint was asked for.
  bool UseHelp();

  Session& session;
  std::string goal;
  ListenerId listener;
  std::set<std::string> reactions;
  bool hintsComeUnasked = false;
  int idleTurns = 0, blindTurns = 0;  // since anything new happened; since the hand last showed
  std::string lastSeen = "nothing";
};

}  // namespace drive
