/*
 * Builds the colour mixing board from generated JSON and checks that the animator of its tubes is
 * switched off after a delay. The constructor puts the board together, and the test then calls the
 * minigame directly and lets time run.
 */
#include "locations/late/location_44_02_colour_mixing.h"
#include "platform/animation/animator.h"
#include "room/touch_test.h"

namespace locations {
namespace {

class ColourMixingTest : public room::TouchTest {
 protected:
  ColourMixingTest() {
    // The scene asks for a tube of each primary and a paint of each of the six colours in the bowl and the palette.
    std::string children = R"({"name": "Tubes", "Animator": {}})";
    List<std::string> tubes, flowing, still, palette;
    // The three primaries must come first, because the tube count below picks them by position.
    // Each colour gets three paints, 18 in all.
    for (const char* colour : {"red", "yellow", "blue", "orange", "green", "purple"}) {
      for (auto* list : {&flowing, &still, &palette}) {
        const std::string name = fmt::format("{} {}", colour,
                                             list == &flowing ? "flow"
                                             : list == &still ? "rest"
                                                              : "slot");
        children += fmt::format(R"(, {{"name": "{}"}})", name);
        // The same name goes into the child and into its list, so every reference in the minigame
        // finds its node.
        list->push_back(fmt::format(R"("{}")", name));
      }
      if (tubes.Count() < 3) {
        children += fmt::format(R"(, {{"name": "{} tube"}})", colour);
        tubes.push_back(fmt::format(R"("{} tube")", colour));
      }
    }
    board = Put("board", {0, 0},
                fmt::format(R"("MinigameObject": {{}}, "Location_44_02_Colors_Minigame": {{"tubeAnimator": "Tubes",
                  "tubes": [{}], "bowlPaintsAnim": [{}], "bowlPaintNoAnim": [{}], "palettePaints": [{}]}},
                  "children": [{}])",
                            Join(tubes, ", "), Join(flowing, ", "), Join(still, ", "), Join(palette, ", "), children));
  }

  Ref<Node> board;
};

TEST_F(ColourMixingTest, TheTubesAnimatorStopsOnlyOnceItsDelayHasPassed) {
  const Ref<Animator> tubes = board->FindDescendant("Tubes")->Get<Animator>();
  board->Get<Location_44_02_Colors_Minigame>()->TurnOffAnimatorAfter(0.5f);
  // The checks at 0.4 and 0.6 seconds lie on either side of the delay of 0.5.
  RunSeconds(0.4f);
  EXPECT_TRUE(tubes->IsEnabled());
  RunSeconds(0.2f);
  EXPECT_FALSE(tubes->IsEnabled());
}

}  // namespace
}  // namespace locations
