#pragma once

#include "minigames/core/puzzle.h"

namespace minigames {

/// Child 0 is its normal look, child 1 its pressed one.
class Button2_5 final : public Component {
 public:
  static void Describe(Type<Button2_5>& type);
  void MouseDown();
  void MouseUp();

  int index = 0;  // 0 is left, anything else right
};

/// Two buttons, and a code of lefts and rights that may be entered at any time.
class MailBox2_5 final : public Puzzle {
 public:
  static void Describe(Type<MailBox2_5>& type);
  void Pressed(Vec3 position, const Hit& hit) override;
  void Released(Vec3 position, bool isClick, const Hit& hit) override;
  void MiniGameSkipped(const std::string& /*miniGameId*/) override { FinishCurrentMiniGame(); }

  void ButtonClicked(int i);

 private:
  std::string code = "LLRLRRRLLR";
  std::string currentCode;
  Ref<Button2_5> tempBlock;  // under the finger
};

}  // namespace minigames
