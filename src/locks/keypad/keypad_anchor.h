#pragma once

#include "game.h"

namespace locks {

/// A keypad's likeness in the room. It changes only when a wheel of its row settles.
class KeypadAnchor final : public Component {
 public:
  struct slotElements {
    static void Describe(Type<slotElements>& type);
    List<Ref<Node>> slotElement;  // one for each digit
  };

  static void Describe(Type<KeypadAnchor>& type);

  std::string row;        // see keypad_rows.h
  bool isSecond = false;  // the row's `secondAnchor`
  /// Refreshes it, while it is enabled.
  Event<> onSlotClickAction;

 private:
  void OnEnable() override { onSlotClickAction.Add(this, &KeypadAnchor::TestOnSlotClickAction); }
  void OnDisable() override { onSlotClickAction.Remove(this); }
  void Start() override;
  void TestOnSlotClickAction();

  List<slotElements> slots;  // one for each wheel
};

}  // namespace locks
