/*
 * Queues pointer and key events in InputFeed and checks what Input reports for them. Seen() then
 * runs ticks until the feed is drained and turns each tick into one string. The expected lists
 * thus fix the order of events and also how they spread over ticks.
 */
#include "platform/input/input_feed.h"
#include "support/scene_test.h"

namespace platform {
namespace {

using testing::ElementsAre;

class InputTest : public SceneTest {
 protected:
  /// What the game sees in each tick until all input has arrived.
  static List<std::string> Seen() {
    List<std::string> ticks;
    // A tick with nothing to report still adds an empty string; a feed that is already drained
    // adds none.
    while (!InputFeed::IsDrained()) {
      RunTicks();
      List<std::string> seen;
      for (const Touch& touch : Input::Touches()) {
        seen.push_back(fmt::format("{} {}", EnumName(touch.phase), touch.position.x));
      }
      for (const Key key : EnumValues<Key>()) {
        if (Input::KeyDown(key)) seen.push_back(EnumName(key) + " down");
        if (Input::KeyUp(key)) seen.push_back(EnumName(key) + " up");
      }
      ticks.push_back(Join(seen, ", "));
    }
    return ticks;
  }
};

TEST_F(InputTest, ABurstOfEventsLosesNoPressAndNoRelease) {
  InputFeed::Move({9, 0});  // a mouse that only hovers
  InputFeed::Press({1, 0});
  InputFeed::Move({2, 0});
  InputFeed::Move({3, 0});
  InputFeed::Release({3, 0});
  InputFeed::Press({4, 0});
  InputFeed::Release({4, 0});
  // Seven events take five ticks: the hover shows nothing and the moves to 2 and 3 merge into one.
  EXPECT_THAT(Seen(), ElementsAre("Began 1", "Moved 3", "Ended 3", "Began 4", "Ended 4"));
}

TEST_F(InputTest, OnlyTheBackKeyArrivesUnlessDebugKeysAreAllowed) {
  InputFeed::PressKey(Key::Space);
  InputFeed::PressKey(Key::Back);
  InputFeed::ReleaseKey(Key::Back);
  EXPECT_THAT(Seen(), ElementsAre("Back down", "Back up"));

  InputFeed::AllowDebugKeys(true);
  InputFeed::PressKey(Key::Space);
  EXPECT_THAT(Seen(), ElementsAre("Space down"));
}

TEST_F(InputTest, APinchIsTwoFingersThatClickNothing) {
  InputFeed::Pinch({500, 0}, 30);
  const List<std::string> seen = Seen();
  // The gap between the fingers grows from 480 to 510, by the 30 asked for.
  EXPECT_EQ(seen[0], "Began 260, Began 740");
  EXPECT_EQ(seen[seen.Count() - 2], "Canceled 245, Canceled 755");
  EXPECT_EQ(seen.back(), "");
}

TEST_F(InputTest, TheBackgroundCancelsATouch) {
  InputFeed::Press({1, 0});
  Seen();
  InputFeed::SetInBackground(true);
  EXPECT_THAT(Seen(), ElementsAre("Canceled 1"));
  InputFeed::SetInBackground(false);
  // The touch has already been canceled, so its release shows no Ended.
  InputFeed::Release({1, 0});
  EXPECT_THAT(Seen(), ElementsAre(""));
}

}  // namespace
}  // namespace platform
