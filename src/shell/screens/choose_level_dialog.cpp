#include "shell/screens/choose_level_dialog.h"

#include "platform/storage/prefs.h"
#include "platform/ui/layout.h"
#include "platform/ui/slider.h"
#include "room/levels/level_order.h"
#include "services/downloads/asset_management_controller.h"
#include "shell/dialogs/back_key.h"
#include "shell/dialogs/ui_manager.h"
#include "shell/localization/localize_me.h"
#include "shell/screens/choose_level_button.h"
#include "shell/screens/level_title.h"
#include "toolkit/character/kx_intro_controller.h"

namespace shell {
namespace {

using room::LevelOrder;

constexpr int kRows = 2, kColumnsInView = 5;
constexpr float kOpeningDelay = 0.2f;
constexpr int kSettleFrames = 3;
constexpr float kCullingStep = 0.007f;  // of the scroll bar
constexpr int kButtonsAheadPerTick = 6;
constexpr int kButtonsSetUpPerTick = 8;

/// The scroll value that puts button `index` of `count` into the third column.
float OpeningValue(int index, int count) {
  constexpr int kColumnsBefore = 2, kColumnsFrom = 3, kFirstButtons = 6;
  const int column = index / kRows, columns = count / kRows;
  const auto hidden = static_cast<float>(column - kColumnsBefore);
  if (index < kFirstButtons) return hidden / static_cast<float>(std::max(columns, 1));
  if (column + kColumnsFrom >= columns) return 1;
  const float value = hidden / static_cast<float>(columns - kColumnsInView);
  Log("NEW VALUE : {}", value);
  return value;
}

int CullingCentre(float value, int count) {
  constexpr float kAtStart = 0.008f, kAtEnd = 0.9913f;
  constexpr int kFirstCentre = 6;
  if (value < kAtStart) return 0;
  if (value > kAtEnd) return count - 1;
  return static_cast<int>(value * static_cast<float>(count - 1 - kFirstCentre)) + kFirstCentre;
}

}  // namespace

REGISTER(ChooseLevelDialog) {
  FIELDS(buttonsHolder, parentObject, selectedLelvel, Target, scrollBar);
  OPERATIONS(SpawnLevelButtons, RefreshButtons, PlayButtonClicked, CloseDialogClicked, UserResetLevels,
             LevelTextLocalized, ScrollPositionChanged, SetContentPosition, SetScrollContent);
  type.AfterLoad([](ChooseLevelDialog& dialog) {
    // Made while the dialog is closed, so that its first showing takes no long frame however long the play order is.
    dialog.WorkAhead([&dialog] { return dialog.MakeButtonsAhead(); });
  });
}

void ChooseLevelDialog::Awake() {
  instance = this;
  LeaveOnBackKey(this, DialogIDs::ChooseLevel, [this] { CloseDialogClicked(); });
}

void ChooseLevelDialog::OnEnable() {
  canStartLevel = true;
  // The buttons are enabled after their dialog.
  if (levelsGenerated) CallAfter(0, [this] { RefreshButtons(); });
}

void ChooseLevelDialog::SpawnLevelButtons() {
  RefreshButtons();
  levelsGenerated = true;
}

void ChooseLevelDialog::UserResetLevels() {
  if (levelsGenerated) RefreshButtons();
}

bool ChooseLevelDialog::MakeButtonsAhead() {
  if (IsActiveAndEnabled()) return false;  // showing it has made them
  if (!LevelOrder::instance) return true;
  const int count = LevelOrder::instance->finalLevels.Count();
  for (int made = 0; made < kButtonsAheadPerTick && buttonsHolder->ChildCount() <= count; ++made) MakeButton();
  return buttonsHolder->ChildCount() <= count;
}

void ChooseLevelDialog::MakeButton() {
  Clone(*buttonsHolder->Child(0), buttonsHolder)->Get<ChooseLevelButton>()->Blank();
}

// The remote configuration can lengthen or shorten the play order at any time.
void ChooseLevelDialog::MatchButtonsToLevels() {
  const int count = LevelOrder::instance->finalLevels.Count();
  while (buttonsHolder->ChildCount() <= count) MakeButton();
  levelButtons.clear();
  for (int i = 1; i < buttonsHolder->ChildCount(); ++i) {
    const Ref<ChooseLevelButton> button = buttonsHolder->Child(i)->Get<ChooseLevelButton>();
    if (i > count) {
      button->node().SetActive(false);
      continue;
    }
    if (button->IsBlank()) button->Blank();  // one that a shorter play order hid takes its place again
    levelButtons.push_back(button);
  }
}

void ChooseLevelDialog::RefreshButtons() {
  MatchButtonsToLevels();
  const Ref<LevelOrder> order = LevelOrder::instance;
  // Until the strip has come to the selected one, only the buttons around it show, so that no more are laid out.
  shownAround = order->activeLevelIndex;
  // A blank one is set up as the culling shows it or a few a tick afterwards, nearest first; any other is quick to
  // refresh, and is refreshed now so that none shows a state of old.
  for (int i = 0; i < levelButtons.Count(); ++i) {
    if (IsShown(i) || !levelButtons[i]->IsBlank()) levelButtons[i]->SetupLevelButton(i, *order->finalLevels[i]);
  }
  SelectLevel(order->activeLevelIndex);
  for (int i = 0; i < levelButtons.Count(); ++i) levelButtons[i]->ScrollerPositionChanged(IsShown(i));
  settingUp.Stop();
  settingUp = StartRoutine(SetUpTheRest(currentlySelected));
  SetContentPosition(currentlySelected);
  StartRoutine(OpeningScroll(currentlySelected));
}

void ChooseLevelDialog::SetUpButton(int index) {
  levelButtons[index]->SetupLevelButton(index, *LevelOrder::instance->finalLevels[index]);
  levelButtons[index]->ScrollerPositionChanged(IsShown(index));
}

Routine ChooseLevelDialog::SetUpTheRest(int from) {
  for (int away = 1; away < levelButtons.Count();) {
    co_await NextFrame();
    for (int done = 0; done < kButtonsSetUpPerTick && away < levelButtons.Count(); ++away) {
      for (const int index : {from - away, from + away}) {
        if (!levelButtons.HasIndex(index) || !levelButtons[index]->IsBlank()) continue;
        SetUpButton(index);
        ++done;
      }
    }
  }
}

void ChooseLevelDialog::LevelClicked(room::SingleLevel::LevelState levelState, int index) {
  if (levelState != room::SingleLevel::LevelState::Locked) SelectLevel(index);
}

void ChooseLevelDialog::SelectLevel(int index) {
  if (levelButtons.HasIndex(currentlySelected)) levelButtons[currentlySelected]->Deselect();
  currentlySelected = index;
  if (levelButtons.HasIndex(index)) levelButtons[index]->Select();
  selectedLelvel->Get<LocalizeMe>()->RefreshMe();
}

void ChooseLevelDialog::LevelTextLocalized() {
  NumberLevelTitle(*selectedLelvel, currentlySelected, /*onOwnLine=*/false);
}

void ChooseLevelDialog::SetContentPosition(int index) {
  positioning.Stop();
  positioning = StartRoutine(PositionContent(index));
}

Routine ChooseLevelDialog::PositionContent(int index) {
  constexpr int kFirstButtons = 8, kColumnsBefore = 3;
  co_await EndOfFrame();
  RebuildLayout(*parentObject);
  const auto grid = parentObject->Get<GridLayout>();
  const int hiddenColumns = index / kRows - kColumnsBefore;
  const float place = grid->spacing.x + (grid->spacing.x + grid->cellSize.x) * static_cast<float>(hiddenColumns);
  const float width = parentObject->Get<UiRect>()->Size().x;
  Target->SetValue(index < kFirstButtons ? 0 : width > place ? place / width : 1);
}

Routine ChooseLevelDialog::OpeningScroll(int index) {
  co_await Seconds(kOpeningDelay);
  scrollBar->SetValue(OpeningValue(index, levelButtons.Count()));
  for (int frame = 0; frame < kSettleFrames; ++frame) co_await NextFrame();
  SetScrollContent();
}

void ChooseLevelDialog::ScrollPositionChanged() {
  if (std::abs(Target->Value() - prevPosition) <= kCullingStep) return;
  prevPosition = Target->Value();
  SetScrollContent();
}

void ChooseLevelDialog::SetScrollContent() {
  shownAround = CullingCentre(Target->Value(), levelButtons.Count());
  for (int i = 0; i < levelButtons.Count(); ++i) {
    if (IsShown(i) && levelButtons[i]->IsBlank()) {
      SetUpButton(i);
    } else {
      levelButtons[i]->ScrollerPositionChanged(IsShown(i));
    }
  }
}

void ChooseLevelDialog::PlayButtonClicked() {
  if (!std::exchange(canStartLevel, false)) return;
  StartSelectedLevel();
  CloseDialog(DialogIDs::ChooseLevel);
}

void ChooseLevelDialog::StartSelectedLevel() {
  const Ref<LevelOrder> order = LevelOrder::instance;
  const auto loader = room::LevelManager::instance;
  if (loader->singleLevel != order->finalLevels[currentlySelected] || loader->IsDamaged()) {
    return order->SpawnLevelByIndex(currentlySelected, false);
  }
  if (room::LevelManager::IsRoomLoading()) return;  // the menu comes back over it once it has loaded
  // Anything else is a replay that goes on, and must not be credited to the active level.
  if (currentlySelected == order->activeLevelIndex) {
    const auto downloads = services::AssetManagementController::instance;
    if (downloads && downloads->DidHitTheWall()) return downloads->LevelsLoaded(false);
    Prefs::SetInt("firstPlay", 1);
    order->ActiveLevelStarted();
  }
  toolkit::KXIntroController::instance->ButtonClickPlay();
}

void ChooseLevelDialog::CloseDialogClicked() {
  ShowDialog(*openedFromMain ? DialogIDs::MainMenu : DialogIDs::GamePlayMenu);
  CloseDialog(DialogIDs::ChooseLevel);
}

}  // namespace shell
