#pragma once

#include "locations/early/pieces.h"

namespace locations {

// The places lie in two rows, 1 2 3 above 4 5 6. The left ring is 1 2 5 4 and the right ring 2 3 6 5.

class Location_33_03_RotationButton final : public Component {
 public:
  enum class Side { LEFT, RIGHT };
  static void Describe(Type<Location_33_03_RotationButton>& type);
  Side side = Side::LEFT;  // the ring that it turns
};

class Location_33_03_ResetButton final : public Component {
 public:
  static void Describe(Type<Location_33_03_ResetButton>& type);
};

class Location_33_03_Token final : public Piece {
 public:
  static void Describe(Type<Location_33_03_Token>& type);
  /// Swings to `target` with input blocked, and takes the number `position` when that is over.
  void MoveToken(Vec3 target, Vec3 arcDirection, int position);

  int currentPosition = 0, startingPosition = 0, targetPosition = 0;
};

/// Two overlapping rings of four places, which turn clockwise until every token stands on its own place.
class Location_33_03_RotatingTokens final : public PlainSkipPuzzle {
 public:
  using Side = Location_33_03_RotationButton::Side;

  static void Describe(Type<Location_33_03_RotatingTokens>& type);
  void Pressed(Vec3 position, const Hit& hit) override;
  void CanPlay();
  void RotateLeft() { TurnRing(Side::LEFT); }
  void RotateRight() { TurnRing(Side::RIGHT); }
  void Reset();
  void CheckForWinDelay(float delay);

  static inline Static<Event<Side>> OnRotateTokens;
  static inline Static<Event<>> OnEnableTokens, OnResetTokens;

 private:
  void TurnRing(Side side);
  void CheckForWin();

  List<Ref<Node>> positions;
  List<Ref<Location_33_03_Token>> tokenScritps;
  KxEventSystem onClick, onResetClick;
};

/// A token in the room. It is slower than the puzzle, so it takes its number as it sets off, and stays in step.
class Location_33_03_TokenVA final : public Component {
 public:
  static void Describe(Type<Location_33_03_TokenVA>& type);
  void Move(Vec3 target, Vec3 arcDirection, int targetPosition);
  void MoveTo(Vec3 target, int targetPos) { Move(target, Vec3(0), targetPos); }

  int currentPosition = 0, startingPosition = 0;
};

class Location_33_03_RotatingTokensVA final : public Listening<Component> {
 public:
  static void Describe(Type<Location_33_03_RotatingTokensVA>& type);
  /// Shows the tokens in place of their empty spots.
  void EnableTokens();
  void Rotate(Location_33_03_RotationButton::Side side);

 private:
  void Subscribe() override;
  void ResetTokens();

  Ref<Node> token01, token02, token03, tokenSpot01, tokenSpot02, tokenSpot03;
  List<Ref<Node>> tokenPositions;
  List<Ref<Location_33_03_TokenVA>> tokens;
};

}  // namespace locations
