/*
 * Runs a puzzle in which wire heads are picked and plugged into sockets, and mirrors the result in
 * the room. A press either changes the picked head or acts on a socket, and both plugging and
 * unplugging go through MoveWire. A socket's occupant changes at once, while lamps, the win test
 * and the room's view follow a plugged wire after the time set for its animation. Input is blocked
 * for that time.
 */
#include "minigames/board/kx_connection.h"

#include "platform/animation/animator.h"
#include "platform/physics/collider.h"

namespace minigames {

constexpr float kWireSeconds = 1;
constexpr float kSkipBlockSeconds = 1.5f;

REGISTER(KxConnection::WireHead) {
  FIELDS(head, headSelectGlow, animationObject, connectAnimatonTriggers, correctTriggerNum, disconnectAnimatonTriggers);
}

REGISTER(KxConnection::FinalPositions) { FIELDS(finalPosition, correctHeadIndex, lamp, batteryGlow); }

REGISTER(KxConnection) {
  type.Base<Puzzle>();
  FIELDS(wireHead, finalPositions, onSkip, onFinish, onClick);
  OPERATIONS(WinCheck, SkipMoveWires);
  type.Require("heads and positions need distinct names", [](const KxConnection& self) {
    return HaveDistinctNames(self.wireHead, &WireHead::head) &&
           HaveDistinctNames(self.finalPositions, &FinalPositions::finalPosition);
  });
  // Triggers are looked up by socket index, so a list shorter than the sockets would be read past
  // its end.
  type.Require("every wire needs both triggers for every position", [](const KxConnection& self) {
    return self.wireHead.All([&](const WireHead& wire) {
      return wire.connectAnimatonTriggers.HasIndex(wire.correctTriggerNum) &&
             std::min(wire.connectAnimatonTriggers.Count(), wire.disconnectAnimatonTriggers.Count()) >=
                 self.finalPositions.Count();
    });
  });
}

void KxConnection::Pressed(Vec3 position, const Hit& hit) {
  Puzzle::Pressed(position, hit);
  if (!canPlay) return;
  if (const int head = IndexOfHitByName(wireHead, hit, &WireHead::head); head >= 0) {
    onClick.InvokeEvents();
    // A second tap on the picked head puts it down again.
    Pick(head == currentActiveHead ? kNoHead : head);
  }
  if (const int socket = IndexOfHitByName(finalPositions, hit, &FinalPositions::finalPosition); socket >= 0)
    PressPosition(socket);
}

void KxConnection::Pick(int head) {
  if (currentActiveHead != kNoHead) wireHead[currentActiveHead].headSelectGlow->SetActive(false);
  currentActiveHead = head;
  if (head != kNoHead) wireHead[head].headSelectGlow->SetActive(true);
}

void KxConnection::PressPosition(int position) {
  FinalPositions& socket = finalPositions[position];
  // The picked head is saved first because Pick clears it. A full socket with no head picked gives
  // up its wire, and an empty one takes the picked head. A full socket tapped with a head picked
  // merely drops the selection.
  const int picked = currentActiveHead;
  const int plugged = socket.occupideWithHeadIndex;
  Pick(kNoHead);
  if (plugged != kNoHead && picked == kNoHead) {
    MoveWire(plugged, position, false);
    socket.lamp->SetActive(false);
    socket.batteryGlow->SetActive(false);
  } else if (plugged == kNoHead && picked != kNoHead) {
    MoveWire(picked, position, true);
    // The lamp lights for whichever wire is in, the battery glow just for the right one. The step
    // holds a reference into finalPositions, so that list must not be resized while it waits.
    StepAfter(kWireSeconds, [this, &socket] {
      if (socket.IsCorrect()) socket.batteryGlow->SetActive(true);
      socket.lamp->SetActive(true);
      WinCheck();
    });
  }
}

void KxConnection::MoveWire(int head, int position, bool plugIn) {
  const WireHead& wire = wireHead[head];
  finalPositions[position].occupideWithHeadIndex = plugIn ? head : kNoHead;
  const auto& triggers = plugIn ? wire.connectAnimatonTriggers : wire.disconnectAnimatonTriggers;
  wire.animationObject->Get<Animator>()->SetTrigger(triggers[position]);
  BlockInputFor(kWireSeconds);
  if (const auto anchor = KxConnectionVa::instance) anchor->SetWireAndLampVa(head, position, plugIn);
  // A plugged head cannot be tapped, so its wire comes out by way of the socket.
  wire.head->Get<Collider>()->SetEnabled(!plugIn);
}

void KxConnection::WinCheck() {
  if (!finalPositions.All([](const FinalPositions& socket) { return socket.IsCorrect(); })) return;
  canPlay = false;
  ReportWin();
  onFinish.InvokeEvents();
}

void KxConnection::MiniGameSkipped(const std::string& /*miniGameId*/) {
  SkipMoveWires();
  canPlay = false;
  if (IsMiniGameActive()) FinishCurrentMiniGame();
}

// Plays the correct connect trigger of every wire without touching the sockets' occupants. The
// input block of 1.5 seconds outlasts the one second until the lamps light.
void KxConnection::SkipMoveWires() {
  BlockInputFor(kSkipBlockSeconds);
  for (const WireHead& wire : wireHead) {
    wire.animationObject->Get<Animator>()->SetTrigger(wire.connectAnimatonTriggers[wire.correctTriggerNum]);
  }
  StepAfter(kWireSeconds, [this] {
    for (const FinalPositions& socket : finalPositions) {
      socket.lamp->SetActive(true);
      socket.batteryGlow->SetActive(true);
    }
    onSkip.InvokeEvents();
  });
}

REGISTER(KxConnectionVa) {
  FIELDS(lamps, wireHeads);
  OPERATIONS(SetWireAndLampVa);
}

void KxConnectionVa::SetWireAndLampVa(int wireIndex, int lampIndex, bool active) {
  // The arguments are captured by value because the step runs after this call has returned. A lit
  // lamp goes with a hidden loose head, and the reverse.
  StartRoutine(steps::After(kWireSeconds, [=, this] {
    lamps[lampIndex]->SetActive(active);
    wireHeads[wireIndex]->SetActive(!active);
  }));
}

}  // namespace minigames
