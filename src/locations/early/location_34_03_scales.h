#pragma once

#include "locations/early/pieces.h"
#include "platform/graphics/sprite_renderer.h"

namespace locations {

/// Each value has two of these, one for each pan. The value lies where its weight is shown.
class Location_34_03_Weight final : public Listening<Piece> {
 public:
  enum class Side { LEFT, RIGHT };
  static void Describe(Type<Location_34_03_Weight>& type);
  void Pick();
  /// If it is the one meant, shows itself at `startPosition` and flies to its resting place.
  void Place(int valuePlaced, Side sidePlaced, Vec3 startPosition, float duration);
  /// Hides at its resting place.
  void ReturnToPosition();
  bool IsFlying() const { return flights > 0; }

  /// Gives value and side, and true for a pick or false for a landing.
  static inline Static<Event<int, Side, bool>> OnWeightMoved;
  /// The first follows every `OnWeightMoved`; the second only a landing.
  static inline Static<Event<>> OnWeightChange, OnWeightMove;
  int value = 0;
  Side side = Side::LEFT;
  Ref<SpriteRenderer> renderer;

 private:
  void Subscribe() override;
  Routine Fly(Vec3 startPosition, float duration);
  void Show(bool shown);

  Ref<BoxCollider> weightCollider;
  Ref<Node> originalPosition;
  int originalOrderInLayer = 0;
  int flights = 0;
};

/// The area over a pan where a weight can be dropped.
class Location_34_03_WeightDrop final : public Component {
 public:
  static void Describe(Type<Location_34_03_WeightDrop>& type);
  Location_34_03_Weight::Side side = Location_34_03_Weight::Side::LEFT;
};

/// A pan that keeps its distance from one end of a beam, and never turns.
class HangingPan {
 public:
  HangingPan() = default;
  HangingPan(Ref<Node> pan, Ref<Node> beamEnd)
      : pan(pan), beamEnd(beamEnd), offset(EndPlace() - pan->LocalPosition()) {}
  void Follow() const { pan->SetLocalPosition(EndPlace() - offset); }

 private:
  Vec3 EndPlace() const { return pan->Parent()->ToLocal(beamEnd->Position()); }

  Ref<Node> pan, beamEnd;
  Vec3 offset{0};
};

/// Weights to be dragged from pan to pan until the beam is level.
class Location_34_03_Scales final : public Listening<Puzzle> {
 public:
  using Side = Location_34_03_Weight::Side;

  static void Describe(Type<Location_34_03_Scales>& type);
  void Pressed(Vec3 position, const Hit& hit) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, const Hit& hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

  /// Brings in the weights 1 and 4, and opens the puzzle.
  void PlaceWeights();
  void AdjustWeight(int amount, Side side, bool decrease);
  void CalculateWeight();
  void RotateScales(int degrees);
  void CheckForWin();

  /// Takes the arguments of `Location_34_03_Weight::Place`.
  static inline Static<Event<int, Side, Vec3, float>> OnPlaceWeight;
  static inline Static<Event<int>> OnRotateScalesToDegree;

 private:
  void OnEnable() override;
  void Subscribe() override;
  bool AllWeightsRest() const { return !draggedObject && !weights.Any(&Location_34_03_Weight::IsFlying); }
  void SetDragged(Ref<Location_34_03_Weight> weight);

  Ref<Node> scales, scalesLeft, scalesRight, leftTray, rightTray;
  Ref<BoxCollider> leftScaleCollider, rightScaleCollider;
  List<Ref<Location_34_03_Weight>> weights;
  Ref<Node> weight_01_startPos, weight_04_startPos;
  Ref<Location_34_03_Weight> draggedObject;
  Vec2 dragOffset{0};
  int leftSideWeight = 0, rightSideWeight = 0;
  List<HangingPan> pans;
  KxEventSystem onStartDragging, onFinishDragging;
};

class Location_34_03_WeightVA final : public Component {
 public:
  static void Describe(Type<Location_34_03_WeightVA>& type);
  int weight = 0;
  Location_34_03_Weight::Side side = Location_34_03_Weight::Side::LEFT;
  Ref<SpriteRenderer> renderer;
};

/// The scales in the room. Its `lever` is level at -17 degrees.
class Location_34_03_ScalesVA final : public Listening<Component> {
 public:
  static void Describe(Type<Location_34_03_ScalesVA>& type);
  void WeightPlace(int weight, Location_34_03_Weight::Side side, bool picked);
  void RotateLever(int degrees);

 private:
  void OnEnable() override;
  void Subscribe() override;

  Ref<Node> lever, leftPlate, rightPlate, leftScale, rightScale;
  List<Ref<Location_34_03_WeightVA>> weightsVA;
  List<HangingPan> pans;
};

}  // namespace locations
