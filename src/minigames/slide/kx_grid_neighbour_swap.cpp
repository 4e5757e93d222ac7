/*
 * Lets the player select a cell and then exchange its token with a lit neighbour. The first press
 * goes through CheckForNeighbors, which lights the cells that may be chosen; the second reads that
 * light, clears the selection and, if allowed, calls Exchange. Exchange swaps the data and the
 * nodes, then WinCheck judges the attributes alone, without waiting for a glide. A second grid, if
 * one is present, repeats the same exchange on its own cells.
 */
#include "minigames/slide/kx_grid_neighbour_swap.h"

#include "minigames/core/finish_if_active.h"
#include "toolkit/motion/kx_transform.h"
#include "toolkit/motion/kx_waver.h"

namespace minigames {
namespace {

using Selectable = KxGridNeighbourSwap::SelectableObject;

constexpr float kPulseSeconds = 0.3f;
constexpr float kPulseScale = 1.1f;
constexpr float kMoveSeconds = 0.3f;

// Compares A with A and B with B. A cell with (1, 2) matches (1, 3) and (4, 2), but not (2, 1).
bool ShareAnAttribute(const Selectable& a, const Selectable& b) {
  return a.current_A == b.current_A || a.current_B == b.current_B;
}
bool HasCorrectA(const Selectable& cell) { return cell.current_A == cell.correct_A; }
bool HasCorrectB(const Selectable& cell) { return cell.current_B == cell.correct_B; }

Ref<Node> TokenOf(const Selectable& cell) {
  return cell.selectable->ChildCount() > 0 ? cell.selectable->Child(0) : Ref<Node>();
}

void Light(Ref<Node> glow, bool on) {
  if (glow) glow->SetActive(on);
}

void SwapTokens(Node& first, Node& second) {
  if (first.ChildCount() == 0 || second.ChildCount() == 0) return;
  // After this line second holds both tokens. Its Child(0) must still be its own, so the code
  // counts on a new child being placed behind the old one.
  first.Child(0)->SetParent(second);
  second.Child(0)->SetParent(first);
}

/// Gives a cell's token its pulse and glide, and its glow a shimmer, unless data has.
void Initialise(const Selectable& cell) {
  const Ref<Node> token = TokenOf(cell);
  if (token && !cell.selectable->GetInChildren<KXWaver>()) {
    KXWaver& pulse = *token->Add<KXWaver>();
    pulse.playOnStart = false;
    pulse.period = kPulseSeconds;
    pulse.useScaleProp = pulse.scaleX = pulse.scaleY = true;
    pulse.scale = Vec2(kPulseScale);
  }
  if (token && !token->Get<KxTransform>()) {
    KxTransform& glide = *token->Add<KxTransform>();
    glide.moveToPosition = true;
    glide.moveToPositionTime = kMoveSeconds;
  }
  if (cell.glow && !cell.glow->Get<KXWaver>()) cell.glow->Add<KXWaver>()->alpha = true;
}

}  // namespace

REGISTER(KxGridNeighbourSwap::SelectableObject) {
  FIELDS(selectable, glow, current_A, current_B, correct_A, correct_B);
}
REGISTER(KxGridNeighbourSwap::Row) { FIELDS(rowGlow, column); }

REGISTER(KxGridNeighbourSwap) {
  type.Base<Puzzle>();
  FIELDS(row, columnGlows, finish, onClick, onMove);
  OPERATIONS(FinishMinigame);
  // WinCheck indexes each row by the columns of columnGlows, so no row may be shorter than that
  // list. Longer rows are allowed, and their extra columns have no column glow.
  type.Require("rows must be equally long, with a cell for each column glow", [](const auto& self) {
    return self.row.All([&](const Row& line) {
      return line.column.Count() == self.row[0].column.Count() && line.column.Count() >= self.columnGlows.Count();
    });
  });
}

void KxGridNeighbourSwap::OnEnable() {
  Puzzle::OnEnable();
  for (const Row& line : row) std::ranges::for_each(line.column, Initialise);
}

void KxGridNeighbourSwap::Pressed(Vec3 position, const Hit& hit) {
  Puzzle::Pressed(position, hit);
  if (!canPlay) return;
  for (int i = 0; i < row.Count(); ++i) {
    if (const int j = IndexOfHit(row[i].column, hit, &Selectable::selectable); j >= 0) PressCell({i, j});
  }
}

void KxGridNeighbourSwap::MiniGameSkipped(const std::string& /*miniGameId*/) {
  canPlay = false;
  if (!IsMiniGameActive()) return;
  FinishCurrentMiniGame();
  finish.InvokeEvents();
}

void KxGridNeighbourSwap::FinishMinigame(bool includeEvents) { FinishIfActive(finish, includeEvents); }

void KxGridNeighbourSwap::PressCell(Cell cell) {
  if (!selectedObject) {
    onClick.InvokeEvents();
    selectedObject = cell;
    CheckForNeighbors(cell);
    return;
  }
  // The selection is dropped whatever the second press was, so pressing the same cell or an
  // unsuitable one only deselects.
  const Cell selected = *std::exchange(selectedObject, std::nullopt);
  const bool alike = cell != selected && ShareAnAttribute(At(cell), At(selected));
  if (alike) onClick.InvokeEvents();
  // Being lit stands for being a neighbour. This must be read before DisableSelections puts the
  // glows out; a cell that matches but lies far away, or has no glow, gives false.
  const bool lit = alike && At(cell).glow && At(cell).glow->IsActiveSelf();
  DisableSelections();
  if (lit) Exchange(selected, cell);
}

void KxGridNeighbourSwap::Exchange(Cell first, Cell second) {
  Selectable &a = At(first), &b = At(second);
  std::swap(a.current_A, b.current_A);
  std::swap(a.current_B, b.current_B);
  std::swap(a.glow, b.glow);
  SwapTokens(*a.selectable, *b.selectable);
  onMove.InvokeEvents();
  for (const Ref<Node>& token : {TokenOf(a), TokenOf(b)}) {
    // After the swap, a's token is the one that came from b. The component is there because
    // Initialise adds it to a token that lacks it.
    if (token) token->Get<KxTransform>()->MoveToPosition();
  }
  if (const auto anchor = KxGrdiNeighbours_Va::instance)
    anchor->MoveVaTokens(first.row, first.column, second.row, second.column);
  WinCheck();
}

void KxGridNeighbourSwap::CheckForNeighbors(Cell cell) {
  // Comes first, since it would otherwise stop the pulse started below and put out the new glows.
  DisableSelections();
  if (const auto pulse = At(cell).selectable->GetInChildren<KXWaver>()) pulse->Play();
  for (int i = cell.row - 1; i <= cell.row + 1; ++i) {
    for (int j = cell.column - 1; j <= cell.column + 1; ++j) {
      const Cell other{i, j};
      // Diagonals count as neighbours. For the corner {0, 0} nine positions are visited, and {0,
      // 1}, {1, 0} and {1, 1} are the ones that can be left.
      if (other == cell || !row.HasIndex(i) || !row[i].column.HasIndex(j)) continue;
      if (ShareAnAttribute(At(other), At(cell))) Light(At(other).glow, true);
    }
  }
}

void KxGridNeighbourSwap::DisableSelections() {
  for (const Row& line : row) {
    for (const Selectable& cell : line.column) {
      Light(cell.glow, false);
      const Ref<Node> token = TokenOf(cell);
      if (!token || !token->Get<KXWaver>()) continue;
      token->Get<KXWaver>()->Stop();
      token->SetLocalScale(Vec3(1));
    }
  }
}

void KxGridNeighbourSwap::WinCheck() {
  // Columns are judged by A and rows by B. The glows are set afresh after each exchange, so a line
  // that is broken again goes dark.
  for (int j = 0; j < columnGlows.Count(); ++j) {
    Light(columnGlows[j], row.All([&](const Row& line) { return HasCorrectA(line.column[j]); }));
  }
  for (const Row& line : row) Light(line.rowGlow, line.column.All(HasCorrectB));
  if (!row.All([](const Row& line) { return line.column.All(HasCorrectA) && line.column.All(HasCorrectB); })) return;
  canPlay = false;
  ReportWin();
  finish.InvokeEvents();
}

REGISTER(KxGrdiNeighbours_Va) {
  FIELDS(row);
  OPERATIONS(MoveVaTokens);
}

void KxGrdiNeighbours_Va::MoveVaTokens(int firstRow, int firstColumn, int secondRow, int secondColumn) {
  // The indices are those of the main grid, so both grids need the same layout, with a token in
  // each cell exchanged. Here the tokens jump to their cells without a glide.
  Node &first = *row[firstRow][firstColumn], &second = *row[secondRow][secondColumn];
  SwapTokens(first, second);
  first.Child(0)->SetLocalPosition(Vec3(0));
  second.Child(0)->SetLocalPosition(Vec3(0));
}

}  // namespace minigames
