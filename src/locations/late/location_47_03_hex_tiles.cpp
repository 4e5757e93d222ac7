/*
 * Turns hexagonal tiles and works out which coloured paths reach which tiles. Start links near
 * tiles, turns each at random and computes the first state; a tap then goes from Take to
 * RotateToken and on to OnRotationComplete. There each start tile sends out its colours through
 * Spread, the highlights follow the changes, and Passes judges the final tiles. The side colours
 * and the node's angle must change together, sixty degrees for one place.
 */
#include "locations/late/location_47_03_hex_tiles.h"

#include "platform/animation/tween.h"

namespace locations {
namespace {

using HexTiles = Location_47_03_TokensMG;
using enum HexTiles::TokenPathColor;

constexpr int kHexSides = 6;
constexpr float kHexTurnDegrees = 60;
constexpr float kSameColumn = 0.1f;

bool Passes(const HexTiles::TokenData& tile) {
  if (tile.type != HexTiles::TokensType::Final) return true;
  // A final tile needs each colour that reaches it on one of its left sides: with blue arriving
  // and blue only at its top, it fails.
  return !tile.reachedBy.empty() && std::ranges::all_of(tile.reachedBy, [&](auto color) {
    return tile.topLeft == color || tile.botLeft == color;
  });
}

}  // namespace

REGISTER(HexTiles::TokenHighlight) { FIELDS(color, highlight); }

REGISTER(HexTiles::TokenData) { FIELDS(token, type, highlights, top, topLeft, topRight, bot, botLeft, botRight); }

REGISTER(HexTiles) {
  type.Base<GatedPuzzle>();
  FIELDS(neighborDistance, rotationTime, tokensData, onRotate);
}

void HexTiles::TokenData::RotateSides() {
  // The right-hand tuple copies all six values before the first is overwritten.
  std::tie(top, topRight, botRight, bot, botLeft, topLeft) = std::tuple(topRight, botRight, bot, botLeft, topLeft, top);
}

HexTiles::TokenPathColor HexTiles::TokenData::LinkTo(const TokenData& other) const {
  const auto joined = [](TokenPathColor mine, TokenPathColor theirs) { return mine == theirs ? mine : None; };
  const Vec3 way = other.token->LocalPosition() - token->LocalPosition();
  // A neighbour up and to the right touches this tile's topRight with its botLeft: blue on both
  // gives Blue, blue against red gives None.
  if (way.x > kSameColumn) return way.y > 0 ? joined(topRight, other.botLeft) : joined(botRight, other.topLeft);
  if (way.x < -kSameColumn) return way.y > 0 ? joined(topLeft, other.botRight) : joined(botLeft, other.topRight);
  return way.y > 0 ? joined(top, other.bot) : joined(bot, other.top);
}

void HexTiles::Start() {
  for (TokenData& tile : tokensData) {
    for (TokenData& other : tokensData) {
      // A tile is at distance 0 from itself and joins its own list, which changes nothing because
      // Spread takes no tile twice.
      if (Distance(tile.token->LocalPosition(), other.token->LocalPosition()) <= neighborDistance)
        tile.neighbor.push_back(&other);
    }
    const int turns = Random::Range(0, kHexSides);
    for (int i = 0; i < turns; ++i) tile.RotateSides();
    tile.token->SetAngle(static_cast<float>(turns) * kHexTurnDegrees);
  }
  OnRotationComplete();
}

void HexTiles::Take(Vec3 /*position*/, const Hit& hit) {
  if (const int index = IndexOfHit(tokensData, hit, &TokenData::token); index >= 0) StartStep(RotateToken(index));
}

void HexTiles::ShowSolution() {
  for (const TokenData& tile : tokensData) {
    tile.token->SetAngle(0);
    for (const TokenHighlight& entry : tile.highlights) entry.highlight->SetActive(true);
  }
}

Routine HexTiles::RotateToken(int index) {
  BeginMove();
  onRotate.InvokeEvents();
  tokensData[index].RotateSides();
  co_await TweenTurn(tokensData[index].token, kHexTurnDegrees, rotationTime).SetEase(Ease::Linear);
  OnRotationComplete();
}

void HexTiles::OnRotationComplete() {
  List<std::set<TokenPathColor>> before;
  for (TokenData& tile : tokensData) before.push_back(std::exchange(tile.reachedBy, {}));
  for (TokenData& tile : tokensData) {
    if (tile.type != TokensType::Start) continue;
    for (const TokenPathColor color : {Blue, Red, Yellow}) Spread(tile, color);
  }
  for (int i = 0; i < tokensData.Count(); ++i) {
    for (const TokenHighlight& entry : tokensData[i].highlights) {
      const bool lit = tokensData[i].reachedBy.contains(entry.color);
      // Unchanged highlights are left alone, so they must begin hidden: the first run does not
      // switch off one whose colour is absent.
      if (lit != before[i].contains(entry.color)) entry.highlight->SetActive(lit);
    }
  }
  EndMove(tokensData.All(Passes));
}

// A start that does not give the colour takes it from all that is joined to it, whatever an earlier start gave.
void HexTiles::Spread(TokenData& start, TokenPathColor color) {
  // A start gives colour through its right sides only; the same colour on another side does not
  // count.
  const bool flows = start.topRight == color || start.botRight == color;
  List<TokenData*> joined{&start};
  // The list grows while it is walked, so the loop goes by index. Within a tile, equal colours
  // count as connected wherever they sit: blue that comes in at the top leads on through blue at
  // the bottom.
  for (int i = 0; i < joined.Count(); ++i) {
    TokenData& tile = *joined[i];
    tile.reachedBy.erase(color);
    if (flows) tile.reachedBy.insert(color);
    for (TokenData* next : tile.neighbor) {
      if (tile.LinkTo(*next) == color && !joined.Contains(next)) joined.push_back(next);
    }
  }
}

}  // namespace locations
