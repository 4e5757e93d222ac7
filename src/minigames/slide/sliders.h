#pragma once

#include "minigames/core/puzzle.h"

namespace minigames {

/// The heights of a slider puzzle's tokens, shown in the room at a scale of its own.
class SlidersAnchor : public Component {
 public:
  struct DragElements {
    static void Describe(Type<DragElements>& type);
    Ref<Node> token;
  };

  static void Describe(Type<SlidersAnchor>& type);
  /// `differenceYPos` is how many times larger the puzzle is.
  void SetPositon(int mainIndex, float yPos, float differenceYPos);

  Ref<Node> topPosition;

 private:
  List<DragElements> elements;  // in the puzzle's order
};

/// Tokens on upright tracks, some of which pull others along. All must be left at their correct heights.
class Sliders : public Puzzle {
 public:
  struct Dependents {
    static void Describe(Type<Dependents>& type);
    Ref<Node> dependetnToken;
    float speed = 0;  // times the held token's move
  };
  struct DragElements {
    static void Describe(Type<DragElements>& type);
    Ref<Node> token;
    float correctYPosition = 0;
    List<Dependents> dependentTokens;
  };

  static void Describe(Type<Sliders>& type);
  void Pressed(Vec3 position, const Hit& hit) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, const Hit& hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

 protected:
  virtual Ref<SlidersAnchor> LiveAnchor() const { return {}; }

  KxEventSystem onGrab, onLetGo;

 private:
  /// To a world height within the limits, in the anchor too.
  void Raise(Node& token, float height);
  Routine SkipMove();

  float allowedDiff = 0;
  List<DragElements> elements;
  Ref<Node> topLimit, lowerLimit;
  bool canHolding = false;
  int holdingBallIndex = 0;
};

class KxSlideVA final : public SlidersAnchor {
 public:
  static void Describe(Type<KxSlideVA>& type);
  static inline Ref<SlidersAnchor> instance;

 private:
  void Start() override { instance = this; }
};

class KxSlide final : public Sliders {
 public:
  static void Describe(Type<KxSlide>& type);

 private:
  Ref<SlidersAnchor> LiveAnchor() const override { return KxSlideVA::instance; }
};

}  // namespace minigames
