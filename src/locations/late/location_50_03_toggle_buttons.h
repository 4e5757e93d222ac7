#pragma once

#include "minigames/core/puzzle.h"

namespace locations {

/// Buttons that are on or off. A press toggles a button and its neighbours, until each is as it should be.
class KxMg_Location_50_03 final : public Puzzle {
 public:
  struct Buttons {
    static void Describe(Type<Buttons>& type);
    Ref<Node> button;
    bool turnedOn = false;
    bool finalSlot = false;  // its state when solved
    List<Ref<Node>> neighbor;
  };

  static void Describe(Type<KxMg_Location_50_03>& type);
  void Pressed(Vec3 position, const Hit& hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

 private:
  void PressButton(int index);
  void SetState(int index, bool on);
  Routine TurnButton(int index, bool on);
  void WinCheck();
  void ResetMg();

  List<Buttons> buttons;
  List<Ref<Node>> glows;  // one for each button
  Ref<Node> resetButton;
  KxEventSystem onButtonClick, onResetButtonClick;
  std::vector<RoutineHandle> turns;  // one for each button
};

}  // namespace locations
