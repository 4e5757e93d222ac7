#pragma once

#include "minigames/core/puzzle.h"

namespace minigames {

/// A dial of ten stops. A tap moves its pointer on by one; a drag turns it, and it settles on the nearest stop.
class RoundButton2_5 final : public Piece {
 public:
  static void Describe(Type<RoundButton2_5>& type);

  void MouseDown(Vec3 position);
  void Holding(Vec3 position);
  void MouseUp(bool isClick);
  bool IsCorrect() const { return currentValue == index; }

 private:
  void Start() override { CheckHint(); }
  float FingerAngle(Vec3 position) const;
  void Rotate();
  void RotateToClosest();
  Routine Settle(float from, float to, int stop);
  void CheckHint() const;

  int ID = 0;     // its hint step, and the number in its reaction id
  int index = 0;  // the correct stop
  int currentValue = 0;
  Ref<Node> pinToRotate;
  bool enableFingerRotation = true;
  float angleOffset = 0;  // from the finger to the pointer
};

/// A box that opens when all its dials point right.
class BoxMiniGameController2_5 final : public Puzzle {
 public:
  static void Describe(Type<BoxMiniGameController2_5>& type);
  static inline Ref<BoxMiniGameController2_5> instance;

  void Pressed(Vec3 position, const Hit& hit) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, const Hit& hit) override;
  void MiniGameSkipped(const std::string& /*miniGameId*/) override { FinishAndClose(); }

  void CheckGameFinished();
  void FinishAndClose() { FinishCurrentMiniGame(); }

 private:
  void Awake() override { instance = this; }

  List<Ref<RoundButton2_5>> blocks;
  Ref<RoundButton2_5> tempBlock;  // under the finger
};

}  // namespace minigames
