#pragma once

#include "minigames/core/puzzle.h"

namespace minigames {

/// Wires to plug into sockets: tap a head, then a socket. Tapping a full socket pulls its wire out.
class KxConnection final : public Puzzle {
 public:
  static constexpr int kNoHead = 100;

  struct WireHead {
    static void Describe(Type<WireHead>& type);
    Ref<Node> head, headSelectGlow, animationObject;
    List<std::string> connectAnimatonTriggers, disconnectAnimatonTriggers;  // by position
    int correctTriggerNum = 0;
  };
  struct FinalPositions {
    static void Describe(Type<FinalPositions>& type);
    bool IsCorrect() const { return occupideWithHeadIndex == correctHeadIndex; }
    Ref<Node> finalPosition, lamp, batteryGlow;
    int correctHeadIndex = 0;
    int occupideWithHeadIndex = kNoHead;
  };

  static void Describe(Type<KxConnection>& type);
  void Pressed(Vec3 position, const Hit& hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;
  void WinCheck();
  void SkipMoveWires();

 private:
  void Pick(int head);
  void PressPosition(int position);
  void MoveWire(int head, int position, bool plugIn);

  List<WireHead> wireHead;
  List<FinalPositions> finalPositions;
  KxEventSystem onSkip, onFinish, onClick;
  int currentActiveHead = kNoHead;
};

/// Shows in the room which wires are plugged in.
class KxConnectionVa final : public Anchor<KxConnectionVa> {
 public:
  static void Describe(Type<KxConnectionVa>& type);
  void SetWireAndLampVa(int wireIndex, int lampIndex, bool active);

 private:
  List<Ref<Node>> lamps, wireHeads;
};

}  // namespace minigames
