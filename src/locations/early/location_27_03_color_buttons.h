/*
 * Divides a colour puzzle between the buttons that hold the state, the panel that judges it and
 * the likenesses that copy it. The buttons never call the panel or a likeness; they raise static
 * events, which the others hear once Subscribe has run. A likeness is therefore tied to its button
 * by an equal `id` alone.
 */
#pragma once

#include "locations/early/pieces.h"
#include "platform/animation/animator.h"

namespace locations {

class Location_27_03_Button final : public Piece {
 public:
  enum class ButtonSide { BLUE, RED };
  static void Describe(Type<Location_27_03_Button>& type);
  // Only starts the flip: `side` changes after the flash, so IsCorrect gives the old answer until
  // then.
  void ButtonClicked() { StartStep(Flip()); }
  bool IsCorrect() const { return side == correctSide; }

  // Carries no id, because the panel tests all its buttons again after any change.
  static inline Static<Event<>> OnButtonChanged;
  /// Gives the button's id and "red" or "blue".
  static inline Static<Event<int, std::string>> OnButtonChangeValue;

 private:
  Routine Flip();

  int id = 0;
  Ref<Node> blue, red, pressed;
  ButtonSide side = ButtonSide::BLUE;
  // Both sides default to BLUE, so a button left at its defaults already counts as correct.
  ButtonSide correctSide = ButtonSide::BLUE;
};

/// A panel of buttons that flip between blue and red, until each shows its correct colour.
class Location_27_03_Color_Buttons final : public Listening<PlainSkipPuzzle> {
 public:
  static void Describe(Type<Location_27_03_Color_Buttons>& type);
  void Pressed(Vec3 position, const Hit& hit) override;
  void TriggerCheckForWin();
  bool CheckForWin() const { return buttons.All(&Location_27_03_Button::IsCorrect); }

  static inline Static<Event<>> OnColorButtonsWin;

 private:
  void Subscribe() override;

  List<Ref<Location_27_03_Button>> buttons;
  KxEventSystem onClick;
};

/// One button's likeness in the room.
class Location_27_03_Button_VA final : public Listening<Component> {
 public:
  static void Describe(Type<Location_27_03_Button_VA>& type);
  void SetButton(const std::string& value);

 private:
  void Subscribe() override;
  void ChangeButtonValue(int buttonId, const std::string& value);

  // Must equal the `id` of the button to be copied.
  int id = 0;
  Ref<Node> blue, red;
};

// Plays the panel's win on an animator of its own when OnColorButtonsWin is raised.
class Location_27_03_Color_Buttons_VA final : public Listening<Component> {
 public:
  static void Describe(Type<Location_27_03_Color_Buttons_VA>& type);
  void PlayWinAnimation() { colorButtonsAnimatorsVA->SetTrigger("win"); }

 private:
  void Subscribe() override;

  Ref<Animator> colorButtonsAnimatorsVA;
};

}  // namespace locations
