#pragma once

#include "meta/battle_pass/battle_pass_rewards.h"
#include "shell/dialogs/dialog_ids.h"

namespace platform {
class ScrollBar;
class ScrollView;
}  // namespace platform

namespace meta {

class BattlePassField;

/// The scrolling row that both of the pass's dialogs show, with a cell for each level.
class BattlePassDialog : public Component {
 public:
  static void Describe(Type<BattlePassDialog>& type);

  void BuyBattlePassClicked();
  void Increment() { Scroll(step); }
  void Decrement() { Scroll(-step); }
  void OnSliderValueChanged(float /*value*/) { HideDistantCells(); }
  void RefreshDialog();

 protected:
  explicit BattlePassDialog(shell::DialogIDs id) : id(id) {}
  void Awake() override;
  void OnDisable() override;

  /// Fills the cells, and scrolls to the active level's.
  void SetUpRow();
  /// The index is limited to the cells there are.
  BattlePassField& Cell(int index) const;
  /// Where the marker of the newest level stands on that cell.
  Vec3 MarkerPlace(int cell) const;

  Ref<Node> newLevelCompletedAnimator;  // the marker

 private:
  int CellCount() const { return fieldsHolder->ChildCount() - 1; }
  void MakeCells(int count);
  void AddCell();
  /// A few more cells while the dialog is closed, so that its first showing need not make them all; false once done.
  bool MakeCellsAhead();
  void HideDistantCells();
  void Scroll(float by);
  Routine ScrollTo(float aim);

  shell::DialogIDs id;
  Ref<Node> fieldsHolder;  // authored with one cell, which is copied, and the marker
  Shared<BattlePassRewards> rewards;
  Ref<ScrollView> scrollRect;
  Ref<Node> getButton;
  Ref<ScrollBar> scrollBar;
  float step = 0.027f;
  RoutineHandle scrolling;
};

/// The row as an overview, opened from the main menu.
class BattlepassCurrentStateDialog final : public BattlePassDialog {
 public:
  static void Describe(Type<BattlepassCurrentStateDialog>& type);
  BattlepassCurrentStateDialog() : BattlePassDialog(shell::DialogIDs::BattlepassCurrentStateDialog) {}

  static bool IsAllLEvelFinished(int lastLevel);

 private:
  void Awake() override;
  void OnEnable() override;
  void PlaceMarker();
};

}  // namespace meta
