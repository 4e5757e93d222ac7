#pragma once

#include "minigames/core/puzzle.h"

namespace minigames {

/// Two arrows move a pointer along a column of items, and each must be confirmed once. It ignores skips.
class KX_SelectItemsOnce final : public Puzzle {
 public:
  struct Buttons {
    static void Describe(Type<Buttons>& type);
    Ref<Node> upArrow, downArrow, confirm;
  };
  struct Items {
    static void Describe(Type<Items>& type);
    List<Ref<Node>> itemPosition;  // from top to bottom
    List<bool> selected;
  };

  static void Describe(Type<KX_SelectItemsOnce>& type);
  void Pressed(Vec3 position, const Hit& hit) override;

  void WinCheck();
  /// Points the hint hand at the button to press next. It knows the top three places.
  void HintSelectItemsOnce();
  void HintActiv(bool on) { activHint = on; }
  Routine MoveSpray(Vec3 startPos, Vec3 endPos, float duration);

 private:
  int Place() const { return items.itemPosition.IndexOf(currentPosition); }
  void MoveTo(int place);
  void Confirm();
  void Guide();
  Ref<Node> NextButton() const;

  Buttons buttons;
  Items items;
  Ref<Node> currentPosition, pointer;
  float movingPointerTime = 0;
  List<KxEventSystem> selectedItemsAnim;  // one for each item
  KxEventSystem onFinish;
  KxEventSystem onWrong;   // after each selection but the last
  bool activHint = false;  // the hand shows every next press
};

}  // namespace minigames
