#include "locations/late/location_50_03_toggle_buttons.h"

#include "platform/graphics/sprite_renderer.h"

namespace locations {
namespace {

constexpr float kToggleTurnSeconds = 0.7f;
constexpr float kToggleWinCheckSeconds = 0.71f;
constexpr float kTurnOnDegrees = -90;

}  // namespace

REGISTER(KxMg_Location_50_03::Buttons) { FIELDS(button, turnedOn, finalSlot, neighbor); }

REGISTER(KxMg_Location_50_03) {
  type.Base<Puzzle>();
  FIELDS(buttons, glows, resetButton, onButtonClick, onResetButtonClick);
  type.Require("every button needs a glow",
               [](const auto& self) { return self.glows.Count() >= self.buttons.Count(); });
}

void KxMg_Location_50_03::Pressed(Vec3 position, const Hit& hit) {
  Puzzle::Pressed(position, hit);
  if (!canPlay) return;

  // Buttons may share a name, and a press on one presses them all.
  for (int i = 0; i < buttons.Count(); ++i) {
    if (!IsHitByName(hit, buttons[i].button)) continue;
    onButtonClick.InvokeEvents();
    PressButton(i);
  }
  if (IsHitByName(hit, resetButton)) {
    onResetButtonClick.InvokeEvents();
    ResetMg();
  }
}

void KxMg_Location_50_03::MiniGameSkipped(const std::string& /*miniGameId*/) {
  if (!IsMiniGameActive()) return;
  for (int i = 0; i < buttons.Count(); ++i) SetState(i, buttons[i].finalSlot);
  canPlay = false;
  FinishCurrentMiniGame();
}

void KxMg_Location_50_03::PressButton(int index) {
  SetState(index, !buttons[index].turnedOn);
  for (const Ref<Node>& neighbor : buttons[index].neighbor) {
    for (int other = 0; other < buttons.Count(); ++other) {
      if (buttons[other].button->name == neighbor->name) SetState(other, !buttons[other].turnedOn);
    }
  }
  StepAfter(kToggleWinCheckSeconds, [this] { WinCheck(); });
}

void KxMg_Location_50_03::ResetMg() {
  for (int i = 0; i < buttons.Count(); ++i) SetState(i, false);
}

void KxMg_Location_50_03::SetState(int index, bool on) {
  if (std::exchange(buttons[index].turnedOn, on) == on) return;
  // A button toggled twice in one press turns back from where its first turn ends.
  turns.resize(buttons.size());
  turns[index].Finish();
  turns[index] = StartStep(TurnButton(index, on));
}

Routine KxMg_Location_50_03::TurnButton(int index, bool on) {
  Node& button = *buttons[index].button;
  const Rotation from = button.LocalRotation();
  const Rotation to = from * Rotation::Z(on ? kTurnOnDegrees : -kTurnOnDegrees);
  BlockInput();
  co_await Over(kToggleTurnSeconds, [&](float t) {
    button.SetLocalRotation(Lerp(from, to, t));
    glows[index]->Get<SpriteRenderer>()->SetAlpha(on ? t : 1 - t);
  });
  UnblockInput();
}

void KxMg_Location_50_03::WinCheck() {
  // A press on namesakes starts a check for each, and a skip may come before one: the win is reported once.
  if (!canPlay) return;
  if (buttons.Any([](const Buttons& entry) { return entry.turnedOn != entry.finalSlot; })) return;
  for (const Ref<Node>& glow : glows) glow->SetActive(false);
  canPlay = false;
  ReportWin();
}

}  // namespace locations
