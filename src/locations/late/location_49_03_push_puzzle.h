#pragma once

#include "minigames/core/puzzle.h"

namespace locations {

/// Five by five pieces of track with one gap. A swipe pushes a piece into the gap; once the track leads from its start
/// to its end, a ball rolls along it.
class Location_49_03_PushPuzzle_Minigame final : public Puzzle {
 public:
  enum class Direction { up, left, down, right, none };
  struct Square {
    static void Describe(Type<Square>& type);
    bool IsStartSquare() const { return entry == Direction::none && exit != Direction::none; }
    bool IsEndSquare() const { return entry != Direction::none && exit == Direction::none; }
    bool IsEmptySquare() const { return entry == Direction::none && exit == Direction::none; }
    bool CanConnect(const Square& neighbor, Direction neighborSide) const;

    Ref<Node> square;
    bool movable = false;
    bool isDirectionImportant = false;  // the track runs only from `entry` to `exit`
    Direction entry = Direction::up, exit = Direction::up;
  };

  static void Describe(Type<Location_49_03_PushPuzzle_Minigame>& type);
  void Pressed(Vec3 position, const Hit& hit) override;
  void Holding(Vec3 position) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

 private:
  void Start() override;
  Routine SquareSwap(int from, int gap);
  /// The cells that the track runs through from its start.
  List<int> FollowTrack() const;
  Routine RollBall(List<int> track);

  List<Square> squares;  // row by row, as they stand now
  Ref<Node> ball, glow;
  float threshold = 0;  // the length of a swipe
  float squareSwappingDuration = 0;
  Ref<Node> minigameActive, minigameSkipped;

  bool canClick = true;
  Vec2 firstClick;
  int selectedSquareID = -1;
  List<int> vaPositions;  // for each cell, where its piece began
};

class Location_49_03_PushPuzzle_Minigame_VA final : public Anchor<Location_49_03_PushPuzzle_Minigame_VA> {
 public:
  static void Describe(Type<Location_49_03_PushPuzzle_Minigame_VA>& type);
  void UpdateVisualAnchor(const List<int>& indexes);
  void UpdateBallPos();

 private:
  void Awake() override;

  List<Ref<Node>> vaSquares;
  Ref<Node> ball;
  List<Vec3> squarePositions;
};

}  // namespace locations
