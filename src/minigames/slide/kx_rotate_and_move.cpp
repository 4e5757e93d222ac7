/*
 * Slides tiles along linked slots and turns a wheel whose joined arm leads into a fixed column. A
 * tap on a tile follows the neighbour links as far as slots are free; a turn button changes
 * circleState, from which CheckAngle picks the joined arm, links it with the column and chooses
 * the tiles that react to touch. Awake does the same once at the start and takes each tile's first
 * slot from its parent. Slides and turns block input while they run.
 */
#include "minigames/slide/kx_rotate_and_move.h"

#include "minigames/core/closing_in.h"
#include "platform/physics/collider.h"

namespace minigames {
namespace {

constexpr int kArms = 4;
constexpr int kArmSlots = 3;
// State 1 joins slots 0 to 2 and state 2 joins 6 to 8. States count from 1, so the index is
// circleState - 1.
constexpr int kArmBottoms[kArms] = {0, 6, 3, 9};  // by circle state
constexpr float kQuarterDegrees = 90;
constexpr float kRotateTurnSeconds = 1;
constexpr float kRotateGlowSeconds = 0.3f;
constexpr float kSlideSeconds = 1;

Routine MoveTokenCo(Ref<Node> tile, Ref<Node> slot) {
  BlockInput();
  const List<Approach> slide = {{tile, slot}};
  co_await CloseIn(slide, kSlideSeconds);
  UnblockInput();
}

}  // namespace

REGISTER(Kx_Rotate_And_Move::Slots) { FIELDS(slot, neighborUp, neighborDown); }

REGISTER(Kx_Rotate_And_Move::Tiles) {
  FIELDS(tile, finialPosition);
  type.Require("a tile needs a collider", [](const Tiles& self) { return self.tile && self.tile->Get<Collider>(); });
}

REGISTER(Kx_Rotate_And_Move) {
  type.Base<SlotTokens>();
  FIELDS(tiles, slotGroup, rotatingCircle, leftButton, rightButton, leftButtonPressedGlow, rightButtonPressedGlow,
         onClick);
  OPERATIONS(RotateLeft, RotateRight);
  type.Require("slotGroup needs four arms and a column, with distinct names", [](const auto& self) {
    return self.slotGroup.Count() > kArms * kArmSlots && HaveDistinctNames(self.slotGroup, &Slots::slot);
  });
  type.Require("every neighbour must be a slot, and every tile on one", [](const Kx_Rotate_And_Move& self) {
    const auto known = [&](Ref<Node> slot) { return !slot || self.GetSlotID(slot) >= 0; };
    return self.slotGroup.All([&](const Slots& entry) {
      return known(entry.neighborUp) && known(entry.neighborDown);
    }) && self.tiles.All([&](const Tiles& entry) { return known(entry.tile->Parent()); });
  });
}

void Kx_Rotate_And_Move::Awake() {
  CheckAngle();
  for (Tiles& entry : tiles) entry.currentParent = entry.tile->Parent();
}

void Kx_Rotate_And_Move::Pressed(Vec3 position, const Hit& hit) {
  Puzzle::Pressed(position, hit);
  if (!canPlay) return;
  onClick.InvokeEvents();
  for (Tiles& entry : tiles) {
    if (IsHitByName(hit, entry.tile)) MoveToNeighbor(entry);
  }
  if (IsHitByName(hit, leftButton)) PressTurnButton(leftButtonPressedGlow, -1);
  if (IsHitByName(hit, rightButton)) PressTurnButton(rightButtonPressedGlow, 1);
}

void Kx_Rotate_And_Move::RotateLeft() { StartStep(RotateCorutine(-kQuarterDegrees)); }

void Kx_Rotate_And_Move::RotateRight() { StartStep(RotateCorutine(kQuarterDegrees)); }

int Kx_Rotate_And_Move::GetSlotID(Ref<Node> slotObj) const {
  return slotGroup.FindIndex([&](const Slots& entry) { return entry.slot == slotObj; });
}

Ref<Node> Kx_Rotate_And_Move::FarthestFree(Ref<Node> from, Ref<Node> Slots::* way) const {
  const Ref<Node> next = slotGroup[GetSlotID(from)].*way;
  // An occupied slot ends the walk even if free ones lie behind it. If the first step is barred,
  // the result is the starting slot itself, which MoveToNeighbor takes as no move.
  return next && !IsOccupied(*next) ? FarthestFree(next, way) : from;
}

void Kx_Rotate_And_Move::MoveToNeighbor(Tiles& entry) {
  Ref<Node> end = FarthestFree(entry.currentParent, &Slots::neighborDown);
  if (end == entry.currentParent) end = FarthestFree(end, &Slots::neighborUp);
  if (end != entry.currentParent) {
    entry.currentParent = end;
    entry.tile->SetParent(end);
    StartStep(MoveTokenCo(entry.tile, end));
  }
  WinCheck(tiles);
}

void Kx_Rotate_And_Move::PressTurnButton(Ref<Node> glow, int quarters) {
  glow->SetActive(true);
  StepAfter(kRotateGlowSeconds, [glow] { glow->SetActive(false); });
  // Keeps the state in 1 to 4. From 1, one quarter back gives (1 - 1 - 1 + 4) % 4 + 1 = 4, and
  // from 4, one forward gives 8 % 4 + 1 = 1. Adding kArms matters because % keeps the sign of a
  // negative number.
  circleState = (circleState - 1 + quarters + kArms) % kArms + 1;
  StartStep(RotateCorutine(quarters * kQuarterDegrees));
  CheckAngle();
}

Routine Kx_Rotate_And_Move::RotateCorutine(float angle) {
  onRotate.InvokeEvents();
  BlockInput();
  co_await TurnLocal(rotatingCircle, rotatingCircle->LocalRotation() * Rotation::Z(angle), kRotateTurnSeconds);
  UnblockInput();
}

void Kx_Rotate_And_Move::CheckAngle() {
  // The top of each arm is cut off first, or tiles in the arm joined before could still climb into
  // the column.
  for (const int bottom : kArmBottoms) slotGroup[bottom + kArmSlots - 1].neighborUp = {};
  const int joined = kArmBottoms[circleState - 1];
  TillesCollider(joined);
  Slots& top = slotGroup[joined + kArmSlots - 1];
  top.neighborUp = slotGroup.back().slot;
  slotGroup.back().neighborDown = top.slot;
}

void Kx_Rotate_And_Move::TillesCollider(int armBottom) {
  for (const Tiles& entry : tiles) entry.tile->Get<Collider>()->SetEnabled(false);
  for (int i = 0; i < kArmSlots; ++i) {
    // Pairs the last three slots of the list with the three of the joined arm. Tiles elsewhere
    // keep their colliders off until a later turn brings them in.
    for (const int index : {slotGroup.Count() - 1 - i, armBottom + i}) {
      const Node& slot = *slotGroup[index].slot;
      if (IsOccupied(slot)) slot.Child(0)->Get<Collider>()->SetEnabled(true);
    }
  }
}

}  // namespace minigames
