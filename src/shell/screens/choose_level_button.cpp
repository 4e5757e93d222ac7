/*
 * Runs the buttons of the level strip and the arrows that scroll it. A button may start blank,
 * holding its place, until SetupLevelButton gives it a level; from then on currentState remembers
 * which look to bring back when scrolling hides and shows it. Clicks go up to the
 * ChooseLevelDialog above it. The arrows turn one column into a share of the scroll bar and glide
 * there.
 */
#include "shell/screens/choose_level_button.h"

#include "platform/animation/animator.h"
#include "platform/text/text.h"
#include "platform/ui/button.h"
#include "platform/ui/scroll_view.h"
#include "shell/screens/choose_level_dialog.h"

namespace shell {
namespace {

// The order is that of buttonStates, since a value is used as an index into it; kLookCount is the
// number of looks.
enum Look { kLocked, kCompleted, kSkipped, kActive, kLookCount };

constexpr float kColumnWidth = 420;
constexpr float kMeasureDelay = 0.05f, kGlideSeconds = 0.5f, kSelectDelay = 0.1f;

// A state added to LevelState needs a case here, or it ends in the exception.
Look LookOf(room::SingleLevel::LevelState state) {
  using enum room::SingleLevel::LevelState;
  switch (state) {
    case Locked:
      return kLocked;
    case Completed:
      return kCompleted;
    case Skipped:
      return kSkipped;
    case Active:
    case FinalFinished:
    case FinalSkipped:
      return kActive;
  }
  throw std::out_of_range("levelState");
}

/// None, for an index that the list does not have.
void ShowOnly(const List<Ref<Node>>& nodes, int index) {
  for (int i = 0; i < nodes.Count(); ++i) nodes[i]->SetActive(i == index);
}

}  // namespace

REGISTER(ChooseLevelButton) {
  FIELDS(buttonStates, worldsImageHolders, levelTexts);
  OPERATIONS(SetState, Select, Deselect, ClickedOnLevel, ScrollerPositionChanged);
  type.Require("it needs four states",
               [](const ChooseLevelButton& button) { return button.buttonStates.Count() == kLookCount; });
}

REGISTER(ScrollControllChooseLevel) {
  FIELDS(leftArrow, rightArrow);
  OPERATIONS(Increment, Decrement, CalculateStepForScroll);
}

void ChooseLevelButton::Blank() {
  // The parts are gathered only on the first call. A repeated call still activates the node, which
  // the dialog uses to bring back a blank button it had hidden.
  if (!std::exchange(blank, true)) {
    for (const Ref<Node>& part : node().Children()) {
      // Parts that were already hidden are not noted, so setting up the button later does not
      // reveal them. The states are left to ShowOnly.
      if (!part->IsActiveSelf() || buttonStates.Contains(part)) continue;
      part->SetActive(false);
      hiddenParts.push_back(part);
    }
    ShowOnly(buttonStates, -1);
    if (const Ref<Button> button = Get<Button>()) button->SetEnabled(false);
  }
  node().SetActive(true);
}

void ChooseLevelButton::SetupLevelButton(int levelIndex, const room::SingleLevel& shownLevel) {
  // What Blank hid must come back first; a button that was not blank is simply refreshed.
  if (std::exchange(blank, false)) {
    for (const Ref<Node>& part : hiddenParts) part->SetActive(true);
    hiddenParts.clear();
    if (const Ref<Button> button = Get<Button>()) button->SetEnabled(true);
  }
  level = levelIndex + 1;
  levelState = shownLevel.levelState;
  Log("Level button {}: {}", level, EnumName(levelState));
  node().name = fmt::format("Level {} btn", level);
  // Worlds count from 1 and pictures from 0, so world 3 shows picture 2.
  for (const Ref<Node>& holder : worldsImageHolders) ShowOnly(holder->Children(), GetWorldIndex(shownLevel) - 1);
  for (const Ref<Text>& label : levelTexts) label->text = std::to_string(level);
  const Look look = LookOf(levelState);
  SetState(look);
  // A button is set up again on each refresh and may still be marked from before.
  Deselect();
  // The active level and the final ones, finished or skipped, stand out once the strip has settled.
  if (look == kActive) CallAfter(kSelectDelay, [this] { Select(); }, "Select");
  node().SetActive(true);
}

void ChooseLevelButton::SetState(int index) {
  currentState = index;
  ShowOnly(buttonStates, index);
}

// Hidden states too: a button that has been scrolled out of view would come back still selected.
void ChooseLevelButton::Mark(bool selected) {
  // The locked look has no part in this, as the dialog ignores clicks on locked levels.
  for (const Look look : {kCompleted, kSkipped, kActive}) {
    buttonStates[look]->Get<Animator>()->SetBool("Selected", selected);
  }
}

void ChooseLevelButton::ClickedOnLevel() {
  if (blank) return;
  node().GetInParents<ChooseLevelDialog>()->LevelClicked(levelState, level - 1);
}

void ChooseLevelButton::ScrollerPositionChanged(bool visible) {
  // Only the look is hidden; the node stays active and keeps its place in the strip. A blank
  // button is passed over, or it would show state 0, the locked look.
  if (!blank) ShowOnly(buttonStates, visible ? currentState : -1);
}

void ScrollControllChooseLevel::OnEnable() {
  leftArrow->onClick.Add(this, &ScrollControllChooseLevel::Decrement);
  rightArrow->onClick.Add(this, &ScrollControllChooseLevel::Increment);
  // Waits a moment because the step depends on the width of the content, which the layout has to
  // work out first.
  CallAfter(kMeasureDelay, [this] { CalculateStepForScroll(); });
}

void ScrollControllChooseLevel::OnDisable() {
  for (const Ref<Button>& arrow : {leftArrow, rightArrow}) {
    if (arrow) arrow->onClick.Remove(this);
  }
}

void ScrollControllChooseLevel::CalculateStepForScroll() {
  // Content 4200 wide gives 420 / 4200 = 0.1. Anything narrower than a column, even 0, counts as
  // one column and gives 1, so there is no division by zero.
  step = kColumnWidth / std::max(Get<ScrollView>()->content->Size().x, kColumnWidth);
}

void ScrollControllChooseLevel::Scroll(float by) {
  // Two glides at once would both write the bar. The new target counts from where the bar stands
  // now, not from the old target, and is held within 0 to 1: 0.95 plus 0.1 gives 1.
  glide.Stop();
  glide = StartRoutine(GlideTo(Clamp(Get<ScrollView>()->horizontalBar->Value() + by, 0.f, 1.f)));
}

Routine ScrollControllChooseLevel::GlideTo(float target) {
  const Ref<ScrollBar> bar = Get<ScrollView>()->horizontalBar;
  for (float elapsed = 0; elapsed < kGlideSeconds; elapsed += kDeltaTime) {
    // Starts from the bar's present value each frame, so the share is of the distance still left:
    // nothing in the first frame, half of the rest at 0.25 seconds. Movement from elsewhere is
    // taken up rather than undone.
    bar->SetValue(Lerp(bar->Value(), target, elapsed / kGlideSeconds));
    co_await EndOfFrame();
  }
}

}  // namespace shell
