#pragma once

#include "minigames/core/puzzle.h"

namespace locations {

/// Four arrows steer a marker along the links of a grid, to light every token. Taking a link twice starts it all over.
class Location_46_03_Navigator_Minigame final : public Puzzle {
 public:
  struct Token {
    static void Describe(Type<Token>& type);
    Ref<Node> token_on, token_off, waypoint;
  };
  struct Waypoint {
    static void Describe(Type<Waypoint>& type);
    Ref<Node> gameObject;
    List<Ref<Node>> neighbors;
    std::array<bool, 4> used{};  // left, up, right, down
  };

  static void Describe(Type<Location_46_03_Navigator_Minigame>& type);
  void Pressed(Vec3 position, const Hit& hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;
  void ResetMinigame();

 private:
  Waypoint& CurrentWaypoint();
  void TryDirection(int direction, Ref<Node> arrow);
  Routine LerpNavigator(Vec3 destination);
  Routine ArrowGlow(Ref<Node> arrow);
  void InstantiateTrailGlow(Vec3 start, Vec3 destination);
  void UpdateNumbers();

  List<Waypoint> waypoints;
  Ref<Node> navigator, arrowLeft, arrowUp, arrowRight, arrowDown;
  List<Token> tokens;
  List<Ref<Node>> glows;    // shown once five tokens are lit
  List<Ref<Node>> numbers;  // entry n is shown while n are
  Ref<Node> path_glow_template;
  float lerpTime = 0;
  Color solid = Color::White(), transparent = Color::White().WithAlpha(0);
  KxEventSystem onClick;

  List<Ref<Node>> pathGlow;
  bool animating = false;
};

}  // namespace locations
