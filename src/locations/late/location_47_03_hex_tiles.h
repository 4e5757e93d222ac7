#pragma once

#include "locations/late/gated_puzzle.h"

namespace locations {

/// Six-sided tiles with coloured path ends. A tap turns one, until the colours run from the start tiles into the final
/// ones. Data gives the solution; the tiles start turned at random.
class Location_47_03_TokensMG final : public GatedPuzzle {
 public:
  enum class TokenPathColor { None, Blue, Red, Yellow };
  enum class TokensType { Normal, Start, Final };
  struct TokenHighlight {
    static void Describe(Type<TokenHighlight>& type);
    TokenPathColor color = TokenPathColor::None;
    Ref<Node> highlight;  // shown while that colour reaches the tile
  };
  struct TokenData {
    static void Describe(Type<TokenData>& type);
    /// One place counter-clockwise.
    void RotateSides();
    /// The colour that joins it to a neighbour.
    TokenPathColor LinkTo(const TokenData& other) const;

    Ref<Node> token;
    TokensType type = TokensType::Normal;
    List<TokenHighlight> highlights;
    TokenPathColor top{}, topLeft{}, topRight{}, bot{}, botLeft{}, botRight{};
    List<TokenData*> neighbor;
    std::set<TokenPathColor> reachedBy;
  };

  static void Describe(Type<Location_47_03_TokensMG>& type);

 private:
  void Start() override;
  void Take(Vec3 position, const Hit& hit) override;
  void ShowSolution() override;
  Routine RotateToken(int index);
  void OnRotationComplete();
  static void Spread(TokenData& start, TokenPathColor color);

  float neighborDistance = 0, rotationTime = 0;
  List<TokenData> tokensData;
  KxEventSystem onRotate;
};

}  // namespace locations
