/*
 * Records taps on listed pieces and compares them with the positions each piece may take.
 * `SequenceCheck` sorts a tap into distractor or sequence piece, `Record` stores it, and then
 * either `JudgeTap` checks the newest tap or `JudgeAttempt` checks a full attempt. Both end in
 * `Win` or play `onWrong`. `clickedSequence` holds the attempt, so its index is the position being
 * judged.
 */
#include "minigames/sequence/kx_sequence_extended.h"

#include "room/reactions/reaction_controller.h"

namespace minigames {
namespace {

constexpr float kLateClearSeconds = 0.3f;

using Entry = KxSequence_Extended::SequenceObject;

const Entry* EntryOf(const List<Entry>& entries, Ref<Node> piece) {
  return entries.Find([&](const Entry& entry) { return entry.sequenceObject == piece; });
}

}  // namespace

REGISTER(KxSequence_Extended::SequenceObject) {
  FIELDS(sequenceObject, correctPositionInSequence, onCorrectClickEvent);
}

REGISTER(KxSequence_Extended) {
  type.Base<Puzzle>();
  FIELDS(useTasks, allowObjectsRepeating, checkIfCorrect, sequenceList, wrongObjects, onWrong, onFinish, onClick,
         onSkip);
  OPERATIONS(SequenceCheck, WrongCall, SetActive, BlockOnWrong, BlockClickForDuration, FinishMinigame);
  type.Require("each position needs exactly one object",
               [](const auto& self) { return self.CoversEachPositionOnce(); });
  // `seen` is shared by both lists, so a piece can't be a sequence piece and a distractor at once.
  type.Require("an object is listed once", [](const auto& self) {
    std::set<const Node*> seen;
    const auto isNew = [&](const Entry& entry) { return seen.insert(entry.sequenceObject.Get()).second; };
    return self.sequenceList.All(isNew) && self.wrongObjects.All(isNew);
  });
}

// With repeats, an object counts once per position: {0, 2} and {1} make a length of 3.
int KxSequence_Extended::Length() const {
  int length = 0;
  for (const Entry& entry : sequenceList) length += allowObjectsRepeating ? entry.correctPositionInSequence.Count() : 1;
  return length;
}

// Each position is struck from 0 to length - 1 as it is met. A duplicate or a position out of
// range finds nothing to strike and fails, and a gap leaves `open` non-empty.
bool KxSequence_Extended::CoversEachPositionOnce() const {
  List<int> open(Length());
  for (int i = 0; i < open.Count(); ++i) open[i] = i;
  const auto take = [&](int position) { return open.Remove(position); };
  return sequenceList.All([&](const Entry& entry) { return entry.correctPositionInSequence.All(take); }) &&
         open.empty();
}

void KxSequence_Extended::Pressed(Vec3 position, const Hit& hit) {
  Puzzle::Pressed(position, hit);
  if (!useTasks && canPlay && hit) SequenceCheck(hit.node);
}

void KxSequence_Extended::SequenceCheck(Ref<Node> piece) {
  const Entry* const distractor = EntryOf(wrongObjects, piece);
  const Entry* const entry = distractor ? distractor : EntryOf(sequenceList, piece);
  if (!entry) return;

  // Distractors are recorded here like other pieces. They fail later, because `IsRightAt` does not
  // find them in `sequenceList`.
  if (checkIfCorrect == CheckSequence::OnEND) {
    StartRoutine(entry->onCorrectClickEvent.InvokeDelayed());
    if (Record(piece)) JudgeAttempt();
  } else if (distractor) {
    WrongCall();
  } else if (Record(piece)) {
    JudgeTap();
  }
}

bool KxSequence_Extended::Record(Ref<Node> piece) {
  // Without repeats, a full attempt takes no more pieces, but the tap still counts and runs its
  // reactions. After a win of length 3 judged by tap, a fourth tap makes `clickCount` 4, so
  // `JudgeTap` does not win again.
  if (allowObjectsRepeating || clickedSequence.size() != sequenceList.size()) {
    if (!allowObjectsRepeating && clickedSequence.Contains(piece)) return false;
    clickedSequence.push_back(piece);
  }
  ++clickCount;
  for (const KxEvent& event : onClick.events) {
    for (const std::string& id : event.reactionId) ReactionController::instance->InvokeReaction(id);
  }
  return !clickedSequence.empty();  // a reaction may have started it over
}

bool KxSequence_Extended::IsRightAt(int position) const {
  const Entry* const entry = EntryOf(sequenceList, clickedSequence[position]);
  return entry && entry->correctPositionInSequence.Contains(position);
}

void KxSequence_Extended::JudgeTap() {
  // Checking the newest tap is enough, since a wrong one clears the attempt and the earlier ones
  // have passed.
  if (!IsRightAt(clickedSequence.Count() - 1)) return WrongCall();
  StartRoutine(EntryOf(sequenceList, clickedSequence.back())->onCorrectClickEvent.InvokeDelayed());
  if (clickCount == Length()) Win();
}

void KxSequence_Extended::JudgeAttempt() {
  if (attemptWon || clickedSequence.Count() != Length()) return;
  // Starts true because the loop combines results with `&=`; one wrong position makes it false
  // again. Left true, it keeps a won attempt from being judged twice.
  attemptWon = true;
  for (int i = 0; i < clickedSequence.Count(); ++i) attemptWon &= IsRightAt(i);
  if (attemptWon) return Win();
  onWrong.InvokeEvents();
  StepAfter(kLateClearSeconds, [this] { clickedSequence.clear(); });
}

void KxSequence_Extended::Win() {
  UnblockInput();
  PlayEvents(onFinish);
  ReportWin();
}

void KxSequence_Extended::WrongCall() {
  clickCount = 0;
  clickedSequence.clear();
  attemptWon = false;
  // The attempt is cleared first, so whatever these events call finds an empty one.
  onWrong.InvokeEvents();
}

void KxSequence_Extended::BlockOnWrong(float duration) {
  UnblockInput();
  StartStep(ILateBlock(duration));
}

Routine KxSequence_Extended::ILateBlock(float duration) {
  co_await EndOfFrame();
  BlockInputFor(duration);
}

void KxSequence_Extended::FinishMinigame(bool includeEvents) {
  if (!IsMiniGameActive()) return;
  if (includeEvents) PlayEvents(onFinish);
  FinishCurrentMiniGame();
}

void KxSequence_Extended::MiniGameSkipped(const std::string& /*miniGameId*/) {
  if (!IsMiniGameActive()) return;
  onSkip.InvokeEvents();
  FinishCurrentMiniGame();
}

}  // namespace minigames
