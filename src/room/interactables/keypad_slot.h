#pragma once

#include "room/interactables/clickable_object.h"

namespace room {

/// One window of a `Keypad`. Each tap slides the next symbol in. The symbols are the children of its first child.
class KeypadSlot final : public ClickableObject {
 public:
  static void Describe(Type<KeypadSlot>& type);

  void InteractableClicked() override;
  void SetCorrectIndex(int index) { correctIndex = index; }
  bool getCorrect() const { return currentIndex == correctIndex; }

 private:
  void Start() override;
  void Update() override;
  void Move();

  Ref<Node> startPos, endPos;  // where a symbol comes from, and where it shows

  List<Ref<Node>> elements;
  int correctIndex = -1;
  int currentIndex = 0;
  int animatingIndex = 0;  // the symbol in front, which catches up with `currentIndex`
  bool moving = false;
};

}  // namespace room
