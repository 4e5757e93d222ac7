#pragma once

#include "minigames/core/puzzle.h"

namespace minigames {

class CounterController;

/// The base of something that a `CounterController` counts the hits of. It decides for itself what a hit is.
class CounterObject : public Piece {
 public:
  virtual void OnPressed(Vec3 /*position*/) {}
  virtual void OnHolding(Vec3 /*position*/) {}
  virtual void OnRelese(Vec3 /*position*/, bool /*isClick*/) {}
  virtual void Reset() {}
  virtual void Finish() {}

  /// Reports a hit; true when it was expected.
  bool TryIncriseCounter();

  Ref<CounterController> counterController;

 protected:
  CounterObject() = default;
};

/// The counter objects below its parent must each be hit so many times, perhaps in order. It ignores skips.
class CounterController final : public Puzzle {
 public:
  struct SingleStep {
    static void Describe(Type<SingleStep>& type);
    Ref<Node> target;
    int repeat = 1;
  };

  static void Describe(Type<CounterController>& type);
  void Pressed(Vec3 position, const Hit& hit) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, const Hit& hit) override;

  /// Judges one hit; true when it was expected.
  bool IncriseCounter(Ref<Node> obj);

 private:
  void Start() override;
  void SetupFinalList();
  void Correct();
  void Mistake();

  List<SingleStep> allSteps;
  bool followOrder = false;
  bool resetCounterOnMistake = false;
  bool checkCorrectionAtTheEnd = false;  // wrong hits count only once they are as many as the hits still expected
  bool enableInteraction = false;

  List<Ref<Node>> finalObjects;  // the hits still expected
  List<Ref<CounterObject>> allCounterObjects;
  Ref<CounterObject> pressed;
  int mistakes = 0;
};

}  // namespace minigames
