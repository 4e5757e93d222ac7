/*
 * Turns tiles on a grid and looks for a connected path between six exits. A press starts a tile's
 * turn, which announces its id so that the twin turns along, then moves its stubs on by one side
 * and reports the end. The puzzle hears that report, checks that the exit tiles point outward and
 * only then searches from the first exit. Reaching all six exits wins, whatever the remaining
 * tiles look like.
 */
#include "locations/early/location_33_02_robot.h"

namespace locations {
namespace {

using Side = Location_33_02_RobotTile::ConnectionOrientation;

struct Exit {
  int tileId;
  Side side;
};

// The path starts at the first.
const List<Exit> kExits = {{1, Side::LEFT},  {3, Side::DOWN},   {5, Side::RIGHT},
                           {11, Side::LEFT}, {15, Side::RIGHT}, {18, Side::UP}};
constexpr float kTurnSeconds = 0.3f;
constexpr int kSides = 4;

// Relies on the enum running clockwise from UP: LEFT is 3, and (3 + 1) % 4 = 0 is UP. Two quarters
// give the opposite side, so RIGHT, 1, becomes LEFT, 3.
Side Clockwise(Side side, int quarters = 1) { return static_cast<Side>((static_cast<int>(side) + quarters) % kSides); }

Routine TurnBy(Node& tile, float degrees) {
  // The end rotation is worked out from the present one when this is called, so each turn adds to
  // the last.
  return Turn(tile, tile.WorldRotation() * Rotation::Z(degrees), kTurnSeconds);
}

}  // namespace

REGISTER(Location_33_02_RobotTile) {
  FIELDS(id, x, y, connections, rotationAmount);
  OPERATIONS(Rotate, RotateConnections);
}

Routine Location_33_02_RobotTile::RotateCoroutine() {
  BlockInputFor(kTurnSeconds);
  // Raised before the wait, so that the twin turns at the same time as the tile.
  OnTileRotationId->Raise(id);
  co_await TurnBy(node(), rotationAmount);
  // The stubs change only after the visible turn, and before the event, because the connection
  // check reads them. They move one side whatever `rotationAmount` is.
  RotateConnections();
  OnTileRotation->Raise();
}

void Location_33_02_RobotTile::RotateConnections() {
  for (Side& side : connections) side = Clockwise(side);
}

REGISTER(Location_33_02_Robot) {
  type.Base<Puzzle>();
  FIELDS(tiles, onClick);
  OPERATIONS(CheckConnections);
  type.Require("tiles need distinct ids", [](const auto& self) {
    // The lookup returns the first tile with an id, so a later tile with the same id finds another
    // than itself and fails.
    return self.tiles.All([&](const Ref<Tile>& tile) { return self.GetTileByIndex(tile->id) == tile; });
  });
  // CheckConnections uses the exit tiles without testing for null, which rests on this rule.
  type.Require("the exits 1, 3, 5, 11, 15 and 18 each need a tile", [](const auto& self) {
    return kExits.All([&](const Exit& exit) { return bool(self.GetTileByIndex(exit.tileId)); });
  });
}

void Location_33_02_Robot::Subscribe() { Hear(Tile::OnTileRotation, &Location_33_02_Robot::CheckConnections); }

void Location_33_02_Robot::Pressed(Vec3 position, const Hit& hit) {
  if (!canPlay) return;
  Puzzle::Pressed(position, hit);
  const auto tile = PieceAt<Tile>(hit);
  if (!tile) return;
  onClick.InvokeEvents();
  Log("Clicked on a tile");
  tile->Rotate();
}

void Location_33_02_Robot::CheckConnections() {
  // A quick test before the search: a single exit tile without a stub toward its edge rules out a
  // win.
  if (!kExits.All([&](const Exit& exit) { return GetTileByIndex(exit.tileId)->CheckConnectionOrientation(exit.side); }))
    return;
  Log("Starting tiles connected to edges");
  FindPaths(GetTileByIndex(kExits.front().tileId));
}

void Location_33_02_Robot::FindPaths(Ref<Tile> startTile) {
  List<Ref<Tile>> reached = {startTile};
  // `reached` is both the queue and the record of visited tiles. It grows while the loop runs,
  // hence the index; no tile enters twice, so loops in the path still come to an end.
  for (int i = 0; i < reached.Count(); ++i) {
    const Tile& tile = *reached[i];
    for (const Side side : tile.connections) {
      // A RIGHT stub at (2, 1) leads to (3, 1), and an UP stub to (2, 2).
      const auto next = GetTileByPosition(tile.x + (side == Side::RIGHT) - (side == Side::LEFT),
                                          tile.y + (side == Side::UP) - (side == Side::DOWN));
      // A join needs stubs from both tiles: going RIGHT, the neighbour must have one on its LEFT.
      // A stub that points off the grid finds no tile and is passed over.
      if (next && next->CheckConnectionOrientation(Clockwise(side, 2)) && !reached.Contains(next))
        reached.push_back(next);
    }
  }

  // The starting exit counts too, so the number is at least 1 and a win needs 6.
  const int count = kExits.CountIf([&](const Exit& exit) { return reached.Contains(GetTileByIndex(exit.tileId)); });
  Log("From bottom left we can reach {} exit points", count);
  if (count != kExits.Count()) return;
  // Further presses are now ignored by Pressed.
  canPlay = false;
  ReportWin();
}

Ref<Location_33_02_RobotTile> Location_33_02_Robot::GetTileByIndex(int id) const {
  const auto* found = tiles.Find([&](const Ref<Tile>& tile) { return tile->id == id; });
  return found ? *found : nullptr;
}

// Gives null where no tile has these coordinates, which is how the search notices the edge.
Ref<Location_33_02_RobotTile> Location_33_02_Robot::GetTileByPosition(int x, int y) const {
  const auto* found = tiles.Find([&](const Ref<Tile>& tile) { return tile->x == x && tile->y == y; });
  return found ? *found : nullptr;
}

REGISTER(Location_33_02_RobotTileVA) {
  FIELDS(id, rotationAmount);
  OPERATIONS(RotateTile);
}

void Location_33_02_RobotTileVA::Subscribe() {
  Hear(Location_33_02_RobotTile::OnTileRotationId, &Location_33_02_RobotTileVA::RotateTile);
}

void Location_33_02_RobotTileVA::RotateTile(int tileId) {
  // Every twin hears every turn and follows only the tile that shares its id. It keeps no stubs,
  // so it has no part in the win.
  if (tileId == id) StartRoutine(TurnBy(node(), rotationAmount));
}

}  // namespace locations
