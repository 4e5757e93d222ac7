/*
 * Runs a jigsaw in which each piece has two nodes, one for when it is loose and one for when it
 * lies on a spot, and Show swaps them. Take notes whether a filled spot or a loose piece was
 * pressed, Holding drags only a loose piece, and Released picks a routine to turn it, place it or
 * send it to rest. Those routines finish in OnPiecePlaced, which restores colliders and sorting
 * and tests for the win. A Tile is both a spot and the piece that belongs there, so placedTile may
 * point to a different Tile.
 */
#include "locations/late/location_45_03_tile_puzzle.h"

#include "platform/animation/tween.h"

namespace locations {

REGISTER(Location_45_03_PuzzleMg::Tile) {
  FIELDS(tile, placeblePiece, dragablePiece, dragablePieceShadow);
  type.Require("the spot and the loose piece need colliders",
               [](const Tile& self) { return self.tile->Get<Collider>() && self.dragablePiece->Get<Collider>(); });
}

REGISTER(Location_45_03_PuzzleMg) {
  type.Base<GatedPuzzle>();
  FIELDS(zzBackground, tiles, maxMoveOffset, angle, rotationTime, movementSpeed, selectedSortingOrder,
         placedSortingOrder, onClick, onRotate, onDragStart, onDragStop);
  type.Require("movementSpeed must be above zero", [](const auto& self) { return self.movementSpeed > 0; });
  // Otherwise turning could never bring a piece upright: with an angle of 180, one that starts at
  // 90 goes to 270 and back to 90.
  type.Require("pieces must start at a multiple of the angle", [](const auto& self) {
    return self.angle != 0 && self.tiles.All([&](const Tile& piece) {
      return static_cast<int>(piece.DragPiece().LocalAngle()) % self.angle == 0;
    });
  });
}

void Location_45_03_PuzzleMg::Tile::Show(bool lying, Vec3 position) {
  (lying ? PlacementPiece() : DragPiece()).SetPosition(position);
  DragPiece().SetActive(!lying);
  PlacementPiece().SetActive(lying);
}

void Location_45_03_PuzzleMg::OnEnable() {
  GatedPuzzle::OnEnable();
  for (Tile& piece : tiles)
    piece.placeblePiece->sortingLayer = piece.dragablePiece->sortingLayer = zzBackground->sortingLayer;
}

void Location_45_03_PuzzleMg::Start() {
  for (Tile& piece : tiles) {
    piece.restPosition = piece.DragPiece().LocalPosition();
    piece.zAxis = static_cast<int>(piece.DragPiece().Angle());
    piece.PlacementPiece().SetWorldRotation(piece.DragPiece().WorldRotation());
    piece.dragablePieceShadow->SetAngle(0);
  }
}

void Location_45_03_PuzzleMg::Take(Vec3 position, const Hit& hit) {
  // Filled spots come first, and selectedTile then means the spot, whose piece may be another
  // Tile's.
  selectedTile = tiles.Find([&](const Tile& spot) { return spot.placedTile && IsHit(hit, spot.tile); });
  isSelectedTilePlaced = selectedTile;
  if (!selectedTile) selectedTile = tiles.Find([&](const Tile& piece) { return IsHit(hit, piece.DragPiece()); });
  if (!selectedTile) return;

  canClick = false;
  onClick.InvokeEvents();
  ActivatePieceColiders(false);
  if (isSelectedTilePlaced) return;
  stillATap = true;
  selectedTile->dragablePieceShadow->SetActive(false);
  selectedTile->SetSortingOrder(selectedSortingOrder);
  dragOffset = selectedTile->DragPiece().Position() - Vec3(WorldPoint(position), 0);
}

void Location_45_03_PuzzleMg::Holding(Vec3 position) {
  if (!canPlay || !selectedTile || isSelectedTilePlaced) return;
  Node& piece = selectedTile->DragPiece();
  piece.SetPosition(Vec3(WorldPoint(position), 0) + dragOffset);
  // Once cleared it stays so for this gesture, so a piece dragged out and back to its place does
  // not turn.
  if (Distance(piece.LocalPosition(), selectedTile->restPosition) > maxMoveOffset) stillATap = false;
}

void Location_45_03_PuzzleMg::Released(Vec3 /*position*/, bool /*isClick*/, const Hit& hit) {
  if (!canPlay || !selectedTile) return;
  Tile* selected = std::exchange(selectedTile, nullptr);
  Tile* target = tiles.Find([&](const Tile& spot) { return IsHit(hit, spot.tile); });
  // A press on a filled spot counts only if it is released there. No routine runs otherwise, so
  // what Take switched is put back here.
  if (isSelectedTilePlaced && target != selected) {
    canClick = true;
    return ActivatePieceColiders(true);
  }

  BeginMove();
  const bool lands = target && !target->placedTile;
  // A tap that ends over an empty spot places the piece rather than turning it.
  if (!isSelectedTilePlaced && !lands && stillATap) {
    onRotate.InvokeEvents();
    StartStep(Rotate(selected));
  } else {
    onDragStart.InvokeEvents();
    StartStep(isSelectedTilePlaced ? ReturnPlacedTile(selected)
              : lands              ? PlaceTile(target, selected)
                                   : SendToRest(selected));
  }
}

void Location_45_03_PuzzleMg::ShowSolution() {
  for (Tile& piece : tiles) {
    piece.Show(/*lying=*/true, piece.tile->Position());
    piece.PlacementPiece().SetAngle(0);
  }
}

// During a gesture the empty spots take touches in place of the loose pieces, so that the release finds one.
void Location_45_03_PuzzleMg::ActivatePieceColiders(bool activate) {
  for (const Tile& each : tiles) {
    // A correct piece and its spot keep the colliders that PlaceTile turned off. A wrongly filled
    // spot keeps its own on, so that it can be tapped.
    if (each.IsPlacedCorrectly()) continue;
    each.dragablePiece->Get<Collider>()->SetEnabled(activate);
    if (!each.placedTile) each.tile->Get<Collider>()->SetEnabled(!activate);
  }
}

Routine Location_45_03_PuzzleMg::Rotate(Tile* piece) {
  // Adding 360 keeps a negative angle in range: 0 with -90 gives 270, while 180 with 180 gives 0.
  piece->zAxis = (piece->zAxis + angle + 360) % 360;
  const Rotation turned = Rotation::Z(static_cast<float>(piece->zAxis));
  co_await TweenRotation(piece->DragPiece(), turned, rotationTime).SetEase(Ease::Linear);
  piece->dragablePieceShadow->SetAngle(0);
  // The lying node is hidden during the turn and has to match when Show brings it up.
  piece->PlacementPiece().SetWorldRotation(turned);
  OnPiecePlaced(*piece);
}

Routine Location_45_03_PuzzleMg::PlaceTile(Tile* spot, Tile* piece) {
  spot->placedTile = piece;
  // A piece on its own spot but not upright fails this, so it can still be sent back and turned.
  if (spot->IsPlacedCorrectly()) {
    piece->dragablePiece->Get<Collider>()->SetEnabled(false);
    spot->tile->Get<Collider>()->SetEnabled(false);
  }
  piece->Show(/*lying=*/true, piece->DragPiece().Position());
  co_await MoveAtSpeed(piece->PlacementPiece(), spot->tile->Position(), movementSpeed);
  onDragStop.InvokeEvents();
  OnPiecePlaced(*piece);
}

Routine Location_45_03_PuzzleMg::ReturnPlacedTile(Tile* spot) {
  Tile* piece = spot->placedTile;
  piece->SetSortingOrder(selectedSortingOrder);
  piece->Show(/*lying=*/false, piece->PlacementPiece().Position());
  co_await SendToRest(piece, spot);
}

Routine Location_45_03_PuzzleMg::SendToRest(Tile* piece, Tile* vacated) {
  co_await MoveAtSpeed(piece->DragPiece(), piece->DragPiece().Parent()->ToWorld(piece->restPosition), movementSpeed);
  // The spot has to be empty before OnPiecePlaced, since ActivatePieceColiders turns off a spot's
  // collider only when nothing lies there.
  if (vacated) vacated->placedTile = nullptr;
  onDragStop.InvokeEvents();
  OnPiecePlaced(*piece);
}

void Location_45_03_PuzzleMg::OnPiecePlaced(Tile& moved) {
  moved.dragablePieceShadow->SetActive(true);
  moved.SetSortingOrder(placedSortingOrder);
  ActivatePieceColiders(true);
  EndMove(tiles.All(&Tile::IsPlacedCorrectly));
}

}  // namespace locations
