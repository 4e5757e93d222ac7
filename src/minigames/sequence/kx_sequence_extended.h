#pragma once

#include "minigames/core/puzzle.h"

namespace minigames {

/// Things to be tapped in one order, among distractors.
class KxSequence_Extended final : public Puzzle {
 public:
  /// Whether each tap is judged, or the whole attempt.
  enum class CheckSequence { OnCLICK, OnEND };
  struct SequenceObject {
    static void Describe(Type<SequenceObject>& type);
    Ref<Node> sequenceObject;
    List<int> correctPositionInSequence;
    KxEvent onCorrectClickEvent;  // with `OnEND`, at every tap
  };

  static void Describe(Type<KxSequence_Extended>& type);
  void Pressed(Vec3 position, const Hit& hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

  /// One tap, whatever `canPlay` says.
  void SequenceCheck(Ref<Node> piece);
  void WrongCall();
  void SetActive(bool state) { canPlay = state; }
  void BlockOnWrong(float duration);
  void BlockClickForDuration(float duration) { BlockInputFor(duration); }
  void FinishMinigame(bool includeEvents);

 private:
  int Length() const;
  bool CoversEachPositionOnce() const;
  bool IsRightAt(int position) const;
  bool Record(Ref<Node> piece);
  void JudgeTap();
  void JudgeAttempt();
  void Win();
  Routine ILateBlock(float duration);

  bool useTasks = false;  // taps come only through `SequenceCheck`
  bool allowObjectsRepeating = false;
  CheckSequence checkIfCorrect = CheckSequence::OnCLICK;
  List<SequenceObject> sequenceList, wrongObjects;
  KxEventSystem onWrong, onSkip;
  KxEventSystem onClick;  // only its reaction ids count
  List<KxEvent> onFinish;

  List<Ref<Node>> clickedSequence;
  int clickCount = 0;
  bool attemptWon = false;
};

}  // namespace minigames
