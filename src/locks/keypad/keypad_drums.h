// Drums that no finger turns: only bindings move them, and only a binding or a skip finishes their lock.
#pragma once

#include "minigames/core/puzzle.h"

namespace locks {

class KX_KeypadHelperLocation_02_03 final : public MiniGameInputController {
 public:
  static void Describe(Type<KX_KeypadHelperLocation_02_03>& type);
  void SetNumbersPosition(float currentScrollValueParam);

 private:
  int currentIndex = 0;
  List<Ref<Node>> numbers;
  Ref<Node> startPos, endPos, hidePos;
};

class Location_02_03_KeypadScene final : public Puzzle {
 public:
  static void Describe(Type<Location_02_03_KeypadScene>& type);
  void MiniGameSkipped(const std::string& /*miniGameId*/) override { CheckFinish(); }

  /// Finishes, whatever the drums show.
  void CheckFinish();
  bool GetIsFinished() const { return finished; }

 private:
  List<Ref<KX_KeypadHelperLocation_02_03>> numbers;
  bool finished = false;
};

}  // namespace locks
