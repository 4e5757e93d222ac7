/*
 * Runs a jigsaw in which dragged pieces snap together into groups. A press picks a piece, holding
 * moves its whole group, and a fitting connection merges the other side into the pressed group,
 * either during the drag or on release. Groups are flat: members point straight at one main piece,
 * which lists them, and calls on a member are passed to it. Once all connections are joined, input
 * is turned off and the whole picture glides to its final place.
 */
#include "minigames/board/puzzle_classic_controller.h"

#include "platform/graphics/sprite_renderer.h"

namespace minigames {

constexpr int kGlideFrames = 10;

REGISTER(PuzzleClassicPart) {
  FIELDS(finalLocalPosition, currentRotationStep);
  OPERATIONS(SetupPiece, MoveBy, MoveByLocalPositon, Rotate, ConnectWithNewPart, SetSpriteOrder, ForceMove);
}

void PuzzleClassicPart::SetupPiece(Ref<PuzzleClassicController> controller) {
  puzzleController = controller;
  connectedParts.clear();
  const int angle = controller->rotateOnClickAngle;
  if (angle == 0) return;
  const int stepCount = std::abs(360 / angle);
  maxStep = stepCount - 1;
  // With a step of 90 there are 4 steps, 0 to 3. A piece at 180 starts at step 2, and one at -90
  // gives -1, which becomes 3.
  currentRotationStep = static_cast<int>(node().LocalAngle() / static_cast<float>(angle));
  if (currentRotationStep < 0) currentRotationStep += stepCount;
}

List<Ref<PuzzleClassicPart>> PuzzleClassicPart::Group() {
  List<Ref<PuzzleClassicPart>> group = connectedParts;
  group.push_back(this);
  return group;
}

void PuzzleClassicPart::MoveBy(Vec3 movement) {
  // The movement itself is dropped here. The main piece becomes the pressed one and follows from
  // the next call on.
  if (mainPart) return puzzleController->SetPressed(mainPart);
  for (const auto& part : Group()) part->node().SetPosition(part->node().Position() + movement);
}

void PuzzleClassicPart::MoveByLocalPositon(Vec3 movement) {
  if (mainPart) return puzzleController->SetPressed(mainPart);
  for (const auto& part : Group()) part->node().SetLocalPosition(part->node().LocalPosition() + movement);
}

void PuzzleClassicPart::Rotate() {
  if (mainPart) return mainPart->Rotate();
  const auto group = Group();
  Vec3 centre{0};
  // The group turns about the mean of its pieces' positions, so each piece is both carried round
  // that point and turned in place.
  for (const auto& part : group) centre += part->node().Position() / static_cast<float>(group.Count());
  const int step = currentRotationStep == maxStep ? 0 : currentRotationStep + 1;
  const auto degrees = static_cast<float>(puzzleController->rotateOnClickAngle);
  for (const auto& part : group) {
    // Pieces join only at equal steps, so one step holds for the whole group.
    part->currentRotationStep = step;
    part->node().SetPosition(centre + Rotation::Z(degrees) * (part->node().Position() - centre));
    part->node().Rotate(degrees);
  }
}

void PuzzleClassicPart::ConnectWithNewPart(Ref<PuzzleClassicPart> newPart, Vec3 moveToPosition) {
  if (mainPart) return mainPart->ConnectWithNewPart(newPart, moveToPosition);
  const auto newMain = newPart->Main();
  // Already in one group. Going on would make a main piece a member of itself.
  if (newMain == Main()) return;
  // Must come before `mainPart` is set, because a member no longer moves its group but only hands
  // over the drag.
  MoveBy(moveToPosition);
  for (const auto& part : Group()) {
    part->mainPart = newMain;
    newMain->connectedParts.push_back(part);
  }
  // The former members now belong to the new main piece. This list has to be empty, or `Group`
  // would still count them here.
  connectedParts.clear();
}

void PuzzleClassicPart::SetSpriteOrder(int order) {
  for (const auto& part : Group()) part->Get<SpriteRenderer>()->sortingOrder = order;
}

REGISTER(PuzzleClassicController::ConnectionPuzzleClassic) { FIELDS(part1, part2, connector); }

REGISTER(PuzzleClassicController) {
  type.Base<Puzzle>();
  FIELDS(allConnections, connectionOffset, rotateOnClickAngle, connectOnRelese, enableInteraction);
  OPERATIONS(ConnectPieces, SetPressed, ChangeSpriteLayers);
  // The connection checks use all three references without testing them.
  type.Require("a connection needs two pieces and a connector", [](const auto& self) {
    return self.allConnections.All([](const auto& link) { return link.part1 && link.part2 && link.connector; });
  });
}

void PuzzleClassicController::Start() {
  for (const auto& piece : node().GetAllInChildren<PuzzleClassicPart>(Search::IncludeInactive)) {
    // One above the highest order in the scene's pieces, so the pressed group is drawn over those
    // not yet touched.
    maxLayer = std::max(maxLayer, piece->Get<SpriteRenderer>()->sortingOrder + 1);
    piece->SetupPiece(this);
  }
}

void PuzzleClassicController::Update() {
  if (!connectOnRelese && partIsMoveing) CheckConnections();
}

void PuzzleClassicController::Pressed(Vec3 position, const Hit& hit) {
  Puzzle::Pressed(position, hit);
  if (!hit || !enableInteraction || !hit.node->Get<PuzzleClassicPart>()) return;
  SetPressed(hit.node->Get<PuzzleClassicPart>());
  // The first hold then moves the piece only by the finger's way since the press, instead of
  // making it jump to the finger.
  lastFramePosition = WorldPoint(position);
}

void PuzzleClassicController::Holding(Vec3 position) {
  if (!pressed || !enableInteraction) return;
  const Vec2 point = WorldPoint(position);
  pressed->MoveBy(Vec3(point - lastFramePosition, 0));
  lastFramePosition = point;
  partIsMoveing = true;
}

void PuzzleClassicController::Released(Vec3 /*position*/, bool isClick, const Hit& /*hit*/) {
  partIsMoveing = false;
  // The turn comes before the check, so a tap that brings a piece to the right step can join it at
  // once. `pressed` is cleared last because both need it.
  if (isClick && rotateOnClickAngle != 0 && pressed && enableInteraction) pressed->Rotate();
  if (connectOnRelese) CheckConnections();
  pressed = {};
}

void PuzzleClassicController::MiniGameSkipped(const std::string& /*miniGameId*/) {
  enableInteraction = false;
  for (const auto& connection : allConnections) {
    // `ForceMove` places a single piece and not its group, so both ends of each connection are
    // set. A piece in several connections just lands on the same spot again.
    connection.part1->ForceMove();
    connection.part2->ForceMove();
  }
  FinishCurrentMiniGame();
}

// True when exactly one of the two pieces is in the pressed group. It rules out pairs already
// joined and pairs that the drag does not touch.
bool PuzzleClassicController::LeavesPressedGroup(const ConnectionPuzzleClassic& connection) const {
  return pressed && (connection.part1->Main() == pressed->Main()) != (connection.part2->Main() == pressed->Main());
}

void PuzzleClassicController::CheckConnections() {
  const auto fits = [this](const ConnectionPuzzleClassic& link) {
    return LeavesPressedGroup(link) && link.part1->currentRotationStep == link.part2->currentRotationStep &&
           Distance(Vec2(link.connector->Position()), Vec2(link.part2->node().Position())) < connectionOffset;
  };
  if (!enableInteraction) return;
  // One connection at a time: a piece that a join brings to the next one joins it at the next check.
  if (const auto* connection = allConnections.Find(fits)) ConnectPieces(*connection);
}

void PuzzleClassicController::ConnectPieces(const ConnectionPuzzleClassic& connection) {
  if (!LeavesPressedGroup(connection)) return;
  pressed = pressed->Main();
  // The way `part2` has to go to reach its mark, with depth left alone. With the connector at x =
  // 3 and `part2` at 5 the gap is -2: either `part2` moves by -2, or `part1` with its connector by
  // +2. The pressed group stays under the finger.
  const Vec3 gap(Vec2(connection.connector->Position() - connection.part2->node().Position()), 0);
  if (connection.part1->Main() == pressed) {
    connection.part2->ConnectWithNewPart(pressed, gap);
  } else {
    connection.part1->ConnectWithNewPart(pressed, -gap);
  }
  ChangeSpriteLayers();
  if (!allConnections.All([](const auto& link) { return link.IsConnected(); })) return;
  // Turned off before the glide, so that a finger still down cannot drag the group away from its
  // course.
  enableInteraction = false;
  StartStep(GlideHome(pressed));
}

void PuzzleClassicController::SetPressed(Ref<PuzzleClassicPart> piece) {
  pressed = piece;
  ChangeSpriteLayers();
}

void PuzzleClassicController::ChangeSpriteLayers() {
  if (!pressed) return;
  // Moves the piece to the front of the list without a duplicate. With `maxLayer` 6 the latest
  // group is drawn at 6 and the one before at 5.
  pressedSprites.Remove(pressed);
  pressedSprites.Insert(0, pressed);
  for (int i = 0; i < pressedSprites.Count(); ++i) {
    // Members are skipped, since their main piece sets the order for the whole group and a
    // member's older place would override it.
    if (pressedSprites[i]->Main() == pressedSprites[i]) pressedSprites[i]->SetSpriteOrder(maxLayer - i);
  }
}

Routine PuzzleClassicController::GlideHome(Ref<PuzzleClassicPart> main) {
  const auto remaining = [main] { return main->finalLocalPosition - main->node().LocalPosition(); };
  // Fixed once, so the speed is even: 20 units away gives 2 for each of the ten frames.
  const Vec3 stride = remaining() / static_cast<float>(kGlideFrames);
  for (int frame = 0; frame < kGlideFrames && !Approximately(remaining(), Vec3(0)); ++frame) {
    main->MoveByLocalPositon(stride);
    co_await NextFrame();
  }
  // Covers what rounding has left, so the main piece ends on its final position and the group
  // keeps its shape.
  main->MoveByLocalPositon(remaining());
  FinishCurrentMiniGame();
}

}  // namespace minigames
