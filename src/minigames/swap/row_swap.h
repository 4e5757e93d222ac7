// Balls or threads in a row of slots: one is dragged onto another, and the two exchange slots.
#pragma once

#include "minigames/core/puzzle.h"

namespace minigames {

/// What the two kinds below share. A dragged ball is at z = 0, so the slots must lie nearer than that for a release to
/// find the ball underneath.
class RowSwap : public Puzzle {
 public:
  struct SwapElements {
    static void Describe(Type<SwapElements>& type);
    Ref<Node> ball;  // data may call it `thread`
    Ref<Node> currentSlot, correctSlot;
  };

  static void Describe(Type<RowSwap>& type);
  void Pressed(Vec3 position, const Hit& hit) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, const Hit& hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

 protected:
  struct Manner {
    bool announcesEveryHold;  // `startHolding` fires in each frame of a drag, and not at the press
    int droppedOrder, displacedOrder;
    bool skipBlocksInput;
  };
  explicit RowSwap(Manner manner) : manner(manner) {}

 private:
  void ExchangeHeldWith(int index);
  Routine MoveBallCo(int index, Ref<Node> from, Ref<Node> to);
  void Wincheck();
  Routine SkipMove();
  void SetOrder(int index, int order);
  bool SlotsMatchUp() const;

  const Manner manner;
  List<SwapElements> elements;
  KxEventSystem startHolding, switchEvent;

  int holdingBallIndex = 0;  // outlasts the release
  bool canHolding = false;
  float timeFowWinCheckWait = 0;  // as long as the last glide
};

class KxSwap final : public RowSwap {
 public:
  static void Describe(Type<KxSwap>& type);
  KxSwap();
};

class KxSpawThreads final : public RowSwap {
 public:
  static void Describe(Type<KxSpawThreads>& type);
  KxSpawThreads();
};

/// The anchor of both kinds. It follows late, but in the order of play.
class KxSwapVA final : public Anchor<KxSwapVA> {
 public:
  struct SwapElements {
    static void Describe(Type<SwapElements>& type);
    Ref<Node> ball, correctPosition;
  };

  static void Describe(Type<KxSwapVA>& type);
  /// Exchanges two balls after `time` seconds.
  void MoveBalls(int first, int second, float time);
  /// Shows the solution, a little later.
  void SkipMg();

 private:
  Routine WaitForMove(int first, int second, float time, RoutineHandle earlier);
  Routine WaitForSkip(RoutineHandle earlier);

  List<SwapElements> elements;  // in the puzzle's order
  RoutineHandle lastChange;
};

}  // namespace minigames
