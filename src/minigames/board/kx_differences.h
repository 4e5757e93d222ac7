#pragma once

#include "minigames/core/puzzle.h"

namespace minigames {

/// Spot the difference: each can be tapped on either picture, and a row of lights counts those found.
class KX_Differences final : public Puzzle {
 public:
  struct Differences {
    static void Describe(Type<Differences>& type);
    List<Ref<Node>> differencesPointers, differencesPointersLeft, indicators;
    List<bool> selected;
  };

  static void Describe(Type<KX_Differences>& type);
  void Pressed(Vec3 position, const Hit& hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

 private:
  void Win();

  int diffNum = 0, diffCnt = 0;
  Differences differences;
  List<KxEventSystem> differencesMarks;
  KxEventSystem onFinish, onSkip;
};

}  // namespace minigames
