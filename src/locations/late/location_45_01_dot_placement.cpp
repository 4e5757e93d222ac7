/*
 * Sends each dot round its own ring of stations, one per tap, and wins when all rest on their
 * correct ones. Start puts the dots in place, Take finds the tapped slot, and Move plays two legs
 * between BeginMove and EndMove, which receives the verdict.
 */
#include "locations/late/location_45_01_dot_placement.h"

namespace locations {

REGISTER(Location_45_01_DotPlacement::Dot) {
  FIELDS(slot, dotObj, positions, startingPosition, correctPosition);
  // Both indices are used unchecked later, and a dot without stations would make Move divide by
  // zero.
  type.Require("a dot must start and end on its stations",
               [](const Dot& dot) { return AllIndexInto({dot.startingPosition, dot.correctPosition}, dot.positions); });
}

REGISTER(Location_45_01_DotPlacement) {
  type.Base<GatedPuzzle>();
  FIELDS(dots, movementTime, onMovementStart);
}

void Location_45_01_DotPlacement::Start() {
  for (Dot& dot : dots) {
    dot.currentPosition = dot.startingPosition;
    dot.dotObj->SetPosition(dot.positions[dot.currentPosition]->Position());
  }
}

void Location_45_01_DotPlacement::Take(Vec3 /*position*/, const Hit& hit) {
  if (const int index = IndexOfHit(dots, hit, &Dot::slot); index >= 0) StartStep(Move(index));
}

void Location_45_01_DotPlacement::ShowSolution() {
  for (const Dot& dot : dots) dot.dotObj->SetPosition(dot.positions[dot.correctPosition]->Position());
}

Routine Location_45_01_DotPlacement::Move(int index) {
  Dot& dot = dots[index];
  BeginMove();
  onMovementStart.InvokeEvents();
  // Wraps round: with 4 stations, 2 goes to 3 and 3 goes to 0.
  dot.currentPosition = (dot.currentPosition + 1) % dot.positions.Count();
  co_await MoveIn(dot.dotObj, dot.slot->Position(), movementTime);
  co_await MoveIn(dot.dotObj, dot.positions[dot.currentPosition]->Position(), movementTime);
  EndMove(dots.All([](const Dot& each) { return each.currentPosition == each.correctPosition; }));
}

}  // namespace locations
