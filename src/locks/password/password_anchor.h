#pragma once

#include "locks/password/numbers.h"
#include "room/minigame/mini_game_input_controller.h"

namespace locks {

/// A copy of a password lock's displays in the room.
class PasswordAnchor final : public MiniGameInputController {
 public:
  static void Describe(Type<PasswordAnchor>& type);
  /// The live anchors that the lock of that row drives, in order.
  static List<Ref<PasswordAnchor>> DrivenBy(const std::string& row);

  void SetNumber(int numberDisplayPosition, int number);
  /// Blanks every display.
  void ClearAll();

  std::string row;  // see password_rows.h
  int mirror = 0;   // which of the row's anchors it is

 private:
  void Awake() override;
  void OnEnable() override;

  List<Numbers> numbers;
};

}  // namespace locks
