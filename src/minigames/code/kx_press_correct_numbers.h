#pragma once

#include "minigames/core/puzzle.h"

namespace minigames {

/// A panel of buttons that stay in or out, until exactly the right ones are in.
class Kx_Press_Correct_Numbers final : public Puzzle {
 public:
  struct Buttons {
    static void Describe(Type<Buttons>& type);
    Ref<Node> button, pressedGlow;
    bool active = false;  // pressed in now
    bool final = false;   // and in the solution
  };

  static void Describe(Type<Kx_Press_Correct_Numbers>& type);
  void Pressed(Vec3 position, const Hit& hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

  void ButtonPressed(int i);
  void WinCheck();
  /// Gives the buttons the sizes of the solution, and nothing else of it.
  void SkipMove();

 private:
  void Push(Ref<Node> button, bool in);

  List<Buttons> buttons;
  KxEventSystem onClick, onFinish;
};

}  // namespace minigames
