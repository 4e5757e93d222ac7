/*
 * Pours paints from tubes into a bowl, mixes up to two, and empties the bowl onto a palette until
 * six colours are there. A tube tap goes through PaintTubeClicked, which sets the bowl's colour
 * and starts the pour and the fade in the bowl together. A bowl tap goes through BowlClicked,
 * which books the colour, resets the bowl and leaves the animation to EmptyBowl. The flag
 * animating and the input block keep taps out while these routines run.
 */
#include "locations/late/location_44_02_colour_mixing.h"

#include "platform/animation/animator.h"
#include "platform/animation/tween.h"
#include "platform/graphics/sprite_renderer.h"

namespace locations {
namespace {

using Colors = Location_44_02_Colors_Minigame::Colors;
using enum Location_44_02_Colors_Minigame::Colors;

// Both counts rest on the order of the enum: the three tube colours come first, then the three
// mixtures, then none.
constexpr int kPrimaries = 3;
constexpr int kColors = 6;
constexpr Color kHidden{1, 1, 1, 0};

/// The first node that is named for that colour.
Ref<Node> Of(const List<Ref<Node>>& nodes, Colors color) {
  // A partial match is enough, so a node's name should hold the name of one colour only.
  const Ref<Node>* found = nodes.Find([&](const Ref<Node>& node) { return Contains(node->name, EnumName(color)); });
  return found ? *found : nullptr;
}

bool HasFirstColors(const List<Ref<Node>>& nodes, int count) {
  for (int i = 0; i < count; ++i) {
    if (!Of(nodes, static_cast<Colors>(i))) return false;
  }
  return true;
}

// The blue spill has an animator state that does not follow the pattern of the others.
std::string SpillState(Colors color) { return color == blue ? "blue_spill2" : EnumName(color) + "_spill"; }

}  // namespace

REGISTER(Location_44_02_Colors_Minigame) {
  type.Base<Puzzle>();
  FIELDS(tubes, bowlPaintsAnim, palettePaints, bowlPaintNoAnim, blueToFade, redToFade, yellowToFade, blueTubeCol,
         redTubeCol, yellowTubeCol, bowlCollider, tubeAnimator, tubeAnimDuration, colorOnPaletteAnimDuration,
         colorSpillAnimDuration, pourDuration);
  OPERATIONS(TurnOffAnimatorAfter);
  type.Require("there must be a red, a yellow and a blue tube",
               [](const auto& self) { return HasFirstColors(self.tubes, kPrimaries); });
  // The routines use what Of returns without a null check, so each colour must have its node from
  // the start.
  type.Require("the bowl and the palette need a paint of each of the six colours", [](const auto& self) {
    return HasFirstColors(self.bowlPaintsAnim, kColors) && HasFirstColors(self.bowlPaintNoAnim, kColors) &&
           HasFirstColors(self.palettePaints, kColors) && self.palettePaints.Count() == kColors;
  });
}

Colors Location_44_02_Colors_Minigame::MixTwoColors(Colors c1, Colors c2) {
  const auto are = [&](Colors a, Colors b) { return (c1 == a && c2 == b) || (c1 == b && c2 == a); };
  // Equal colours give themselves, which is how the first pour gets its own colour. The order of
  // two paints does not matter, and a pair that is not listed gives red.
  if (c1 == c2) return c1;
  return are(red, yellow) ? orange : are(red, blue) ? purple : are(yellow, blue) ? green : red;
}

void Location_44_02_Colors_Minigame::Pressed(Vec3 position, const Hit& hit) {
  Puzzle::Pressed(position, hit);
  if (animating) return;
  if (IsHit(hit, blueTubeCol)) PaintTubeClicked(blue, blueToFade);
  if (IsHit(hit, redTubeCol)) PaintTubeClicked(red, redToFade);
  if (IsHit(hit, yellowTubeCol)) PaintTubeClicked(yellow, yellowToFade);
  if (IsHit(hit, bowlCollider)) BowlClicked();
}

void Location_44_02_Colors_Minigame::MiniGameSkipped(const std::string& /*miniGameId*/) {
  for (const Ref<Node>& paint : palettePaints) paint->SetActive(true);
  canPlay = false;
  if (IsMiniGameActive()) FinishCurrentMiniGame();
}

void Location_44_02_Colors_Minigame::PaintTubeClicked(Colors color, Ref<SpriteRenderer> toFade) {
  // A full bowl takes no third paint, and the paint that is already in it is not poured twice.
  if (bowlColorCounter == 2 || color == firstBowlColor) return;
  // Red and then blue: the first tap makes the count 1 and mixes red with red, which is red; the
  // second makes it 2 and mixes blue with red, which is purple.
  if (bowlColorCounter++ == 0) {
    animating = true;
    firstBowlColor = color;
  }
  colorInBowl = MixTwoColors(color, firstBowlColor);
  StartStep(PourFromTube(color, toFade));
  StartStep(ShowInBowl(colorInBowl));
}

Routine Location_44_02_Colors_Minigame::PourFromTube(Colors color, Ref<SpriteRenderer> toFade) {
  BlockInput();
  SetTargetsEnabled(false);
  // Each fade takes a third of the pour. With a pour of 3 seconds, the sprite fades out in the
  // first second and starts to return after the third, just as input opens.
  StartStep(TweenFade(toFade, 0, pourDuration / 3));
  Of(tubes, color)->Get<Animator>()->Play(EnumName(color) + "_tube");
  co_await Seconds(pourDuration);
  SetTargetsEnabled(true);
  StartStep(TweenFade(toFade, 1, pourDuration / 3));
  UnblockInput();
}

void Location_44_02_Colors_Minigame::SetTargetsEnabled(bool on) {
  for (const Ref<Node>& target : {blueTubeCol, redTubeCol, yellowTubeCol, bowlCollider})
    target->Get<Collider>()->SetEnabled(on);
}

Routine Location_44_02_Colors_Minigame::ShowInBowl(Colors color) {
  // Both paints are looked up before the wait, as firstBowlColor can change later. On the first
  // pour they are the same node, which then must not be faded out.
  const Ref<Node> first = Of(bowlPaintNoAnim, firstBowlColor), shown = Of(bowlPaintNoAnim, color);
  for (const Ref<Node>& paint : bowlPaintNoAnim) {
    if (paint != first && paint != shown) paint->Get<SpriteRenderer>()->color = kHidden;
  }
  // Half the time passes before the paint appears and half goes into the fade: 2 seconds give a
  // wait of 1 and a fade of 1.
  const float half = tubeAnimDuration / 2;
  co_await Seconds(half);
  StartStep(TweenFade(shown->Get<SpriteRenderer>(), 1, half));
  if (first != shown) StartStep(TweenFade(first->Get<SpriteRenderer>(), 0, half));
  animating = false;
}

void Location_44_02_Colors_Minigame::BowlClicked() {
  if (bowlColorCounter == 0) return;
  // Must be asked before the colour is added below, or every colour would count as a spill.
  const bool spill = placed.Contains(colorInBowl);
  StartStep(EmptyBowl(colorInBowl, spill));
  if (!spill) placed.push_back(colorInBowl);
  for (const Ref<Node>& paint : bowlPaintNoAnim) paint->Get<SpriteRenderer>()->color = kHidden;
  // The routine above has its own copy of the colour, so the bowl can be reset while the animation
  // runs.
  firstBowlColor = colorInBowl = none;
  bowlColorCounter = 0;

  // Spills are never added, so placed holds no duplicates and a count of six means every colour.
  // The win does not wait for the last animation.
  if (placed.Count() < kColors) return;
  canPlay = false;
  ReportWin();
}

Routine Location_44_02_Colors_Minigame::EmptyBowl(Colors color, bool spill) {
  const Ref<Node> flowing = Of(bowlPaintsAnim, color);
  animating = true;
  BlockInput();
  bowlCollider->SetActive(false);
  flowing->SetActive(true);
  flowing->Get<Animator>()->Play(spill ? SpillState(color) : EnumName(color) + "_on_palette");
  co_await Seconds(spill ? colorSpillAnimDuration : colorOnPaletteAnimDuration);
  bowlCollider->SetActive(true);
  flowing->SetActive(false);
  // After a spill this changes nothing, as that colour already has its place on the palette.
  Of(palettePaints, color)->SetActive(true);
  animating = false;
  UnblockInput();
}

void Location_44_02_Colors_Minigame::TurnOffAnimatorAfter(float delay) { StartRoutine(TurnOffTubes(delay)); }

Routine Location_44_02_Colors_Minigame::TurnOffTubes(float delay) {
  co_await RealSeconds(delay);
  // No requirement covers this animator, so it may be unset.
  if (tubeAnimator) tubeAnimator->SetEnabled(false);
}

}  // namespace locations
