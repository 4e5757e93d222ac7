#pragma once

#include "game.h"
#include "room/levels/single_level.h"

namespace platform {
class ScrollBar;
class Text;
}  // namespace platform

namespace shell {

class ChooseLevelButton;

/// The level select: a strip of buttons in two rows, one for each level of the play order.
class ChooseLevelDialog final : public Component {
 public:
  static void Describe(Type<ChooseLevelDialog>& type);
  static inline Ref<ChooseLevelDialog> instance;
  /// Otherwise it was opened from a level.
  static inline Static<bool> openedFromMain{true};

  void SpawnLevelButtons();
  /// Shows every level's state, and selects and scrolls to the active one.
  void RefreshButtons();
  void LevelClicked(room::SingleLevel::LevelState levelState, int index);
  /// Works once for each showing.
  void PlayButtonClicked();
  void CloseDialogClicked();
  void UserResetLevels();
  void LevelTextLocalized();
  void ScrollPositionChanged();
  void SetContentPosition(int index);
  /// Blanks the buttons that are far from the view.
  void SetScrollContent();

 private:
  static constexpr int kShownAround = 10;  // buttons on either side of the culling's centre that show their state

  void Awake() override;
  void Start() override { SpawnLevelButtons(); }
  void OnEnable() override;
  /// Makes a few of the buttons while the dialog is closed; false once they are all there.
  bool MakeButtonsAhead();
  void MakeButton();
  void MatchButtonsToLevels();
  bool IsShown(int index) const { return std::abs(shownAround - index) < kShownAround; }
  void SetUpButton(int index);
  Routine SetUpTheRest(int from);
  void SelectLevel(int index);
  void StartSelectedLevel();
  Routine PositionContent(int index);
  Routine OpeningScroll(int index);

  Ref<Node> buttonsHolder;  // its child 0, which stays hidden, is the pattern of the buttons
  Ref<Node> parentObject;   // with the strip's grid
  Ref<Text> selectedLelvel;
  Ref<ScrollBar> Target, scrollBar;

  List<Ref<ChooseLevelButton>> levelButtons;
  bool levelsGenerated = false;
  int currentlySelected = 0;
  bool canStartLevel = true;
  float prevPosition = 0;  // of the last culling
  int shownAround = 0;     // the button that the last culling centred on
  RoutineHandle positioning, settingUp;
};

}  // namespace shell
