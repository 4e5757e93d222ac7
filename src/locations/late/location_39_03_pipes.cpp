/*
 * Flips a pipe for each tap and judges anew the tokens that it touches, until every token is lit.
 * Start clears all lights and then works out from the layout which pipes touch each token;
 * PipeClicked depends on those lists. A skip resets the board and plays the solution through the
 * same PipeClicked, with a flag that holds back the win, and then ends the game itself. Pipe and
 * token states are also handed to the anchor, if there is one.
 */
#include "locations/late/location_39_03_pipes.h"

#include "platform/graphics/sprite_renderer.h"

namespace locations {
namespace {

/// A pipe touches a token this near in the world, with the view at the scale of a closed one.
constexpr float kTouchDistance = 0.025f;
constexpr float kClosedViewScale = 0.01f;

// Keeps the flag and the picture in step. An unlit node stays active and is merely transparent.
void Light(Ref<Node> node, bool& state, bool on) {
  state = on;
  node->Get<SpriteRenderer>()->color = Color::White().WithAlpha(on ? 1 : 0);
}

}  // namespace

REGISTER(Location_39_03_Tokens_Minigame::Pipe) {
  FIELDS(pipe);
  type.Shorthand("pipe");
}

REGISTER(Location_39_03_Tokens_Minigame::Token) { FIELDS(token, wantedConnections); }

REGISTER(Location_39_03_Tokens_Minigame) {
  type.Base<Puzzle>();
  FIELDS(pipes, tokens, pipesToTurnOn, onClick);
  OPERATIONS(PipeClicked, ResetValues, SetFinalValues, SkipMinigame);
  type.Require("pipesToTurnOn must name pipes",
               [](const auto& self) { return AllIndexInto(self.pipesToTurnOn, self.pipes); });
}

REGISTER(Location_39_03_Tokens_Va) { FIELDS(pipes, tokens); }

void Location_39_03_Tokens_Minigame::Start() {
  ResetValues();
  // Measured in the puzzle's own space, without depth, so the result does not hang on where or how
  // large the view is when Start runs.
  const auto place = [&](Ref<Node> part) { return Vec2(node().ToLocal(part->Position())) * kClosedViewScale; };
  for (Token& token : tokens) {
    for (int i = 0; i < pipes.Count(); ++i) {
      const float distance = Distance(place(token.token), place(pipes[i].pipe));
      // Two parts 2 local units apart give 0.02 and touch; 3 units give 0.03 and do not. A
      // distance of exactly 0 is not counted.
      if (distance > 0 && distance < kTouchDistance) token.neighbors.push_back(i);
    }
  }
}

void Location_39_03_Tokens_Minigame::Pressed(Vec3 position, const Hit& hit) {
  Puzzle::Pressed(position, hit);
  if (const int index = IndexOfHit(pipes, hit, &Pipe::pipe); canPlay && index >= 0) PipeClicked(index);
}

void Location_39_03_Tokens_Minigame::MiniGameSkipped(const std::string& /*miniGameId*/) {
  // Without the flag, the replay would report a win as soon as all tokens are lit, on top of the
  // finish below.
  skipping = true;
  SkipMinigame();
  skipping = false;
  if (IsMiniGameActive()) FinishCurrentMiniGame();
}

void Location_39_03_Tokens_Minigame::PipeClicked(int index) {
  onClick.InvokeEvents();
  Light(pipes[index].pipe, pipes[index].state, !pipes[index].state);

  // Both ends are judged before the win, or a pipe that lights one and puts out the other would count.
  bool touchesAny = false;
  for (Token& token : tokens) {
    if (!token.neighbors.Contains(index)) continue;
    SingleTokenCheck(token);
    touchesAny = true;
  }
  if (!touchesAny) return;
  if (const auto anchor = Location_39_03_Tokens_Va::instance) anchor->UpdateVisualAnchor(pipes, tokens);
  if (!skipping && tokens.All(&Token::state)) ReportWin();
}

void Location_39_03_Tokens_Minigame::SingleTokenCheck(Token& token) {
  // The match is exact: a token that wants 2 is lit at 2 and goes dark again at 3.
  const int connections = token.neighbors.CountIf([&](int pipe) { return pipes[pipe].state; });
  Light(token.token, token.state, connections == token.wantedConnections);
}

void Location_39_03_Tokens_Minigame::ResetValues() {
  for (Pipe& pipe : pipes) Light(pipe.pipe, pipe.state, false);
  for (Token& token : tokens) Light(token.token, token.state, false);
}

void Location_39_03_Tokens_Minigame::SetFinalValues() {
  // PipeClicked toggles, so this gives the solution only from an all-off board, and an index
  // listed twice would end up off.
  for (const int index : pipesToTurnOn) PipeClicked(index);
}

void Location_39_03_Tokens_Minigame::SkipMinigame() {
  ResetValues();
  SetFinalValues();
}

void Location_39_03_Tokens_Va::UpdateVisualAnchor(const List<Location_39_03_Tokens_Minigame::Pipe>& shownPipes,
                                                  const List<Location_39_03_Tokens_Minigame::Token>& shownTokens) {
  // Matched by index: the anchor's lists must follow the puzzle's order and be no longer than its
  // lists.
  for (int i = 0; i < pipes.Count(); ++i) pipes[i]->SetActive(shownPipes[i].state);
  for (int i = 0; i < tokens.Count(); ++i) tokens[i]->SetActive(shownTokens[i].state);
}

}  // namespace locations
