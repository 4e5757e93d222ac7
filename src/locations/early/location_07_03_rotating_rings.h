#pragma once

#include "locations/early/pieces.h"

namespace locations {

/// One ring of the puzzle or of its anchor.
struct RingElement {
  static void Describe(Type<RingElement>& type);
  bool StandsRight() const;

  Ref<Node> element;
  List<float> angleTruePositions;  // local angles
  List<Ref<Node>> neighbour;       // these turn with it
  Ref<Node> glow, redGlow;
};

/// Rings that turn a quarter at a tap, each with its neighbours, until all stand at a correct angle.
class KX_mg_Controller_Location_07_03 final : public Puzzle {
 public:
  static void Describe(Type<KX_mg_Controller_Location_07_03>& type);
  void Pressed(Vec3 position, const Hit& hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

  static inline Ref<KX_mg_Controller_Location_07_03> instance;
  List<RingElement> elements;
  /// Set when a turn has fully ended; it lets one waiting win check run.
  bool canCheckWin = false;

 private:
  void Awake() override;
  Routine LateWinCheck();

  KxEventSystem onFinish, onSkip;
};

/// Turns and checks the ring that it sits on.
class KX_mg_Location_07_03 final : public Piece {
 public:
  static void Describe(Type<KX_mg_Location_07_03>& type);
  void Pressed();
  /// Brings `trueAngle`, the glows and the anchor up to date.
  void AngleCheck();
  void SkipElement(const RingElement& ring);

  bool trueAngle = false;

 private:
  Routine RotateElements();
  Routine RotateSkip(float angle);

  float rotateDuration = 0;
};

class KX_mg_va_location_07_03 final : public Anchor<KX_mg_va_location_07_03> {
 public:
  static void Describe(Type<KX_mg_va_location_07_03>& type);
  void Rotate(int elementIndex, float angle, bool greednGlow, bool redGlow);

 private:
  List<RingElement> elements;
};

}  // namespace locations
