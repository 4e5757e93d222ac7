#pragma once

#include "minigames/core/puzzle.h"

namespace minigames {

/// Hands or discs that a finger turns. Each release is judged against the next of a list of stages.
/// Its anchor is `KxCircleTapRotation_Va`.
class KxDragRotationSequence final : public Puzzle {
 public:
  struct Rotations {
    static void Describe(Type<Rotations>& type);
    float correctRotation = 0;
    float correctAngleOffset = 0;  // the tolerance
    Ref<Node> correctObject;       // counts with `eachObjectOneCorrectRotation`
  };
  struct RotationSequences {
    static void Describe(Type<RotationSequences>& type);
    List<Rotations> rotations;
    KxEventSystem completedEvent;
  };

  static void Describe(Type<KxDragRotationSequence>& type);
  KxDragRotationSequence() { canPlay = true; }

  void Pressed(Vec3 position, const Hit& hit) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, const Hit& hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

  void CheckWin() { CheckStage(false); }
  void CheckWinEachObject() { CheckStage(true); }
  void FinishGame();
  void FinishMinigame(bool includeEvents);

 private:
  bool IsWon() const { return currentSequence == rotationSequences.Count(); }
  float FingerAngle(Vec3 position) const;
  void CheckStage(bool byOwnObjects);
  Routine RotateSkip();

  bool eachObjectOneCorrectRotation = false;  // otherwise any object may meet a target
  List<Ref<Node>> rotationObjects;
  List<RotationSequences> rotationSequences;
  KxEventSystem completedMinigame, OnDragStart, onDragFinish;

  int currentSequence = 0;
  int held = -1;
  Rotation startRot;
  float offsetAngle = 0;  // of the finger, when it went down
};

}  // namespace minigames
