#pragma once

#include "locations/early/pieces.h"

namespace locations {

/// Things to be tapped in one order, among others that never belong to it. Each tap is judged after a delay.
class KxTapSequenceSimple_Location_24_03 final : public Puzzle {
 public:
  struct Sequence {
    static void Describe(Type<Sequence>& type);
    Ref<Node> sequenceObj;
    KxEventSystem onTap, onReset;
    bool isActive = false;  // tapped since the last reset
  };
  struct Clickable {
    static void Describe(Type<Clickable>& type);
    Ref<Node> obj;
    KxEventSystem onTap;
  };

  static void Describe(Type<KxTapSequenceSimple_Location_24_03>& type);
  KxTapSequenceSimple_Location_24_03() { canPlay = true; }
  void Pressed(Vec3 position, const Hit& hit) override;
  void MiniGameSkipped(const std::string& /*miniGameId*/) override { FinishMinigame(true); }
  void FinishMinigame(bool includeEvents);

 private:
  void WinCheck(int sequenceIndex);
  void ResetAll();

  bool resetOnFirstWrong = false;  // otherwise a mistake shows only after the last tap
  float winCheckDelay = 0;
  List<Sequence> sequence;
  List<Clickable> clickables;
  KxEventSystem onClick, onReset, onFinish;
  int currentTap = -1;
  bool canWin = true;
  bool canTap = true;
};

}  // namespace locations
