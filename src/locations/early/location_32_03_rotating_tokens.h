#pragma once

#include "locations/early/pieces.h"

namespace locations {

/// Marks a button that turns a circle. Its place in the puzzle's `buttons` says which, and which way.
class Location_32_03_RotationButton final : public Component {
 public:
  enum class Side { LEFT, RIGHT };
  static void Describe(Type<Location_32_03_RotationButton>& type);
};

class Location_32_03_Token final : public Piece {
 public:
  static void Describe(Type<Location_32_03_Token>& type);
  /// Glides to `target`, and takes the number `position` on the way.
  void MoveToken(Vec3 target, int position);

  int currentPosition = 0;  // 1 to 6 on the small circle, 7 to 12 on the big one
};

/// Two circles of six tokens, joined by one swap. The first six tokens belong on fixed places of the big circle.
class Location_32_03_RotatingTokens final : public Puzzle {
 public:
  using Side = Location_32_03_RotationButton::Side;

  static void Describe(Type<Location_32_03_RotatingTokens>& type);
  void Pressed(Vec3 position, const Hit& hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

  void RotateLeft();
  void RotateRight();
  void RotateLeftBigCircle();
  void RotateRightBigCircle();
  void SwitchTokens();
  void MoveVa();
  void WinCheck();

  /// The small circle was turned by its button.
  static inline Static<Event<Side>> OnRotateTokens;

 private:
  void OnEnable() override;
  void PressButton(int index);
  void TurnCircle(const List<int>& circle, Side side);
  void WaitForVa();
  void WaitWinCheck();
  Ref<Location_32_03_Token> TokenOn(int position) const;

  List<Ref<Node>> positions;  // of the numbers 1 to 12
  List<Ref<Location_32_03_Token>> tokenScritps;
  List<Ref<Node>> buttons;  // small left, small right, big left, big right
  Ref<Node> switchOption;
  KxEventSystem onClick, onSwap;
  bool minigameFinished = false;
};

class Location_32_03_Mg_Va final : public Anchor<Location_32_03_Mg_Va> {
 public:
  static void Describe(Type<Location_32_03_Mg_Va>& type);
  void SetVaToken(int token, int position);

 private:
  List<Ref<Node>> parents;  // the places 1 to 12
  List<Ref<Node>> tokens;
};

/// Keeps the animation of its node from playing again once it has been seen to its end.
class Location_32_03_ShowingDates final : public Component {
 public:
  static void Describe(Type<Location_32_03_ShowingDates>& type);
  void AnimFinishedShowDates() { finishedAnim = true; }

 private:
  void OnEnable() override;

  bool finishedAnim = false;
};

}  // namespace locations
