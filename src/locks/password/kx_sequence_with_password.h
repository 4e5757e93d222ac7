#pragma once

#include "locks/password/password_lock.h"

namespace locks {

/// A password whose buttons each have an effect of their own, and block input until that has played.
class KX_SequenceWithPassword final : public PasswordLock {
 public:
  struct ButtonObjects {
    static void Describe(Type<ButtonObjects>& type);
    List<Ref<Node>> button;
    List<float> buttonBlockDuration;
  };

  static void Describe(Type<KX_SequenceWithPassword>& type);
  KX_SequenceWithPassword() { row = kSequenceRow; }

 private:
  const List<Ref<Node>>& Buttons() const override { return buttons.button; }
  void DigitPressed(int digit) override;
  /// The button's own block opens input.
  void AwaitNextDigit() override { canClick = true; }
  /// The first index of that button that has a list, or -1.
  int EffectOf(Ref<Node> pressed) const;

  ButtonObjects buttons;
  List<std::optional<KxEventSystem>> onClickButton;
};

}  // namespace locks
