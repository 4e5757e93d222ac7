#pragma once

#include "minigames/core/puzzle.h"
#include "platform/animation/animation_clip.h"

namespace minigames {

class KxFlowersArrangement_VA final : public Anchor<KxFlowersArrangement_VA> {
 public:
  struct BaseFlowers {
    static void Describe(Type<BaseFlowers>& type);
    List<Ref<Node>> flowersInBase;
  };

  static void Describe(Type<KxFlowersArrangement_VA>& type);
  void SetFlower(int flowerId, int flowerSelect);

 private:
  List<BaseFlowers> ArrangementFlowersClick;
};

/// Vases of one flower each. A vase opens a panel to choose from, and confirming a choice judges them all.
class KxFlowerArrangement final : public Puzzle {
 public:
  /// A vase.
  struct BaseFlowers {
    static void Describe(Type<BaseFlowers>& type);
    Ref<Node> clickFlower;
    List<Ref<Node>> flowersInBase;  // one is shown
    int finishIndex = 0;
    int currentIndex = 0;  // as of the last confirm
  };
  /// A vase's buttons, one for each of its flowers.
  struct ChoseFlowers {
    static void Describe(Type<ChoseFlowers>& type);
    List<Ref<Node>> choseFlowersList;
  };

  static void Describe(Type<KxFlowerArrangement>& type);
  void Pressed(Vec3 position, const Hit& hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

  void WinCheck();
  void FinishMinigame(bool includeEvents);

 private:
  void Start() override { Confirm(); }
  void OpenPanel(int vase);
  void ClosePanel();
  void PutFlower(int vase, int flower);
  void Confirm();

  List<BaseFlowers> ArrangementFlowersClick;
  List<ChoseFlowers> choseFlowers;
  List<Ref<Node>> choseButtonsGlow;
  Ref<Node> UIClicks;  // the panel
  Ref<Node> confirmButton, clearButton;
  Shared<AnimationClip> finishAnim;
  KxEventSystem onClick, onFinish, onSkip;

  // The vase opened last, and what it held then.
  int activeFlowerPosition = 0, activeFlower = 0;
};

}  // namespace minigames
