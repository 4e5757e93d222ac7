/*
 * Plays a tune and compares the keys pressed afterwards with the correct order. A press adds its
 * key to entry and schedules a WinCheck, which either finishes the game or restarts it with the
 * tune. Beside this a timer routine, begun anew whenever the node is enabled, replays the tune for
 * an idle player until Finish stops it.
 */
#include "minigames/sequence/kx_piano.h"

#include "minigames/core/switching.h"
#include "platform/animation/animator.h"
#include "room/input/input_manager.h"

namespace minigames {
namespace {

constexpr float kRestartLookSeconds = 0.2f;
constexpr float kWinCheckSeconds = 0.4f;
constexpr float kGraceSeconds = 7.5f;
constexpr float kIdleSeconds = 25;

}  // namespace

REGISTER(KX_Piano::Sequence) { FIELDS(sequenceObj, sequencePress, onTap); }

REGISTER(KX_Piano) {
  type.Base<Puzzle>();
  FIELDS(restartButton, restartButtonPressed, onFinish, finishAnim, playPianoAnimationClip, playPiano, sequence,
         correctSequence);
  OPERATIONS(Restart, PlaySequence, WinCheck);
  type.Require("it needs both clips, and an animator for the tune", [](const auto& self) {
    return self.finishAnim && self.playPianoAnimationClip && self.playPiano && self.playPiano->template Get<Animator>();
  });
  type.Require("keys need distinct names",
               [](const auto& self) { return HaveDistinctNames(self.sequence, &Sequence::sequenceObj); });
  // Keys are told apart by name here and in the touch and win checks, not by node.
  type.Require("a tune uses each key once at most",
               [](const auto& self) { return HaveDistinctNames(self.correctSequence); });
}

void KX_Piano::OnEnable() {
  Puzzle::OnEnable();
  if (canPlay) Restart();
  // Stops the earlier loop first, so two of them never restart the tune side by side.
  onEnableTimer.Stop();
  onEnableTimer = StartRoutine(WaitForTime());
}

void KX_Piano::Pressed(Vec3 position, const Hit& hit) {
  Puzzle::Pressed(position, hit);
  if (!canPlay || !hit) return;

  if (IsHitByName(hit, restartButton)) {
    restartButtonPressed->SetActive(true);
    StepAfter(kRestartLookSeconds, [this] { restartButtonPressed->SetActive(false); });
    Restart();
  }
  // A press on anything starts the idle count again, not only one on a key.
  time = 0;
  if (const int key = IndexOfHitByName(sequence, hit, &Sequence::sequenceObj); key >= 0 && !IsEntryFull()) {
    sequence[key].sequencePress->SetActive(true);
    entry.push_back(sequence[key].sequenceObj);
    sequence[key].onTap.InvokeEvents();
  }
  // The delay leaves the last key visibly pressed for a moment. Checks left over from quick
  // presses do no harm: after a win canPlay turns them away, and after a restart entry is empty.
  StepAfter(kWinCheckSeconds, [this] { WinCheck(); });
}

void KX_Piano::ReleaseKeys() {
  for (const Sequence& key : sequence) key.sequencePress->SetActive(false);
}

void KX_Piano::Restart() {
  ReleaseKeys();
  entry.clear();
  PlaySequence();
}

void KX_Piano::PlaySequence() {
  // Blocks input for the length of the clip, so keys can't be pressed while the tune plays.
  InputManager::instance->DisableInputsForAnimationTime(playPianoAnimationClip);
  playPiano->Get<Animator>()->SetTrigger("play");
}

void KX_Piano::WinCheck() {
  if (!canPlay || !IsEntryFull()) return;
  // Order counts: A, C, B doesn't match A, B, C. A wrong entry is cleared as a whole.
  if (!std::ranges::equal(entry, correctSequence, [](Ref<Node> a, Ref<Node> b) { return a->name == b->name; }))
    return Restart();
  ReleaseKeys();
  Finish();
}

void KX_Piano::MiniGameSkipped(const std::string& /*miniGameId*/) { Finish(); }

void KX_Piano::Finish() {
  // Otherwise the idle loop could still replay the tune after the win.
  onEnableTimer.Stop();
  for (const Sequence& key : sequence) SetTouchable(key.sequenceObj, false);
  onFinish.InvokeEvents();
  InputManager::instance->DisableInputsForAnimationTime(finishAnim);
  canPlay = false;
  ReportWin();
}

// Never ends, so it is started as a plain routine and not as a step.
Routine KX_Piano::WaitForTime() {
  while (true) {
    while (!canPlay) co_await NextFrame();
    co_await Seconds(kGraceSeconds);
    // Pressed sets time back to zero from outside: a press after 20 seconds means another 25 must
    // pass. An untouched piano restarts about 32.5 seconds after it becomes playable, and a
    // half-finished entry is dropped with it.
    for (time = 0; time < kIdleSeconds; time += kDeltaTime) co_await EndOfFrame();
    Restart();
  }
}

}  // namespace minigames
