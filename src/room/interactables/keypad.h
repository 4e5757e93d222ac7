#pragma once

#include "room/interactables/interactable_object.h"

namespace room {

class KeypadSlot;

/// A lock of `KeypadSlot` children. It opens when each shows its symbol of the code.
class Keypad final : public InteractableObject {
 public:
  static void Describe(Type<Keypad>& type);

  /// A slot has just become correct.
  void Check();
  /// Leaves only the first wrong slot tappable, and points at it.
  void ShowHint();
  void CompleteKeypad();

 private:
  void Start() override;

  List<Ref<KeypadSlot>> FindSlots() const;
  /// The symbol that the code asks of a slot; -1 when it does not say.
  int GetIntFromString(int index) const;
  int getFirstWrong() const;
  bool IsCodeReachable() const;

  std::string code;  // a character a slot: 0 to 9, or A to Z for 0 to 25
  List<Ref<KeypadSlot>> slots;
  bool hintActive = false;
};

}  // namespace room
