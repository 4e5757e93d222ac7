#pragma once

#include "minigames/core/puzzle.h"

namespace minigames {

/// A figure to dress. A tap on a part shows the next of its three variants.
class KxClown final : public Puzzle {
 public:
  struct ClownPart {
    static void Describe(Type<ClownPart>& type);
    Ref<Node> colliderObject;
    List<Ref<Node>> parts;
    int correctIndex = 0, currentIndex = 0;
  };

  static void Describe(Type<KxClown>& type);
  void Pressed(Vec3 position, const Hit& hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

  void ChangePosition(int index);
  void WinCheck();

 private:
  List<ClownPart> clownParts;
  KxEventSystem onFinish, onSkip, onClick;
};

}  // namespace minigames
