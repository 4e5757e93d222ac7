/*
 * Slides and turns bars on a square board until no marked field is covered. A press remembers the
 * field, then either a drag onto another field shifts the bar by one or a release on the same
 * field turns it. Where a bar lies follows from its parent node, dirrection and fieldsOccupied, so
 * these change as soon as a move starts, while the picture catches up. BeginMove and MoveAndCheck
 * enclose each motion and keep further presses out until it has ended.
 */
#include "minigames/slide/kx_matrix_slide.h"

#include "minigames/core/finish_if_active.h"
#include "minigames/core/switching.h"
#include "platform/animation/animator.h"
#include "room/input/input_manager.h"

namespace minigames {
namespace {

using Index = KxMatrixSlide::Index;
using Dirrection = KxMatrixSlide::Dirrection;
using enum KxMatrixSlide::Dirrection;

constexpr float kMatrixTurnDegrees = 90;

// The comparisons count as 1 or 0. From {2, 1}, two steps Up give row 2 + 2 * (0 - 1) = 0, so {0,
// 1}. The result may lie off the board; CanPlace checks that.
Index Walk(Index from, Dirrection way, int steps) {
  return {from.row + steps * ((way == Down) - (way == Up)), from.col + steps * ((way == Right) - (way == Left))};
}

/// A quarter turn counter-clockwise.
Dirrection Turned(Dirrection way) {
  constexpr Dirrection kTurned[] = {Left, Right, Down, Up};
  return kTurned[static_cast<int>(way)];
}

/// A difference in rows wins over one in columns.
Dirrection Towards(Index from, Index to) {
  if (to.row != from.row) return to.row < from.row ? Up : Down;
  return to.col < from.col ? Left : Right;
}

}  // namespace

REGISTER(KxMatrixSlide::Piece) {
  FIELDS(piece, canRotate, fieldsOccupied, dirrection);
  type.Require("a piece covers at least one field",
               [](const auto& self) { return self.piece && self.fieldsOccupied >= 1; });
  type.Require("a piece must have no collider, so that touches find its fields",
               [](const Piece& self) { return !HasCollider(self.piece); });
}

REGISTER(KxMatrixSlide::Field) {
  FIELDS(field, dontOccupie);
  type.Require("a field needs a collider", [](const Field& self) { return HasCollider(self.field); });
}

REGISTER(KxMatrixSlide) {
  type.Base<Puzzle>();
  FIELDS(matrixWidth, rotationTime, movementTime, skipMgAnim, animationClip, pieces, fields, onFinish, onClick, onMove);
  OPERATIONS(FinishMinigame);
  type.Require(
      "the fields must fill the square, and the pieces lie on them without overlapping", [](const KxMatrixSlide& self) {
        // The width is tested first because ToIndex divides by it. A piece whose parent is no
        // field gets id -1, which becomes a cell with a negative row or column and fails in
        // CanPlace.
        return self.matrixWidth > 0 && self.fields.Count() == self.matrixWidth * self.matrixWidth &&
               self.pieces.All(
                   [&](const Piece& piece) { return self.CanPlace(piece, self.AnchorOf(piece), piece.dirrection); });
      });
  type.Require("a skip needs its animator and clip", [](const KxMatrixSlide& self) {
    return self.skipMgAnim && self.skipMgAnim->Get<Animator>() && self.animationClip;
  });
}

void KxMatrixSlide::Pressed(Vec3 position, const Hit& hit) {
  Puzzle::Pressed(position, hit);
  if (!canClick || !canPlay || !hit) return;
  pressedFieldId = GetFieldId(hit.node);
  if (pressedFieldId < 0) return;
  onClick.InvokeEvents();
  selectedObj = lastSelectedObj = hit.node;
}

void KxMatrixSlide::Holding(Vec3 position) {
  const Piece* piece = PressedPiece();
  if (!piece) return;
  const Hit hit = HitAt(position);
  if (!hit || hit.node == selectedObj || hit.node == lastSelectedObj) return;
  // Set before the tests below, so a refused move isn't tried again on each call while the finger
  // rests on the same node.
  lastSelectedObj = hit.node;
  const int entered = GetFieldId(hit.node);
  if (entered < 0) return;

  // On a board four wide, a press on field 5 and a drag to 6 give Right, so a bar anchored on 4
  // moves to 5. A jump over several fields still moves it by one.
  const Index anchor = Walk(AnchorOf(*piece), Towards(ToIndex(pressedFieldId), ToIndex(entered)), 1);
  if (!CanPlace(*piece, anchor, piece->dirrection)) return;
  piece->piece->SetParent(fields[ToListId(anchor)].field);
  BeginMove();
  onMove.InvokeEvents();
  StartStep(MoveAndCheck(GlideLocal(piece->piece, Vec3(0), movementTime)));
}

void KxMatrixSlide::Released(Vec3 /*position*/, bool /*isClick*/, const Hit& hit) {
  Piece* piece = PressedPiece();
  if (!piece || !IsHit(hit, selectedObj) || !piece->canRotate) return;
  if (!CanRotate(*piece)) return ClearSelected();
  BeginMove();
  piece->dirrection = Turned(piece->dirrection);
  StartStep(MoveAndCheck(
      TurnLocal(piece->piece, piece->piece->LocalRotation() * Rotation::Z(kMatrixTurnDegrees), rotationTime)));
}

void KxMatrixSlide::MiniGameSkipped(const std::string& /*miniGameId*/) {
  for (const Piece& entry : pieces) entry.piece->SetActive(false);
  InputManager::instance->DisableInputsForAnimationTime(animationClip);
  skipMgAnim->Get<Animator>()->SetTrigger("skip_mg");
  FinishMinigame(false);
}

void KxMatrixSlide::FinishMinigame(bool includeEvents) { FinishIfActive(onFinish, includeEvents); }

int KxMatrixSlide::GetFieldId(Ref<Node> field) const {
  return fields.FindIndex([&](const Field& entry) { return entry.field == field; });
}

bool KxMatrixSlide::Covers(const Piece& piece, Index cell) const {
  const Index anchor = AnchorOf(piece);
  for (int k = 0; k < piece.fieldsOccupied; ++k) {
    const Index own = Walk(anchor, piece.dirrection, k);
    if (own.row == cell.row && own.col == cell.col) return true;
  }
  return false;
}

KxMatrixSlide::Piece* KxMatrixSlide::PressedPiece() {
  if (pressedFieldId < 0) return nullptr;
  return pieces.Find([&](const Piece& piece) { return Covers(piece, ToIndex(pressedFieldId)); });
}

bool KxMatrixSlide::CanPlace(const Piece& piece, Index start, Dirrection dirrection) const {
  for (int k = 0; k < piece.fieldsOccupied; ++k) {
    const Index cell = Walk(start, dirrection, k);
    if (std::min(cell.row, cell.col) < 0 || std::max(cell.row, cell.col) >= matrixWidth) return false;
    // The piece's own cells don't block it, as a move may overlap its old place. It is told apart
    // by address, so callers must pass the element of pieces and not a copy.
    if (pieces.Any([&](const Piece& other) { return &other != &piece && Covers(other, cell); })) return false;
  }
  return true;
}

// The whole square that the turn sweeps must be free.
bool KxMatrixSlide::CanRotate(const Piece& piece) const {
  // A bar of three from {3, 0} to the Right turns Up. Its starts {3, 0}, {3, 1} and {3, 2}, each
  // tested three cells upwards, make up rows 1 to 3 and columns 0 to 2.
  for (int k = 0; k < piece.fieldsOccupied; ++k) {
    if (!CanPlace(piece, Walk(AnchorOf(piece), piece.dirrection, k), Turned(piece.dirrection))) return false;
  }
  return true;
}

void KxMatrixSlide::BeginMove() {
  ClearSelected();  // first, since the block releases the finger and that must not count as a tap
  canClick = false;
  BlockInput();
}

Routine KxMatrixSlide::MoveAndCheck(Routine motion) {
  co_await motion;
  UnblockInput();
  WinCheck();
}

void KxMatrixSlide::ClearSelected() {
  selectedObj = lastSelectedObj = {};
  pressedFieldId = -1;
}

void KxMatrixSlide::WinCheck() {
  // Looks for a marked field that is still covered. One is enough to go on, and only then does
  // canClick return to true, so after a win presses stay ignored. With no marked field, the first
  // finished move wins.
  for (int i = 0; i < fields.Count(); ++i) {
    if (!fields[i].dontOccupie || !pieces.Any([&](const Piece& piece) { return Covers(piece, ToIndex(i)); })) continue;
    canClick = true;
    return;
  }
  onFinish.InvokeEvents();
  ReportWin();
}

}  // namespace minigames
