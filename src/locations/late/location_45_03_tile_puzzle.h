#pragma once

#include "locations/late/gated_puzzle.h"
#include "platform/graphics/sprite_renderer.h"

namespace locations {

/// Loose pieces of a picture. A drag lays one on a spot, a tap turns it over, and a tap on a filled spot sends its
/// piece back, until each lies upright on its own.
class Location_45_03_PuzzleMg final : public GatedPuzzle {
 public:
  struct Tile {
    static void Describe(Type<Tile>& type);
    bool IsPlacedCorrectly() const { return placedTile == this && zAxis == 0; }
    void SetSortingOrder(int order) { placeblePiece->sortingOrder = dragablePiece->sortingOrder = order; }
    /// Shows the piece loose or lying, at that place.
    void Show(bool lying, Vec3 position);
    Node& DragPiece() const { return dragablePiece->node(); }
    Node& PlacementPiece() const { return placeblePiece->node(); }

    Ref<Node> tile;  // its own spot
    Ref<SortingGroup> placeblePiece, dragablePiece;
    Ref<Node> dragablePieceShadow;
    int zAxis = 0;
    Vec3 restPosition;           // of the loose piece, locally
    Tile* placedTile = nullptr;  // whose piece lies on this spot
  };

  static void Describe(Type<Location_45_03_PuzzleMg>& type);
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, const Hit& hit) override;

 private:
  void OnEnable() override;
  void Start() override;
  void Take(Vec3 position, const Hit& hit) override;
  void ShowSolution() override;
  void ActivatePieceColiders(bool activate);
  Routine Rotate(Tile* piece);
  Routine PlaceTile(Tile* spot, Tile* piece);
  Routine ReturnPlacedTile(Tile* spot);
  Routine SendToRest(Tile* piece, Tile* vacated = nullptr);
  void OnPiecePlaced(Tile& moved);

  Ref<SpriteRenderer> zzBackground;  // lends the pieces its sorting layer
  List<Tile> tiles;
  float maxMoveOffset = 0.1f;  // a piece that moves no further was only tapped
  int angle = 180;
  float rotationTime = 0.3f, movementSpeed = 0;
  int selectedSortingOrder = 0, placedSortingOrder = 0;
  KxEventSystem onClick, onRotate, onDragStart, onDragStop;

  Tile* selectedTile = nullptr;  // the piece in hand, or the filled spot that was pressed
  bool isSelectedTilePlaced = false, stillATap = false;
  Vec3 dragOffset;
};

}  // namespace locations
