#pragma once

#include "minigames/core/puzzle.h"

namespace locks {

class KeypadWheel;

/// A code lock of digit wheels. It is won when every wheel shows its answer.
class KeypadLock final : public Puzzle {
 public:
  static void Describe(Type<KeypadLock>& type);
  void Pressed(Vec3 position, const Hit& hit) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, const Hit& hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

  void CheckFinish();
  /// Broadcasts `reactionId` on a later tick.
  void InvokeSoundEvent();

  std::string row;  // see keypad_rows.h
  List<Ref<KeypadWheel>> numbers;

 private:
  void Awake() override;
  void Start() override;
  void Finish();
  bool HasHintSlotForEachWheel() const;

  List<std::string> reactionId;
  Ref<KeypadWheel> keypadNumber;  // taken by the current press
  bool finished = false;
};

}  // namespace locks
