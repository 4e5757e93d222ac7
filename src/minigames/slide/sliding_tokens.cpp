/*
 * Slides a tapped token into a free neighbouring slot and tests for the win once it rests there.
 * OnTokenClick reparents the token at once and starts GoToNewPos, which blocks input for the glide
 * and then calls WinCheck. `canSwitch` is down from the accepted tap until WinCheck finds the
 * puzzle unsolved, so one token moves at a time. `canClick` is down during a glide and after a
 * win. InitStart must run before the first move, since it records where tokens rest.
 */
#include "minigames/slide/sliding_tokens.h"

#include "minigames/core/finish_if_active.h"
#include "platform/input/input.h"

namespace minigames {
namespace {

constexpr float kTapDelaySeconds = 0.1f;

/// Empty for a free slot.
Ref<Node> TokenIn(const Node& slot) {
  // An inactive first child is taken for the marker, so the token is child 1. With the marker
  // alone the slot is free.
  if (slot.ChildCount() > 0 && slot.Child(0)->IsActiveSelf()) return slot.Child(0);
  return slot.ChildCount() > 1 ? slot.Child(1) : Ref<Node>();
}

bool IsCorrect(const SlidingTokens::Slot& entry) {
  if (entry.slot->ChildCount() == 0) return !entry.correctToken;
  return entry.correctToken && entry.slot->Child(0)->name == entry.correctToken->name;
}

}  // namespace

REGISTER(SlidingTokens::Neighbor) {
  FIELDS(neighborSlot);
  type.Shorthand("neighborSlot");
}

REGISTER(SlidingTokens::Slot) {
  FIELDS(slot, correctToken, finalSlot, neighbor, onTokenCorrectEnter, onTokenExit);
  type.Require("a slot holds at most a token and a marker",
               [](const Slot& self) { return self.slot && self.slot->ChildCount() <= 2; });
}

REGISTER(SlidingTokens) {
  type.Base<Puzzle>();
  FIELDS(canStart, speed, slots, onFinish, onSlide);
  OPERATIONS(InitStart, OnTokenClick, FinishMinigame);
  type.Require("speed must be above zero", [](const auto& self) { return self.speed > 0; });
}

void SlidingTokens::OnEnable() {
  Puzzle::OnEnable();
  canSwitch = true;
}

void SlidingTokens::Start() {
  if (canStart) InitStart();
}

void SlidingTokens::InitStart() {
  // Start and the operation can both lead here; a second run would record tokens that have already
  // moved as the starting ones.
  if (std::exchange(started, true)) return;
  for (Slot& entry : slots) {
    entry.startingTokens = entry.slot->Children();
    if (!entry.startingTokens.empty()) entry.localPos = entry.startingTokens[0]->LocalPosition();
  }
}

void SlidingTokens::Pressed(Vec3 position, const Hit& hit) {
  Puzzle::Pressed(position, hit);
  if (canClick && canPlay) StepAfter(kTapDelaySeconds, [this, hit] { LateCheck(hit); });
}

void SlidingTokens::LateCheck(const Hit& hit) {
  if (!canClick && !canPlay) return;
  onTap.InvokeEvents();
  if (const int index = IndexOfHit(slots, hit, &Slot::slot); index >= 0) OnTokenClick(index);
}

void SlidingTokens::OnTokenClick(int index) {
  if (!canSwitch) return;
  Slot& from = slots[index];
  const Ref<Node> token = TokenIn(*from.slot);
  const Neighbor* free = from.neighbor.Find([](const Neighbor& next) { return !TokenIn(*next.neighborSlot); });
  if (!token || !free) return;

  canSwitch = false;
  token->SetParent(free->neighborSlot);
  from.onTokenExit.InvokeEvents();
  StartStep(GoToNewPos(token, from.localPos));
}

Routine SlidingTokens::GoToNewPos(Ref<Node> token, Vec3 localPosition) {
  BlockInput();
  canClick = false;
  onSlide.InvokeEvents();
  // Keeps the pace the same over any distance: 3 units at speed 6 take half a second.
  co_await GlideLocal(token, localPosition, Distance(token->LocalPosition(), localPosition) / speed);

  if (const int index = slots.FindIndex([&](const Slot& entry) { return entry.slot == token->Parent(); }); index >= 0) {
    if (slots[index].correctToken) slots[index].onTokenCorrectEnter.InvokeEvents();
    TokenArrived(token, index);
  }
  canClick = true;
  UnblockInput();
  WinCheck();
}

void SlidingTokens::WinCheck() {
  if (slots.Any([&](const Slot& entry) { return IsJudged(entry) && !IsCorrect(entry); })) {
    canSwitch = true;
    return;
  }
  ReportWin();
  onFinish.InvokeEvents();
  canClick = false;
  // Lets ResetTokens tell a won puzzle from one whose glide it interrupted.
  finishMinigame = true;
}

void SlidingTokens::FinishMinigame(bool includeEvents) { FinishIfActive(onFinish, includeEvents); }

REGISTER(SwapBallsMg) {
  type.Base<SlidingTokens>();
  type.Field<&SwapBallsMg::onTap>("onSelect");
  FIELDS(onReset);
  OPERATIONS(ResetTokens);
}

void SwapBallsMg::MiniGameSkipped(const std::string& /*miniGameId*/) {
  if (IsMiniGameActive()) ReportWin();
}

void SwapBallsMg::ResetTokens() {
  onReset.InvokeEvents();
  StopAllRoutines();
  for (const Slot& entry : slots) {
    for (const Ref<Node>& token : entry.startingTokens) {
      token->SetParent(entry.slot);
      token->SetLocalPosition(entry.localPos);
    }
  }
  // A stopped glide can no longer reach WinCheck, which would have raised this.
  canSwitch = true;

  // Nor does a stopped glide reach its own UnblockInput, so the block is lifted below. After a win
  // `canClick` is down as well, but input was already given back, hence the second test.
  const bool cutAGlideShort = !canClick && !finishMinigame;
  if (!cutAGlideShort) return;
  canClick = true;
  UnblockInput();
}

// A developer's shortcut: the key arrives only with debug keys switched on.
void SwapBallsMg::Update() {
  if (Input::KeyDown(Key::Space)) ReportWin();
}

}  // namespace minigames
