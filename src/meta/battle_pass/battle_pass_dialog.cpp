/*
 * Shows the battle pass as a scrolling row of reward cells, one for each default level and at
 * least one, all cloned from the first. Cells are made a few at a time while the dialog is closed,
 * and SetUpRow adds what is still missing, fills the cells from the reward table and scrolls to
 * the active level. Cells far from the middle are switched off, which each scroll decides anew.
 * The current-state dialog sets up the row whenever it is enabled and only then places its marker,
 * which takes its position from a cell.
 */
#include "meta/battle_pass/battle_pass_dialog.h"

#include "meta/battle_pass/battle_pass_field.h"
#include "meta/battle_pass/buy_battle_pass_dialog.h"
#include "meta/economy/economy_manager.h"
#include "platform/graphics/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/scroll_view.h"
#include "room/constants.h"
#include "room/levels/level_order.h"
#include "services/ads/ads_manager.h"
#include "shell/dialogs/back_key.h"
#include "shell/dialogs/ui_manager.h"

namespace meta {
namespace {

using room::Constants;
using room::LevelOrder;
using services::AdsManager;
using shell::DialogIDs;

constexpr float kCellPitch = 410;   // canvas pixels
constexpr float kShownWithin = 20;  // world units either side of the middle
constexpr float kScrollSeconds = 0.5f, kSettleSeconds = 0.35f;
constexpr int kCellsAheadPerTick = 6;

/// The room after the last cell, which grows as the screen gets squarer.
float EndMargin(float aspect) { return aspect >= 1.45f ? std::max(0.f, aspect * -1290.1387f + 2793.5798f) : 650; }

}  // namespace

REGISTER(BattlePassDialog) {
  FIELDS(fieldsHolder, rewards, scrollRect, newLevelCompletedAnimator, getButton, scrollBar, step);
  OPERATIONS(BuyBattlePassClicked, Increment, Decrement, OnSliderValueChanged, RefreshDialog);
  type.AfterLoad([](BattlePassDialog& dialog) {
    // Made while the dialog is closed, so that its first showing takes no long frame.
    dialog.WorkAhead([&dialog] { return dialog.MakeCellsAhead(); });
  });
}

void BattlePassDialog::Awake() {
  // A change that comes while the dialog is closed can be passed over, as setting up the row reads
  // the state afresh.
  EconomyManager::refreshInventory->Add(this, [this] {
    if (IsActiveAndEnabled()) RefreshDialog();
  });
  scrollRect->onValueChanged.Add(this, [this] { HideDistantCells(); });
}

void BattlePassDialog::OnDisable() {
  CancelAllCalls();
  Constants::battlePassFromSpinTheWheel = false;
}

BattlePassField& BattlePassDialog::Cell(int index) const {
  // Out-of-range indices give the nearest cell, so -1 is the first. This relies on the row never
  // being without a cell.
  return *fieldsHolder->Child(std::clamp(index, 0, CellCount() - 1))->Get<BattlePassField>();
}

Vec3 BattlePassDialog::MarkerPlace(int cell) const {
  Vec3 place = newLevelCompletedAnimator->Position();
  place.x = Cell(cell).lockedPosition->Position().x;
  return place;
}

void BattlePassDialog::AddCell() {
  // Counted before the clone joins the row, so it is the new cell's own index. Index 4 stands 1640
  // to the right of the first.
  const int index = CellCount();
  const Node& first = Cell(0).node();
  const Ref<Node> cell = Clone(first, fieldsHolder);
  cell->SetSiblingIndex(index);
  cell->name = fmt::format("Cell{}", index + 1);
  cell->SetLocalPosition(first.LocalPosition() + Vec3(kCellPitch * static_cast<float>(index), 0, 0));
}

bool BattlePassDialog::MakeCellsAhead() {
  if (IsActiveAndEnabled()) return false;   // showing it has made them
  if (!LevelOrder::instance) return false;  // with no order of levels there is no row to size, now or later
  // The overview opens from the main menu alone, so its cells wait while another screen shows.
  const auto dialogs = shell::UIManager::instance;
  if (dialogs && id == DialogIDs::BattlepassCurrentStateDialog && !dialogs->IsOpen(DialogIDs::MainMenu)) return true;
  const int count = std::max(1, LevelOrder::instance->defaultLevels.Count());
  Cell(0).node().SetActive(false);  // as when the row is set up
  // A row of 20 that starts with one cell grows to 7, 13, 19 and 20, so the fourth call returns
  // false and ends the work.
  for (int made = 0; made < kCellsAheadPerTick && CellCount() < count; ++made) AddCell();
  return CellCount() < count;
}

// Surplus cells go from the end, so the first, which is the pattern for new ones, stays. The count
// must be at least 1.
void BattlePassDialog::MakeCells(int count) {
  while (CellCount() > count) DestroyNow(Cell(CellCount() - 1).node());
  while (CellCount() < count) AddCell();
  UiRect& row = *scrollRect->content;
  row.SetSize({kCellPitch * static_cast<float>(count) + EndMargin(Screen::Aspect()), row.Size().y});
}

void BattlePassDialog::SetUpRow() {
  const LevelOrder& order = *LevelOrder::instance;
  getButton->SetActive(!*Constants::battlePassBought);
  Cell(0).node().SetActive(false);  // so that its copies wake only when they come into view
  MakeCells(std::max(1, order.defaultLevels.Count()));
  const auto& table = rewards->battlePassRewards;
  for (int i = 0; i < CellCount(); ++i) {
    // Levels beyond the reward table get an empty group and are told that they have no entry.
    Cell(i).SetBattlePassField(table.HasIndex(i) ? table[i] : BattlePassRewards::GroupOfRewards(), i,
                               table.HasIndex(i));
  }

  // The sizes read below must already reflect the new width of the row.
  RebuildCanvases();
  const float view = scrollRect->Get<UiRect>()->Size().x, range = scrollRect->content->Size().x - view;
  const float centred = Cell(order.activeLevelIndex).node().LocalPosition().x - view / 2;
  scrollRect->StopMovement();
  // With a view of 2000 and a row of 12500 the range is 10500; a cell at 5200 gives 4200 / 10500 =
  // 0.4. Cells near the ends are clamped, and a row no wider than the view stays at 0.
  scrollRect->SetHorizontalPosition(range > 0 ? Clamp(centred / range, 0.f, 1.f) : 0);
  HideDistantCells();
}

void BattlePassDialog::HideDistantCells() {
  for (int i = 0; i < CellCount(); ++i) {
    Node& cell = Cell(i).node();
    // Inactive cells are measured too, or they could not come back when scrolled into view.
    cell.SetActive(std::abs(cell.Position().x) <= kShownWithin);
  }
}

void BattlePassDialog::RefreshDialog() {
  getButton->SetActive(!*Constants::battlePassBought);
  for (int i = 0; i < CellCount(); ++i) Cell(i).RefreshButtonStates();
}

void BattlePassDialog::BuyBattlePassClicked() {
  if (!*Constants::battlePassBought) BuyBattlePassDialog::OpenFrom(id);
}

void BattlePassDialog::Scroll(float by) {
  // Two scrolls at once would pull the bar towards different aims.
  scrolling.Stop();
  scrolling = StartRoutine(ScrollTo(Clamp(scrollBar->Value() + by, 0.f, 1.f)));
}

Routine BattlePassDialog::ScrollTo(float aim) {
  // Each step starts from the bar's present value, so the movement is fast at first and slows
  // towards the aim.
  co_await Over(kScrollSeconds, [this, aim](float t) { scrollBar->SetValue(Lerp(scrollBar->Value(), aim, t)); });
}

REGISTER(BattlepassCurrentStateDialog) { type.Base<BattlePassDialog>(); }

void BattlepassCurrentStateDialog::Awake() {
  BattlePassDialog::Awake();
  shell::ListenToBackKey(this, [] {
    // While the purchase dialog is open, the back key must not close this one beneath it.
    if (shell::UIManager::instance->IsOpen(DialogIDs::BuyBattlePassDialog)) return;
    shell::CloseDialog(DialogIDs::BattlepassCurrentStateDialog);
    shell::ShowDialog(DialogIDs::MainMenu);
  });
}

void BattlepassCurrentStateDialog::OnEnable() {
  SetUpRow();
  if (AdsManager::instance) AdsManager::instance->RequestVideo(AdsManager::Location::BattlePass);
  PlaceMarker();
  // Placed a second time in case the cells were still moving when the dialog opened.
  CallAfter(kSettleSeconds, [this] { PlaceMarker(); });
}

void BattlepassCurrentStateDialog::PlaceMarker() {
  const int active = LevelOrder::instance->activeLevelIndex;
  // The marker stands on the last completed level, the one before the active. At index 0 that is
  // -1, which Cell turns into the first cell.
  newLevelCompletedAnimator->SetPosition(MarkerPlace(IsAllLEvelFinished(active) ? active : active - 1));
}

bool BattlepassCurrentStateDialog::IsAllLEvelFinished(int lastLevel) {
  using enum room::SingleLevel::LevelState;
  const LevelOrder& order = *LevelOrder::instance;
  const auto state = order.GetLevelState(lastLevel);
  return *LevelOrder::allLevelsFinished ||
         (lastLevel + 1 == order.finalLevels.Count() && (state == FinalFinished || state == FinalSkipped));
}

}  // namespace meta
