#pragma once

#include "room/interactables/interactable_object.h"

namespace room {

/// One button of a hinted sequence.
struct HintedButtons {
  static void Describe(Type<HintedButtons>& type);
  Ref<Node> hintButton;
  bool isClicked = false;
};

/// Stands for a mini-game in the rules, and shows its hint. `isActive` means open and not yet finished.
class MinigameObject final : public InteractableObject {
 public:
  static void Describe(Type<MinigameObject>& type);

  struct KeypadSlot {
    static void Describe(Type<KeypadSlot>& type);
    Ref<Node> position;  // where the hand points
    bool done = false;
  };
  struct KeypadButtons {
    static void Describe(Type<KeypadButtons>& type);
    List<HintedButtons> hintButtons;  // in the order to press
    List<Ref<Node>> disableButtons;   // take no touch while the hint runs
  };

  void ShowHint();
  /// Marks one of `keypadSlots`; a hint that is playing moves on.
  void SetStepDone(int ID, bool done);
  void RepeatKeypadHint();
  bool isHintPlaying() const { return hintPlaying; }
  void EnableMiniGame();
  /// Tells the gameplay screen, now or when it comes up, that this mini-game is open.
  void AnnounceOpen() const;

  /// The hint points at the first of `keypadSlots` that is not done.
  bool keypadHint = false;
  List<KeypadSlot> keypadSlots;
  /// The hint points at `keypadButtons`, one after another.
  bool keypadButtonsHint = false;
  KeypadButtons keypadButtons;
  /// It lies in the room itself, and so never changes the gameplay screen.
  bool isInScene = false;
  bool registerOnEnable = false;
  bool hintPlaying = false;
  /// A skip was used on it since it was last opened for play.
  bool isSkipped = false;

 private:
  void OnEnable() override;
  void OnDisable() override;

  Routine JoinController();
  Routine CloseAfterFinish();

  void StartButtonHint();
  Routine LateKeypadButtonHintsFun();
  void KeypadWithButtonsHint(Ref<Node> pressed);
  void Silence(Ref<Node> button);
  void RestoreButtons();

  RoutineHandle lateKeypadButtonHintsFun;
  bool wasClicked = false;              // a press was taken, and the next step of the hint is pending
  List<Ref<Collider>> silencedButtons;  // switched off by the hint
};

}  // namespace room
