#pragma once

#include "minigames/core/puzzle.h"

namespace minigames {

class PuzzleClassicController;

/// A jigsaw piece. Joined pieces are a group, which its main piece moves and turns as one.
class PuzzleClassicPart final : public Component {
 public:
  static void Describe(Type<PuzzleClassicPart>& type);
  void SetupPiece(Ref<PuzzleClassicController> controller);
  /// On a member these two only hand the drag to its main piece.
  void MoveBy(Vec3 movement);
  void MoveByLocalPositon(Vec3 movement);
  void Rotate();
  /// Moves this piece's group, and makes it a part of `newPart`'s.
  void ConnectWithNewPart(Ref<PuzzleClassicPart> newPart, Vec3 moveToPosition);
  void SetSpriteOrder(int order);
  void ForceMove() { node().SetLocalPosition(finalLocalPosition); }

  Ref<PuzzleClassicPart> Main() { return mainPart ? mainPart : Ref<PuzzleClassicPart>(this); }

  Vec3 finalLocalPosition{0};
  int currentRotationStep = 0;

 private:
  /// Its members, and then itself.
  List<Ref<PuzzleClassicPart>> Group();

  Ref<PuzzleClassicController> puzzleController;
  Ref<PuzzleClassicPart> mainPart;  // empty on a main piece
  List<Ref<PuzzleClassicPart>> connectedParts;
  int maxStep = 0;
};

/// A jigsaw: pieces are dragged, and tapped to turn them. Neighbours that meet at the same turn snap together.
class PuzzleClassicController final : public Puzzle {
 public:
  struct ConnectionPuzzleClassic {
    static void Describe(Type<ConnectionPuzzleClassic>& type);
    bool IsConnected() const { return part1->Main() == part2->Main(); }
    Ref<PuzzleClassicPart> part1, part2;
    Ref<Node> connector;  // moves with `part1`, and marks where `part2` belongs
  };

  static void Describe(Type<PuzzleClassicController>& type);
  void Pressed(Vec3 position, const Hit& hit) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, const Hit& hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

  /// Joins the other side of the connection to the pressed group.
  void ConnectPieces(const ConnectionPuzzleClassic& connection);
  void SetPressed(Ref<PuzzleClassicPart> piece);
  void ChangeSpriteLayers();

  int rotateOnClickAngle = 0;  // 0: pieces do not turn

 private:
  void Start() override;
  void Update() override;
  bool LeavesPressedGroup(const ConnectionPuzzleClassic& connection) const;
  void CheckConnections();
  Routine GlideHome(Ref<PuzzleClassicPart> main);

  List<ConnectionPuzzleClassic> allConnections;
  float connectionOffset = 0.5f;
  bool connectOnRelese = false;
  bool enableInteraction = true;
  bool partIsMoveing = false;
  Ref<PuzzleClassicPart> pressed;
  List<Ref<PuzzleClassicPart>> pressedSprites;  // the latest first
  Vec2 lastFramePosition{0};
  int maxLayer = 0;
};

}  // namespace minigames
