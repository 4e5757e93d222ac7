/*
 * Presses buttons that turn themselves and their neighbours, and checks the final states and the
 * reported wins. Open builds the board from neighbour lists and target states, Press taps and
 * waits for the turning to end, and States reads the result from the angles. Two buttons share a
 * name on purpose, since neighbours are matched by name and not by node.
 */
#include "locations/late/location_50_03_toggle_buttons.h"
#include "room/minigame/minigame_controller.h"
#include "room/minigame/minigame_object.h"
#include "room/touch_test.h"

namespace locations {
namespace {

/// Two buttons called "Lamp", one above the other, and a "Bell" to their right.
class ToggleButtonsTest : public room::TouchTest {
 protected:
  static constexpr Vec2 kUpperLamp{-2, 2}, kLowerLamp{-2, -2}, kBell{2, 0};

  /// `neighbours` gives each button's list, in the order upper lamp, lower lamp, bell.
  void Open(std::array<std::string_view, 3> neighbours, std::string_view targets = "true, true, true") {
    // There must be three targets, one for each button. A space left around a piece does no harm,
    // since it is pasted into JSON.
    const List<std::string> wanted = Split(targets, ',');
    board = Put("board", {0, 0},
                fmt::format(R"("MinigameObject": {{}}, "KxMg_Location_50_03": {{"canPlay": true,
      "buttons": [{{"button": "Upper/Lamp", "finalSlot": {}, "neighbor": [{}]}},
                  {{"button": "Lower/Lamp", "finalSlot": {}, "neighbor": [{}]}},
                  {{"button": "Bell", "finalSlot": {}, "neighbor": [{}]}}],
      "glows": ["Glow1", "Glow2", "Glow3"], "resetButton": "Reset"}},
    "children": [
      {{"name": "Upper", "children": [{{"name": "Lamp", "at": [-2, 2], "BoxCollider": {{}}}}]}},
      {{"name": "Lower", "children": [{{"name": "Lamp", "at": [-2, -2], "BoxCollider": {{}}}}]}},
      {{"name": "Bell", "at": [2, 0], "BoxCollider": {{}}}}, {{"name": "Reset", "at": [5, 0], "BoxCollider": {{}}}},
      {{"name": "Glow1", "SpriteRenderer": {{}}}}, {{"name": "Glow2", "SpriteRenderer": {{}}}},
      {{"name": "Glow3", "SpriteRenderer": {{}}}}])",
                            wanted[0], neighbours[0], wanted[1], neighbours[1], wanted[2], neighbours[2]));
    board->Get<Collider>()->SetEnabled(false);
    MinigameController::instance->SetMinigame(board->Get<MinigameObject>());
    RunTicks();
  }
  void Press(Vec2 at) {
    Tap(at);
    RunSeconds(0.8f);  // the turns and the check after them
  }
  std::string States() const {
    std::string states;
    for (std::string_view path : {"Upper/Lamp", "Lower/Lamp", "Bell"}) {
      const float angle = board->Find(std::string(path))->LocalRotation().Angle();
      // A button counts as unturned within a degree of 0 from either side, so 359.5 gives a minus
      // as 0.5 does.
      states += angle < 1 || angle > 359 ? '-' : '+';
    }
    return states;
  }

  Ref<Node> board;
  const int& wins = Count(Events().completeMinigame);
};

TEST_F(ToggleButtonsTest, ANeighbourToggleReachesEveryButtonOfThatName) {
  // The bell lists the upper lamp alone, yet the lower one turns too.
  Open({"", "", R"("Upper/Lamp")"});
  Press(kBell);
  EXPECT_EQ(States(), "+++");
  EXPECT_EQ(wins, 1);
}

TEST_F(ToggleButtonsTest, APressOnOneOfTwoNamesakesPressesBoth) {
  Open({R"("Bell")", R"("Bell")", ""}, "true, true, false");
  Press(kLowerLamp);
  // Two toggles bring the bell back to off, which is its target here, so this wins.
  EXPECT_EQ(States(), "++-");  // the bell was toggled by each lamp
  EXPECT_EQ(wins, 1);
}

TEST_F(ToggleButtonsTest, AButtonThatIsItsOwnNeighbourEndsAsItWas) {
  Open({"", "", R"("Bell")"});
  Press(kBell);
  // The press turns the bell on and its own entry as a neighbour turns it off again.
  EXPECT_EQ(States(), "---");
  Press(kUpperLamp);
  EXPECT_EQ(States(), "++-");
}

}  // namespace
}  // namespace locations
