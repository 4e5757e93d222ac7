#pragma once

#include "minigames/core/puzzle.h"

namespace minigames {

/// Tokens in linked slots. A tap slides a slot's token into the first free neighbour, until each slot holds its own.
class SlidingTokens : public Puzzle {
 public:
  struct Neighbor {
    static void Describe(Type<Neighbor>& type);
    Ref<Node> neighborSlot;
  };
  /// Its children are its token and, before that, perhaps an inactive marker.
  struct Slot {
    static void Describe(Type<Slot>& type);
    Ref<Node> slot;
    Ref<Node> correctToken;  // matched by name; none for a slot that must end empty
    bool finalSlot = false;  // for the kinds that judge only some slots
    List<Neighbor> neighbor;
    KxEventSystem onTokenCorrectEnter, onTokenExit;
    List<Ref<Node>> startingTokens;
    Vec3 localPos{0};  // where a token that leaves this slot comes to rest in the next
  };

  static void Describe(Type<SlidingTokens>& type);
  void Pressed(Vec3 position, const Hit& hit) override;

  void InitStart();
  void OnTokenClick(int index);
  void FinishMinigame(bool includeEvents);

 protected:
  virtual bool IsJudged(const Slot& /*slot*/) const { return true; }
  virtual void TokenArrived(Ref<Node> /*token*/, int /*slotIndex*/) {}

  List<Slot> slots;
  KxEventSystem onTap;
  bool canSwitch = true, canClick = true, finishMinigame = false;

 private:
  void OnEnable() override;
  void Start() override;
  void LateCheck(const Hit& hit);
  Routine GoToNewPos(Ref<Node> token, Vec3 localPosition);
  void WinCheck();

  bool canStart = true, started = false;
  float speed = 0;
  KxEventSystem onFinish, onSlide;
};

/// Sliding tokens where every slot counts, with a reset.
class SwapBallsMg final : public SlidingTokens {
 public:
  static void Describe(Type<SwapBallsMg>& type);
  void MiniGameSkipped(const std::string& miniGameId) override;
  void ResetTokens();

 private:
  void Update() override;

  KxEventSystem onReset;
};

}  // namespace minigames
