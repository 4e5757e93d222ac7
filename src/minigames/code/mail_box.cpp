/*
 * Collects presses of two buttons as a string of L and R and finishes the mini-game once the code
 * appears in it. Pressed remembers the button in tempBlock, and Released restores its look and
 * counts it if the touch was a click.
 */
#include "minigames/code/mail_box.h"

#include "minigames/core/switching.h"
#include "room/reactions/reaction_controller.h"

namespace minigames {

REGISTER(Button2_5) {
  FIELDS(index);
  OPERATIONS(MouseDown, MouseUp);
}

void Button2_5::MouseDown() { ShowOnly({node().Child(0), node().Child(1)}, 1); }

void Button2_5::MouseUp() { ShowOnly({node().Child(0), node().Child(1)}, 0); }

REGISTER(MailBox2_5) {
  type.Base<Puzzle>();
  FIELDS(code);
  OPERATIONS(ButtonClicked);
  type.Require("the code is made of L and R", [](const auto& self) {
    return !self.code.empty() && self.code.find_first_not_of("LR") == std::string::npos;
  });
}

void MailBox2_5::Pressed(Vec3 position, const Hit& hit) {
  Puzzle::Pressed(position, hit);
  tempBlock = hit ? hit.node->Get<Button2_5>() : nullptr;
  if (tempBlock) tempBlock->MouseDown();
}

void MailBox2_5::Released(Vec3 /*position*/, bool isClick, const Hit& /*hit*/) {
  // The button comes from the press, so it pops back up even when the finger has left it.
  const auto button = std::exchange(tempBlock, {});
  if (!button) return;
  button->MouseUp();
  if (isClick) ButtonClicked(button->index);
}

void MailBox2_5::ButtonClicked(int i) {
  ReactionController::instance->InvokeReaction(i == 0 ? "leftClick" : "rightClick", CompletionType::Simulation);
  currentCode += i == 0 ? 'L' : 'R';
  // With the code LRL, the presses L, L, R, L give LLRL, which contains it: a wrong start needs no
  // reset.
  if (currentCode.find(code) != std::string::npos) FinishCurrentMiniGame();
}

}  // namespace minigames
