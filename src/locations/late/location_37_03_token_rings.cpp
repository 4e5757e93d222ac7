/*
 * Turns six pictures around a tapped button and judges whether each slot shows the kind it wants.
 * Start works out which slots surround each button and reads the kinds from the picture names. A
 * tap then goes through RotateGems, which reassigns the pictures, starts the glow and the slide,
 * and judges without waiting for them. The token list holds the state; after a turn or a skip,
 * MirrorAndJudge passes it to the anchor, which arranges pictures of its own to match.
 */
#include "locations/late/location_37_03_token_rings.h"

namespace locations {
namespace {

using TokenKind = Location_37_03_Tokens_Minigame::Kind;

constexpr int kNeighbors = 6;
constexpr float kRingMoveSeconds = 0.5f;
// An odd number of toggles leaves each light in the opposite of its first state: one that was off
// goes on, off, on, off, on.
constexpr int kFlashes = 5;
constexpr float kFlashSeconds = 0.25f;
// Longer than the flashes, which take 5 x 0.25 = 1.25 seconds, so the game ends after them.
constexpr float kSkipSeconds = 1.5f;

/// Of several words in one name, the last of these wins.
constexpr TokenKind kKindsByWord[] = {TokenKind::pepper, TokenKind::cheese, TokenKind::blue,
                                      TokenKind::leg,    TokenKind::fish,   TokenKind::none};

bool IsNamedAs(const Node& picture, TokenKind kind) {
  return Contains(picture.name, kind == TokenKind::none ? "empty" : EnumName(kind));
}

void Centre(Node& picture, Ref<Node> slot) {
  picture.SetParent(slot);
  picture.SetLocalPosition(Vec3(0));
}

}  // namespace

REGISTER(Location_37_03_Tokens_Minigame::Token) { FIELDS(slot, child, desiredType, childType); }

REGISTER(Location_37_03_Tokens_Minigame::RotatingButton) { FIELDS(rotatingButton, buttonGlow, childrenGlow); }

REGISTER(Location_37_03_Tokens_Minigame) {
  type.Base<Puzzle>();
  FIELDS(rotatingButtons, tokens, glowCheese, glowFish, glowPepper, glowLeg, order, distanceFromParent, onClick);
  OPERATIONS(ResetNeighbors);
  type.Require("order must rearrange 0 to 5",
               [](const auto& self) { return std::ranges::is_permutation(self.order, List<int>{0, 1, 2, 3, 4, 5}); });
  type.Require("every button needs exactly six neighbours", [](const auto& self) {
    return self.rotatingButtons.All(
        [&](const RotatingButton& button) { return self.NeighborsOf(button).Count() == kNeighbors; });
  });
}

REGISTER(Location_37_03_Tokens_Va) { FIELDS(slots); }

void Location_37_03_Tokens_Minigame::Start() {
  for (RotatingButton& button : rotatingButtons) button.childrenToken = NeighborsOf(button);
  CalculateTokenType();
}

// Compares local positions, so buttons and slots must share one local space. The indexes come out
// in the order of the token list, not around the circle, and the entries of order count on that.
List<int> Location_37_03_Tokens_Minigame::NeighborsOf(const RotatingButton& button) const {
  List<int> near;
  for (int i = 0; i < tokens.Count(); ++i) {
    if (Distance(button.rotatingButton->LocalPosition(), tokens[i].slot->LocalPosition()) < distanceFromParent)
      near.push_back(i);
  }
  return near;
}

void Location_37_03_Tokens_Minigame::ResetNeighbors() {
  for (RotatingButton& button : rotatingButtons) button.childrenToken.clear();
}

// A picture whose name holds none of the words leaves childType as it was.
void Location_37_03_Tokens_Minigame::CalculateTokenType() {
  for (Token& token : tokens) {
    for (const TokenKind kind : kKindsByWord) {
      if (IsNamedAs(*token.child, kind)) token.childType = kind;
    }
  }
}

void Location_37_03_Tokens_Minigame::Pressed(Vec3 position, const Hit& hit) {
  Puzzle::Pressed(position, hit);
  const int index = IndexOfHit(rotatingButtons, hit, &RotatingButton::rotatingButton);
  if (animating || index < 0) return;
  onClick.InvokeEvents();
  RotateGems(index);
}

void Location_37_03_Tokens_Minigame::RotateGems(int index) {
  StartStep(Glow(index));
  const List<int>& ring = rotatingButtons[index].childrenToken;
  // The copy keeps the old pictures readable while tokens is overwritten. With the default order
  // and a ring of 4, 5, 9, 10, 14, 15, the picture of token 4 goes to token 5, that of 5 to 10,
  // and that of 9 to 4.
  const List<Token> before = tokens;
  for (int i = 0; i < ring.Count(); ++i) {
    Token& receiver = tokens[ring[order[i]]];
    receiver.child = before[ring[i]].child;
    receiver.child->SetParent(receiver.slot);
  }
  StartStep(LerpToNewParents(index));
  CalculateTokenType();
  if (!MirrorAndJudge()) return;
  StartStep(FlashLights());
  ReportWin();
}

// Holds animating for the same half second as the slide, so Pressed turns away taps while pictures
// are moving.
Routine Location_37_03_Tokens_Minigame::Glow(int index) {
  const auto show = [&](bool on) {
    animating = on;
    rotatingButtons[index].buttonGlow->SetActive(on);
    rotatingButtons[index].childrenGlow->SetActive(on);
  };
  show(true);
  co_await Seconds(kRingMoveSeconds);
  show(false);
}

Routine Location_37_03_Tokens_Minigame::LerpToNewParents(int index) {
  co_await Over(kRingMoveSeconds, [&](float t) {
    for (const int neighbor : rotatingButtons[index].childrenToken) {
      Node& picture = *tokens[neighbor].child;
      picture.SetLocalPosition(Lerp(picture.LocalPosition(), Vec3(0), t));
    }
  });
}

bool Location_37_03_Tokens_Minigame::MirrorAndJudge() {
  if (const auto anchor = Location_37_03_Tokens_Va::instance) anchor->UpdateVisualAnchor(tokens);
  return tokens.All([](const Token& token) { return token.childType == token.desiredType; });
}

Routine Location_37_03_Tokens_Minigame::FlashLights() {
  for (int flash = 0; flash < kFlashes; ++flash) {
    for (const Ref<Node>& light : {glowCheese, glowFish, glowLeg, glowPepper}) light->SetActive(!light->IsActiveSelf());
    co_await Seconds(kFlashSeconds);
  }
}

void Location_37_03_Tokens_Minigame::MiniGameSkipped(const std::string& /*miniGameId*/) {
  SkipMinigame();
  StepAfter(kSkipSeconds, [] {
    if (IsMiniGameActive()) FinishCurrentMiniGame();
    UnblockInput();
  });
}

void Location_37_03_Tokens_Minigame::SkipMinigame() {
  BlockInput();
  // The copy keeps the old kinds, which the loop overwrites in tokens. A picture leaves the copy
  // once it is placed, so two slots that want the same kind get two different pictures.
  List<Token> unused = tokens;
  for (Token& token : tokens) {
    token.childType = token.desiredType;
    const int match = unused.FindIndex([&](const Token& other) { return other.childType == token.desiredType; });
    if (match < 0) continue;
    token.child = unused[match].child;
    unused.RemoveAt(match);
    Centre(*token.child, token.slot);
  }
  if (MirrorAndJudge()) StartStep(FlashLights());
}

void Location_37_03_Tokens_Va::Start() {
  for (const Ref<Node>& slot : slots) tokens.push_back(slot->Child(0));
}

// Matches pictures by kind, not by identity. The list passed in needs an entry for each slot.
void Location_37_03_Tokens_Va::UpdateVisualAnchor(const List<Location_37_03_Tokens_Minigame::Token>& shown) {
  List<Ref<Node>> loose = tokens;
  for (int i = 0; i < slots.Count(); ++i) {
    const int match =
        loose.FindIndex([&](const Ref<Node>& picture) { return IsNamedAs(*picture, shown[i].childType); });
    if (match < 0) continue;
    Centre(*loose[match], slots[i]);
    loose.RemoveAt(match);
  }
}

}  // namespace locations
