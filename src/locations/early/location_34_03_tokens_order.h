#pragma once

#include "locations/early/pieces.h"

namespace locations {

class Location_34_03_Token final : public Piece {
 public:
  static void Describe(Type<Location_34_03_Token>& type);
  void MoveVertically(float worldY);
  /// On arrival `position` changes by `stride`.
  void MoveHorizontally(float worldX, int stride);
  void HangFrom(Ref<Node> parent);

  /// A horizontal move has ended.
  static inline Static<Event<>> OnTokenMoveDone;
  int position = 0, correctPosition = 0;

 private:
  Routine Push(float worldX, int stride);

  Ref<Node> shadow;
};

/// A numbered place of the row.
class Location_34_03_TokenPosition final : public Component {
 public:
  static void Describe(Type<Location_34_03_TokenPosition>& type);
  int position = 0;
  bool isEmpty = false;  // the carried token came from here
};

class Location_34_03_MoverMoveButton final : public Component {
 public:
  enum class ButtonDirection { LEFT, RIGHT };
  static void Describe(Type<Location_34_03_MoverMoveButton>& type);
  ButtonDirection direction = ButtonDirection::LEFT;
};

/// The button that picks a token up and sets it down.
class Location_34_03_MoverTokenButton final : public Piece {
 public:
  static void Describe(Type<Location_34_03_MoverTokenButton>& type);
  void Glow(bool isGlow);

 private:
  Ref<Node> glow;
};

/// A row of six tokens to be sorted with a crane. One that is set down among others pushes them towards the gap.
class Location_34_03_TokensOrder final : public Listening<PlainSkipPuzzle> {
 public:
  static void Describe(Type<Location_34_03_TokensOrder>& type);
  void Pressed(Vec3 position, const Hit& hit) override;
  void CanPlay() { canPlay = true; }
  void CantPlay() { canPlay = false; }
  /// Slides every token to where it belongs, for show.
  void CorrectSort();

 private:
  void Subscribe() override;
  void MoveCrane(int stride);
  void PickUp();
  void SetDown();
  void PushTowards(int gap);
  void CheckForWin();
  Ref<Location_34_03_Token> GetTokenByPosition(int number) const;
  Ref<Location_34_03_TokenPosition> GetTokenPositionByIndex(int number) const;

  List<Ref<Node>> moverPositions;
  List<Ref<Location_34_03_Token>> tokens;
  List<Ref<Location_34_03_TokenPosition>> tokenPositions;
  int moverCurrentPosition = 1;
  Ref<Node> tokenMover;
  Ref<Location_34_03_Token> heldToken;
  int tokensToMove = 0;  // pushes that have not ended yet
  KxEventSystem onClick;
};

}  // namespace locations
