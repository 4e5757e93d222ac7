#pragma once

#include "minigames/core/puzzle.h"
#include "toolkit/paths/bezier_animation.h"

namespace minigames {

/// Slots joined by paths. A tapped token travels into the first of its neighbours that is free, until every slot holds
/// the token meant for it.
class KxTokenSwap final : public Puzzle {
 public:
  struct TokenNeighbour {
    static void Describe(Type<TokenNeighbour>& type);
    Ref<Node> neighbour;
    Ref<BezierCurveTransformAnimation> pathToNeighbour;
  };

  struct TokenSlot {
    static void Describe(Type<TokenSlot>& type);
    Ref<Node> slot;
    Ref<Node> startingToken, finalToken;  // none for a slot that starts, or must end, empty
    List<TokenNeighbour> neighbours;
    Ref<Node> currentlyHolds;
  };

  static void Describe(Type<KxTokenSwap>& type);
  void Pressed(Vec3 position, const Hit& hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;
  void FinishMinigame(bool includeEvents);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void ClickToken(TokenSlot& from);
  void MoveToken(TokenSlot& from, TokenSlot& to, BezierCurveTransformAnimation& path);
  void LateColliderStateChange(Ref<Node> slot, bool state);
  void PathEnded();
  int SlotIndex(Ref<Node> slot) const;
  List<TokenNeighbour> AllLinks() const;

  List<TokenSlot> tokens;
  float inputBlockDuration = 0;  // of a move; -1 for as long as its path runs
  KxEventSystem finishEvent;
};

}  // namespace minigames
