/*
 * Lets the player pick a quest, turn circles and match that quest's angles. `Pick` sets
 * `activeSequence` at once and `BeginQuest` follows after the pick animation. A tapped circle
 * turns in `CircleRotationCo`, which stores its new angle and runs `WinCheckActiveSequence`.
 * `clicked` and `questNumm` track picks and finished quests separately, and `Reset` sets both back
 * to zero.
 */
#include "minigames/sequence/kx_sequence_with_buttons.h"

#include "minigames/core/switching.h"
#include "platform/animation/animator.h"

namespace minigames {
namespace {

constexpr int kQuestsToWin = 3;
constexpr int kMatchesNeeded = 2;
constexpr float kPickSeconds = 1.5f;
constexpr float kResetGlowSeconds = 0.3f;
constexpr float kTaskDoneSeconds = 0.8f;

}  // namespace

REGISTER(KxSequenceWithButtons::Sequence) {
  FIELDS(sequenceObj, active, correctAgnles, currentAngles);
  // `IsQuestDone` reads both lists at the same index, so there can't be more targets than current
  // angles.
  type.Require("each target needs a current angle, and must lie in [0, 360)", [](const Sequence& self) {
    return self.correctAgnles.size() <= self.currentAngles.size() && self.correctAgnles.All(IsWithinOneTurn);
  });
}

REGISTER(KxSequenceWithButtons) {
  type.Base<Puzzle>();
  FIELDS(sequence, buttons, lamps, startColors, combinationColors, correctColors, quests, startColor, animObject,
         animationTriggers, taskDoneObj, resetButton, pressRestetButton, onClikcCircleButton, onFinish);
  OPERATIONS(RotateCircle);
  type.Require("it needs three quests with their displays, and a feedback marker", [](const auto& self) {
    return std::min(self.sequence.Count(), self.quests.Count()) >= kQuestsToWin && !self.combinationColors.empty();
  });
  type.Require("every quest needs a trigger, a lamp and both markers", [](const auto& self) {
    return std::min({self.animationTriggers.size(), self.startColors.size(), self.lamps.size(),
                     self.correctColors.size()}) >= self.sequence.size();
  });
  type.Require("every quest needs a current angle for each circle", [](const auto& self) {
    return self.sequence.All([&](const Sequence& quest) { return quest.currentAngles.size() >= self.buttons.size(); });
  });
  type.Require("quests and circles need distinct names", [](const auto& self) {
    return HaveDistinctNames(self.sequence, &Sequence::sequenceObj) &&
           HaveDistinctNames(self.buttons, &SteppedCircle::circle);
  });
}

void KxSequenceWithButtons::Pressed(Vec3 position, const Hit& hit) {
  Puzzle::Pressed(position, hit);
  if (!canPlay) return;

  if (const int quest = IndexOfHitByName(sequence, hit, &Sequence::sequenceObj); quest >= 0) Pick(quest);
  const int circle = IndexOfHitByName(buttons, hit, &SteppedCircle::circle);
  // Circles stay still until `BeginQuest` has marked a quest as active.
  if (circle >= 0 && sequence.Any(&Sequence::active)) {
    onClikcCircleButton.InvokeEvents();
    RotateCircle(buttons[circle].circle);
  }
  if (IsHitByName(hit, resetButton)) {
    Flash(pressRestetButton, kResetGlowSeconds);
    Reset();
  }
}

void KxSequenceWithButtons::MiniGameSkipped(const std::string& /*miniGameId*/) {
  onFinish.InvokeEvents();
  ReportWin();
}

// Any pick counts, even one out of turn. The quest's button then stays off until `Reset`, so a
// quest can't be picked twice in one run.
void KxSequenceWithButtons::Pick(int quest) {
  ++clicked;
  animObject->Get<Animator>()->SetTrigger(animationTriggers[quest]);
  BlockInputFor(kPickSeconds);
  StepAfter(kPickSeconds, [this, quest] { BeginQuest(quest); });
  SetTouchable(sequence[quest].sequenceObj, false);
  activeSequence = quest;
  SetCirclesTouchable(true);
}

void KxSequenceWithButtons::BeginQuest(int quest) {
  // The display follows the number of finished quests, the marker below follows the quest picked:
  // picking quest 2 first shows `quests[0]` and `startColors[2]`.
  quests[questNumm]->SetActive(true);
  for (int i = 0; i < sequence.Count(); ++i) sequence[i].active = i == quest;
  HideMarkers();
  startColor->SetActive(false);
  startColors[quest]->SetActive(true);
}

void KxSequenceWithButtons::RotateCircle(Ref<Node> circleToRotate) {
  const int index = buttons.FindIndex([&](const SteppedCircle& button) { return button.circle == circleToRotate; });
  if (index < 0) return UnblockInput();
  StartStep(CircleRotationCo(index));
}

Routine KxSequenceWithButtons::CircleRotationCo(int index) {
  SteppedCircle& button = buttons[index];
  BlockInput();
  co_await button.TurnBy(button.tapRotation);
  UnblockInput();
  button.Advance(button.tapRotation);
  // The circles are shared by all quests, so each quest gets the new angle. One picked later then
  // starts from where the circles really stand.
  for (Sequence& quest : sequence) quest.currentAngles[index] = button.currentAngle;
  button.AnnounceAngle();
  WinCheckActiveSequence();
}

// Needs exactly two matches: targets {90, 180, 0} against {90, 180, 90} pass, but three matches
// fail. The quest must also be picked in its turn, with the one before it finished. Picking quest
// 1 first gives `clicked` 1 instead of 2, and picking it second while `lamps[0]` is dark fails
// too. Both last until `Reset`.
bool KxSequenceWithButtons::IsQuestDone() const {
  const Sequence& quest = sequence[activeSequence];
  int matches = 0;
  for (int i = 0; i < quest.correctAgnles.Count(); ++i) matches += quest.correctAgnles[i] == quest.currentAngles[i];
  // When `clicked` is 1, `activeSequence` is 0 here, and the short circuit keeps `lamps[-1]` from
  // being read.
  const bool inTurn = clicked == activeSequence + 1 && (clicked == 1 || lamps[activeSequence - 1]->IsActiveSelf());
  return inTurn && matches == kMatchesNeeded;
}

void KxSequenceWithButtons::WinCheckActiveSequence() {
  HideMarkers();
  if (IsQuestDone()) {
    SetCirclesTouchable(false);
    HideAll(quests);
    Flash(taskDoneObj, kTaskDoneSeconds);
    ++questNumm;
    lamps[activeSequence]->SetActive(true);
    // `IsQuestDone` has just ensured that `clicked - 1` equals `activeSequence`, so this is the
    // finished quest's own marker.
    correctColors[clicked - 1]->SetActive(true);
  } else {
    // The marker is random, so it tells nothing about how close the angles are.
    Random::Pick(combinationColors)->SetActive(true);
  }

  if (questNumm != kQuestsToWin) return;
  onFinish.InvokeEvents();
  canPlay = false;
  ReportWin();
}

void KxSequenceWithButtons::Reset() {
  // `activeSequence` keeps its old value. No quest is active after a reset, so taps turn no circle
  // until the next pick sets it.
  clicked = questNumm = 0;
  for (Sequence& quest : sequence) {
    SetTouchable(quest.sequenceObj, true);
    quest.active = false;
    std::ranges::fill(quest.currentAngles, 0.f);
  }
  // Circle state, node and the quests' copies must all return to 0 together, or the matches would
  // be counted from angles that are not on screen.
  for (SteppedCircle& button : buttons) {
    button.currentAngle = 0;
    button.circle->SetLocalAngle(0);
  }
  SetCirclesTouchable(true);
  HideAll(lamps);
  HideAll(quests);
  HideMarkers();
  startColor->SetActive(true);
}

void KxSequenceWithButtons::HideMarkers() {
  HideAll(startColors);
  HideAll(combinationColors);
  HideAll(correctColors);
}

void KxSequenceWithButtons::SetCirclesTouchable(bool touchable) {
  for (const SteppedCircle& button : buttons) SetTouchable(button.circle, touchable);
}

void KxSequenceWithButtons::Flash(Ref<Node> marker, float seconds) {
  marker->SetActive(true);
  // The marker is captured by value, because the step runs after this call has returned.
  StepAfter(seconds, [marker] { marker->SetActive(false); });
}

}  // namespace minigames
