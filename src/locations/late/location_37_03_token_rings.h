#pragma once

#include "minigames/core/puzzle.h"

namespace locations {

/// A field of slots with buttons among them. A button moves the six pictures around it one place on, until every slot
/// shows its kind. A picture's name tells its kind.
class Location_37_03_Tokens_Minigame final : public Puzzle {
 public:
  enum class Kind { cheese, fish, pepper, leg, blue, none };
  struct Token {
    static void Describe(Type<Token>& type);
    Ref<Node> slot, child;
    Kind desiredType = Kind::cheese;
    Kind childType = Kind::cheese;
  };
  struct RotatingButton {
    static void Describe(Type<RotatingButton>& type);
    Ref<Node> rotatingButton, buttonGlow, childrenGlow;
    List<int> childrenToken;  // its neighbours, as indexes into `tokens`
  };

  static void Describe(Type<Location_37_03_Tokens_Minigame>& type);
  void Pressed(Vec3 position, const Hit& hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;
  void ResetNeighbors();

 private:
  void Start() override;
  List<int> NeighborsOf(const RotatingButton& button) const;
  void CalculateTokenType();
  void RotateGems(int index);
  Routine Glow(int index);
  Routine LerpToNewParents(int index);
  void SkipMinigame();
  /// Brings the anchor up to date, and tells whether the puzzle is solved.
  bool MirrorAndJudge();
  Routine FlashLights();

  List<RotatingButton> rotatingButtons;
  List<Token> tokens;
  Ref<Node> glowCheese, glowFish, glowPepper, glowLeg;
  List<int> order{1, 3, 0, 5, 2, 4};  // the picture of neighbour i goes to neighbour order[i]
  float distanceFromParent = 2;
  KxEventSystem onClick;
  bool animating = false;
};

class Location_37_03_Tokens_Va final : public Anchor<Location_37_03_Tokens_Va> {
 public:
  static void Describe(Type<Location_37_03_Tokens_Va>& type);
  void UpdateVisualAnchor(const List<Location_37_03_Tokens_Minigame::Token>& shown);

 private:
  void Start() override;

  List<Ref<Node>> slots;  // each starts with a picture as its first child
  List<Ref<Node>> tokens;
};

}  // namespace locations
