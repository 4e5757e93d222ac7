#pragma once

#include "locations/early/pieces.h"

namespace locations {

/// A square tile with stubs on some of its sides.
class Location_33_02_RobotTile final : public Piece {
 public:
  enum class ConnectionOrientation { UP, RIGHT, DOWN, LEFT };
  static void Describe(Type<Location_33_02_RobotTile>& type);
  void Rotate() { StartStep(RotateCoroutine()); }
  /// Turns the stubs alone, one side clockwise.
  void RotateConnections();
  bool CheckConnectionOrientation(ConnectionOrientation side) const { return connections.Contains(side); }

  /// The tile of that id starts to turn.
  static inline Static<Event<int>> OnTileRotationId;
  /// A turn has ended.
  static inline Static<Event<>> OnTileRotation;
  int id = 0;
  int x = 0, y = 0;  // y grows upward
  List<ConnectionOrientation> connections;

 private:
  Routine RotateCoroutine();

  float rotationAmount = -90;
};

/// Tiles to be turned until their stubs join the six exits of the grid.
class Location_33_02_Robot final : public Listening<PlainSkipPuzzle> {
 public:
  static void Describe(Type<Location_33_02_Robot>& type);
  Location_33_02_Robot() { canPlay = true; }
  void Pressed(Vec3 position, const Hit& hit) override;
  void CheckConnections();

 private:
  using Tile = Location_33_02_RobotTile;

  void Subscribe() override;
  void FindPaths(Ref<Tile> startTile);
  Ref<Tile> GetTileByIndex(int id) const;
  Ref<Tile> GetTileByPosition(int x, int y) const;

  List<Ref<Tile>> tiles;
  KxEventSystem onClick;
};

/// A tile's twin in the room.
class Location_33_02_RobotTileVA final : public Listening<Component> {
 public:
  static void Describe(Type<Location_33_02_RobotTileVA>& type);
  void RotateTile(int tileId);

 private:
  void Subscribe() override;

  int id = 0;
  float rotationAmount = -90;
};

}  // namespace locations
