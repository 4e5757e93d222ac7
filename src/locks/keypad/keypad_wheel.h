#pragma once

#include "minigames/core/puzzle.h"

namespace locks {

/// One wheel of a keypad: a cyclic strip of digits. A tap advances it by one; a drag scrolls it, and it snaps.
class KeypadWheel final : public Piece {
 public:
  static void Describe(Type<KeypadWheel>& type);

  // Touches, from its lock.
  void Pressed(Vec3 position);
  void Holding(Vec3 position);
  void Released(bool isClick);

  bool ShowsAnswer() const { return currentIndex == finishIndex; }
  /// Queued taps play no more.
  void AllFinished() { allFinished = true; }
  void SoundEffect();
  /// Refreshes the anchor, in the rows that do.
  void animated_VA();

  std::string row;  // see keypad_rows.h
  int ID = 0;       // its step among the mini-game's `keypadSlots`
  int currentIndex = 0;
  /// Raised whenever it settles.
  Event<> checkFinishEvent;

 private:
  void OnEnable() override;
  void Start() override { CheckFinish(); }

  bool IsFrozenByHint() const;
  Routine AnimateClick();
  Routine ScrollToClosestNumber();
  Routine ScrollTo(float target);
  /// Wraps the value onto the strip, and gives what that added to it.
  float SetScrollValue(float value);
  void SetNumbersPosition(bool changeIndex);
  void CheckFinish();

  int finishIndex = 0;
  List<Ref<Node>> numbers;
  Ref<Node> startPos, endPos;  // where the next digit and the shown one rest
  Ref<Node> hidePos;
  float scrollSpeedFactor = 0.8f;  // digits for a world unit of drag

  float currentScrollValue = 0;  // in digits, from -0.5 to their count - 0.5
  float startScrollValue = 0;
  Vec3 startingHoldPosition{0};
  float yDiff = 0, deltaDiff = 0;  // the drag's offset and its last motion; a press resets neither
  RoutineHandle tempCor, snap;     // the tap step and the snap
  int counter = 0;                 // queued taps
  bool clickEnabled = true;        // the gesture may still be a tap
  bool clickIsActive = false;
  bool allFinished = false;
  bool wasEnabled = false;
};

/// Lays out a cyclic strip at a scroll value: the nearest digit and its neighbours are `place`d, each with its offset
/// from rest in digits, and the others parked. Gives the nearest digit.
int LayOutStrip(const List<Ref<Node>>& digits, float value, const Node& hidePos,
                const std::function<void(Node& digit, float offset)>& place);

}  // namespace locks
