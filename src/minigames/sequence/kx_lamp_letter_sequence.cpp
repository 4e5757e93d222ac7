/*
 * Toggles lamps and compares the lit ones with the current set after each toggle. A match fires
 * the set's event and moves on to the next; the lamps stay lit for a moment and then go dark
 * together, with input blocked meanwhile. The last match reports the win and leaves them lit.
 */
#include "minigames/sequence/kx_lamp_letter_sequence.h"

namespace minigames {
namespace {

constexpr float kStayLitSeconds = 0.2f;
constexpr float kStayDarkSeconds = 0.5f;

}  // namespace

REGISTER(KxLampLetterSequence::Lamp) { FIELDS(lamp, active, onActivate, onDeactivate); }

REGISTER(KxLampLetterSequence::LampSequence) { FIELDS(correctLampId, onCorrect); }

REGISTER(KxLampLetterSequence) {
  type.Base<Puzzle>();
  FIELDS(sequence, lamp, onClick, onLampToggle);
  OPERATIONS(ToggleLamp, FinishMinigame);
  type.Require("it needs a step, and distinct lamps",
               [](const auto& self) { return !self.sequence.empty() && HaveDistinctNames(self.lamp, &Lamp::lamp); });
  // WinCheck compares the number of lit lamps with the number of ids, so a step of 2 and 2 would
  // accept lamp 2 with any other lamp.
  type.Require("a step names lamps that exist, each once", [](const auto& self) {
    return self.sequence.All([&](const LampSequence& step) {
      const List<int>& ids = step.correctLampId;
      return AllIndexInto(ids, self.lamp) && std::set(ids.begin(), ids.end()).size() == ids.size();
    });
  });
}

void KxLampLetterSequence::ToggleLamp(Ref<Node> go) {
  if (!canPlay || !canClick) return;
  // Refuses a toggle that comes from one of the events fired below. WinCheck opens it again,
  // except after the last set.
  canClick = false;
  onClick.InvokeEvents();

  Lamp& toggled = lamp[std::max(0, lamp.FindIndex([&](const Lamp& entry) { return entry.lamp == go; }))];
  toggled.active = !toggled.active;
  clickNumber += toggled.active ? 1 : -1;
  (toggled.active ? toggled.onActivate : toggled.onDeactivate).InvokeEvents();
  WinCheck();
}

void KxLampLetterSequence::WinCheck() {
  onLampToggle.InvokeEvents();
  const LampSequence& step = sequence[currentSequnce];
  // Equal counts rule out extra lamps: for the set 0 and 2, lighting 0, 1 and 2 gives three
  // against two.
  if (clickNumber == step.correctLampId.Count() && step.correctLampId.All([&](int id) { return lamp[id].active; })) {
    // Reset here because DeactivateAllLamps puts lamps out without counting them.
    clickNumber = 0;
    step.onCorrect.InvokeEvents();
    if (++currentSequnce == sequence.Count()) return ReportWin();
    BlockInput();
    StepAfter(kStayLitSeconds, [this] { DeactivateAllLamps(); });
  }
  canClick = true;
}

void KxLampLetterSequence::DeactivateAllLamps() {
  for (Lamp& entry : lamp) {
    // Only lamps that were lit fire their event.
    if (std::exchange(entry.active, false)) entry.onDeactivate.InvokeEvents();
  }
  // Ends the block that WinCheck began; the next line starts a timed one.
  UnblockInput();
  BlockInputFor(kStayDarkSeconds);
}

void KxLampLetterSequence::FinishMinigame(bool /*includeEvents*/) {
  if (IsMiniGameActive()) FinishCurrentMiniGame();
}

}  // namespace minigames
