#pragma once

#include "minigames/core/puzzle.h"

namespace minigames {

/// Lamps to be lit in one set after another. Data binds each lamp's press to `ToggleLamp`.
class KxLampLetterSequence final : public Puzzle {
 public:
  struct Lamp {
    static void Describe(Type<Lamp>& type);
    Ref<Node> lamp;
    bool active = false;
    KxEventSystem onActivate, onDeactivate;
  };
  struct LampSequence {
    static void Describe(Type<LampSequence>& type);
    List<int> correctLampId;  // lit in any order, and no others
    KxEventSystem onCorrect;
  };

  static void Describe(Type<KxLampLetterSequence>& type);
  void MiniGameSkipped(const std::string& /*miniGameId*/) override { FinishMinigame(false); }

  /// A node that is no lamp stands for the first.
  void ToggleLamp(Ref<Node> go);
  void FinishMinigame(bool includeEvents);

 private:
  void WinCheck();
  void DeactivateAllLamps();

  List<LampSequence> sequence;
  List<Lamp> lamp;
  KxEventSystem onClick, onLampToggle;

  int currentSequnce = 0;
  bool canClick = true;
  int clickNumber = 0;  // lamps lit since the last set was matched
};

}  // namespace minigames
