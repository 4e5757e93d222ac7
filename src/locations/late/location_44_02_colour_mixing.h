#pragma once

#include "minigames/core/puzzle.h"

namespace platform {
class Animator;
class SpriteRenderer;
}  // namespace platform

namespace locations {

/// Three tubes, a bowl and a palette. Tubes pour into the bowl, two paints mix, and the bowl fills the palette's slot
/// of its colour, until all six are filled. A node's name tells its colour.
class Location_44_02_Colors_Minigame final : public Puzzle {
 public:
  enum class Colors { red, yellow, blue, orange, green, purple, none };

  static void Describe(Type<Location_44_02_Colors_Minigame>& type);
  static Colors MixTwoColors(Colors c1, Colors c2);
  void Pressed(Vec3 position, const Hit& hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;
  /// For the scene's animations: stops the tubes' animator `delay` seconds of real time later.
  void TurnOffAnimatorAfter(float delay);

 private:
  void Start() override { canPlay = true; }
  void PaintTubeClicked(Colors color, Ref<SpriteRenderer> toFade);
  Routine PourFromTube(Colors color, Ref<SpriteRenderer> toFade);
  void SetTargetsEnabled(bool on);
  Routine ShowInBowl(Colors color);
  void BowlClicked();
  Routine EmptyBowl(Colors color, bool spill);
  Routine TurnOffTubes(float delay);

  List<Ref<Node>> tubes;           // with animators
  List<Ref<Node>> bowlPaintsAnim;  // the paint on its way out of the bowl, with animators
  List<Ref<Node>> palettePaints;
  List<Ref<Node>> bowlPaintNoAnim;                          // the paint at rest in the bowl
  Ref<SpriteRenderer> blueToFade, redToFade, yellowToFade;  // what hides while a tube pours
  Ref<Node> blueTubeCol, redTubeCol, yellowTubeCol, bowlCollider;
  Ref<Animator> tubeAnimator;
  float tubeAnimDuration = 0, colorOnPaletteAnimDuration = 0, colorSpillAnimDuration = 0, pourDuration = 0;

  List<Colors> placed;
  Colors firstBowlColor = Colors::none, colorInBowl = Colors::none;
  int bowlColorCounter = 0;
  bool animating = false;
};

}  // namespace locations
