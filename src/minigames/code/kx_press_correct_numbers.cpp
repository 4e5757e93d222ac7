/*
 * Toggles buttons in and out and wins when the set that is in equals the solution. Pressed finds
 * the button by name, and ButtonPressed flips its state, scale and glow before WinCheck compares.
 * The check reads `active` alone; the scale is only a picture of it.
 */
#include "minigames/code/kx_press_correct_numbers.h"

#include "room/minigame/minigame_object.h"

namespace minigames {
namespace {

constexpr float kPushSeconds = 0.2f;
constexpr float kPushedScale = 0.85f;

}  // namespace

REGISTER(Kx_Press_Correct_Numbers::Buttons) { FIELDS(button, pressedGlow, active, final); }

REGISTER(Kx_Press_Correct_Numbers) {
  type.Base<Puzzle>();
  FIELDS(buttons, onClick, onFinish);
  OPERATIONS(ButtonPressed, WinCheck, SkipMove);
}

void Kx_Press_Correct_Numbers::Pressed(Vec3 position, const Hit& hit) {
  Puzzle::Pressed(position, hit);
  if (!canPlay) return;
  for (int i = 0; i < buttons.Count(); ++i) {
    if (!IsHitByName(hit, buttons[i].button)) continue;
    onClick.InvokeEvents();
    ButtonPressed(i);
  }
}

void Kx_Press_Correct_Numbers::ButtonPressed(int i) {
  Buttons& entry = buttons[i];
  entry.active = !entry.active;
  Push(entry.button, entry.active);
  entry.pressedGlow->SetActive(entry.active);
  WinCheck();
}

void Kx_Press_Correct_Numbers::Push(Ref<Node> button, bool in) {
  // The scale is absolute, so a button's resting scale has to be 1; pushed in, it goes to 0.85.
  StartStep(ScaleTo(button, Vec3(in ? kPushedScale : 1), kPushSeconds));
}

void Kx_Press_Correct_Numbers::WinCheck() {
  // A button too many blocks the win just as a missing one does.
  if (!Get<MinigameObject>() || buttons.Any([](const Buttons& entry) { return entry.active != entry.final; })) return;
  canPlay = false;
  onFinish.InvokeEvents();
  ReportWin();
}

void Kx_Press_Correct_Numbers::SkipMove() {
  for (const Buttons& entry : buttons) Push(entry.button, entry.final);
}

void Kx_Press_Correct_Numbers::MiniGameSkipped(const std::string& /*miniGameId*/) {
  SkipMove();
  canPlay = false;
  if (IsMiniGameActive()) FinishCurrentMiniGame();
}

}  // namespace minigames
