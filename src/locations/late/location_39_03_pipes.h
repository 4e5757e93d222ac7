#pragma once

#include "minigames/core/puzzle.h"

namespace locations {

/// Pipes between tokens. A tap switches a pipe, and a token lights up when as many of its pipes are on as it wants.
class Location_39_03_Tokens_Minigame final : public Puzzle {
 public:
  struct Pipe {
    static void Describe(Type<Pipe>& type);
    Ref<Node> pipe;
    bool state = false;
  };
  struct Token {
    static void Describe(Type<Token>& type);
    Ref<Node> token;
    int wantedConnections = 0;
    bool state = false;
    List<int> neighbors;  // the pipes that touch it, found from where they lie
  };

  static void Describe(Type<Location_39_03_Tokens_Minigame>& type);
  void Pressed(Vec3 position, const Hit& hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

  void PipeClicked(int index);
  /// Everything off. The anchor is not told.
  void ResetValues();
  void SetFinalValues();
  void SkipMinigame();

 private:
  void Start() override;
  void SingleTokenCheck(Token& token);

  List<Pipe> pipes;
  List<Token> tokens;
  List<int> pipesToTurnOn{0, 1, 2, 4, 6, 7, 8, 9, 11, 16, 17, 18, 20, 21, 22, 23};  // the solution
  KxEventSystem onClick;
  bool skipping = false;
};

class Location_39_03_Tokens_Va final : public Anchor<Location_39_03_Tokens_Va> {
 public:
  static void Describe(Type<Location_39_03_Tokens_Va>& type);
  void UpdateVisualAnchor(const List<Location_39_03_Tokens_Minigame::Pipe>& shownPipes,
                          const List<Location_39_03_Tokens_Minigame::Token>& shownTokens);

 private:
  List<Ref<Node>> pipes, tokens;
};

}  // namespace locations
