#pragma once

#include "minigames/rotation/stepped_circle.h"

namespace minigames {

/// The likeness of a set of circles: element i mirrors circle i.
template <class Self>
class CirclesAnchor : public Anchor<Self> {
 public:
  static void Describe(Type<Self>& type) {
    FIELDS(elements);
    OPERATIONS(RotateElement, RotateElement2);
  }
  /// Turns the element of the room's anchor, if there is one.
  static void Mirror(int index, float angle) {
    if (const auto anchor = Anchor<Self>::instance) anchor->RotateElement2(index, angle);
  }

  void RotateElement(int index, float from, float increse) { RotateElement2(index, from + increse); }
  void RotateElement2(int index, float angle) { elements[index]->SetAngle(angle); }

  List<Ref<Node>> elements;
};

struct KxCircleTapRotation_Va final : CirclesAnchor<KxCircleTapRotation_Va> {
  static void Describe(Type<KxCircleTapRotation_Va>& type);
};
struct Kx_TapRotation_DoubleCircle_VA final : CirclesAnchor<Kx_TapRotation_DoubleCircle_VA> {
  static void Describe(Type<Kx_TapRotation_DoubleCircle_VA>& type);
};
struct Kx_Tap_Rotate_Buttons_Va final : CirclesAnchor<Kx_Tap_Rotate_Buttons_Va> {
  static void Describe(Type<Kx_Tap_Rotate_Buttons_Va>& type);
};

/// Circles that turn a step when tapped, and turn their neighbours with them, until each stands at its angle.
/// The kinds below differ in their skip and their anchor.
class TapRotation : public Puzzle {
 public:
  struct Neighbour {
    static void Describe(Type<Neighbour>& type);
    float neighbourRotation = 0;
    Ref<Node> neighbour;
  };
  struct CircleAngle : SteppedCircle {
    static void Describe(Type<CircleAngle>& type);
    List<Neighbour> neighbour;
  };

  static void Describe(Type<TapRotation>& type);
  void Pressed(Vec3 position, const Hit& hit) override;
  void MiniGameSkipped(const std::string& /*miniGameId*/) override { StartStep(Skip()); }

  /// The caller has blocked input, which comes back when the turn ends or is refused.
  void RotateCircle(Ref<Node> circleToRotate);
  void FinishMinigame(bool includeEvents);

 protected:
  using MirrorAngle = void (*)(int index, float angle);
  explicit TapRotation(MirrorAngle mirror) : mirror(mirror) { canPlay = true; }

  virtual Routine Skip() = 0;
  static Routine ShowSolution(const CircleAngle& entry, float seconds);
  Routine CallSkip();
  bool HasOneAnswerEach() const;

  List<CircleAngle> circle;

 private:
  void Start() override;
  int IndexOf(Ref<Node> node) const;
  Routine TurnCircle(int index, float step);
  Routine WinCheck();

  MirrorAngle mirror;
  bool isUsingSelfController = false;  // otherwise only `RotateCircle` turns them
  KxEventSystem onCompleted, onClick, onRotate;
  bool canRotate = true;
  int runningTurns = 0;
};

/// Its skip turns the circles home slowly, one by one.
class KxCircleTapRotationWN final : public TapRotation {
 public:
  static void Describe(Type<KxCircleTapRotationWN>& type);
  KxCircleTapRotationWN() : TapRotation(KxCircleTapRotation_Va::Mirror) {}

 private:
  Routine Skip() override;
};

/// Its skip turns nothing and fires nothing.
class Kx_TapRotation_DoubleCircle final : public TapRotation {
 public:
  static void Describe(Type<Kx_TapRotation_DoubleCircle>& type);
  Kx_TapRotation_DoubleCircle() : TapRotation(Kx_TapRotation_DoubleCircle_VA::Mirror) {}

 private:
  Routine Skip() override;
};

/// Its circles may have a second correct angle, and its skip is quick.
class Kx_Tap_Rotate_Buttons final : public TapRotation {
 public:
  static void Describe(Type<Kx_Tap_Rotate_Buttons>& type);
  Kx_Tap_Rotate_Buttons() : TapRotation(Kx_Tap_Rotate_Buttons_Va::Mirror) {}

 private:
  Routine Skip() override;
};

}  // namespace minigames
