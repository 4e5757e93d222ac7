#pragma once

#include "minigames/rotation/stepped_circle.h"

namespace minigames {

/// Three quests, to be picked in order. Each is done when a turn leaves exactly two circles at its angles.
class KxSequenceWithButtons final : public Puzzle {
 public:
  /// A quest.
  struct Sequence {
    static void Describe(Type<Sequence>& type);
    Ref<Node> sequenceObj;
    bool active = false;
    List<float> correctAgnles, currentAngles;  // indexed like `buttons`
  };

  static void Describe(Type<KxSequenceWithButtons>& type);
  void Pressed(Vec3 position, const Hit& hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;
  void RotateCircle(Ref<Node> circleToRotate);

 private:
  void Pick(int quest);
  void BeginQuest(int quest);
  Routine CircleRotationCo(int index);
  bool IsQuestDone() const;
  void WinCheckActiveSequence();
  void Reset();
  void HideMarkers();
  void SetCirclesTouchable(bool touchable);
  void Flash(Ref<Node> marker, float seconds);

  List<Sequence> sequence;
  List<SteppedCircle> buttons;
  // One for each quest: lit when done; its marker while worked on; its marker when done; its display.
  List<Ref<Node>> lamps, startColors, correctColors, quests;
  List<Ref<Node>> combinationColors;  // one of them, at random, answers a turn that finishes nothing
  Ref<Node> startColor;               // shown until a quest is picked
  Ref<Node> animObject;
  List<std::string> animationTriggers;
  Ref<Node> taskDoneObj, resetButton, pressRestetButton;
  KxEventSystem onClikcCircleButton, onFinish;

  int clicked = 0;    // quests picked since the reset
  int questNumm = 0;  // quests done since the reset
  int activeSequence = 0;
};

}  // namespace minigames
