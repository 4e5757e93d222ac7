/*
 * Checks the story from its written outline to the dialog on screen. The outline tests parse text
 * straight into records; the story tests build a scene with two characters and a three-line story,
 * step through it, and read the bubbles, the colours and the reported events. The last test
 * changes a wobbling text while it is animated and expects no faults.
 */
#include "guidance/story/mia_cat_story_dialog.h"
#include "guidance/story/text_wobble.h"
#include "platform/text/text.h"
#include "platform/ui/image.h"
#include "room/reactions/reaction_controller.h"
#include "support/scene_test.h"

namespace guidance {
namespace {

using ::testing::ElementsAre;

using OutlineTest = SceneTest;

TEST_F(OutlineTest, MarkersBuildTheRecordsAndTheSideCarriesOver) {
  StoryJson story;
  // The number of dashes gives the level: group, story, line, character, expression. Prose, empty
  // lines, asterisks and the carriage return are dropped. The first expression comes before any
  // character and goes to the cat; "frown" has no character of its own line and stays with the
  // girl, who came last.
  story.ParseOutline(
      "Some prose.\n— *Act 'one' a* \r\n\n—— Hall\n——— first\n————— purr\n———— girl\n————— smile\n"
      "note ——— second\n————— frown\n———— cat_delovi\n————— hiss");
  EXPECT_EQ(story.allStories[0].storyGroup, "Act 'one' a");
  const auto& lines = story.allStories[0].stories[0].lines;
  EXPECT_THAT(lines[0].cat_delovi, ElementsAre("purr"));
  EXPECT_THAT(lines[0].devojcica_delovi, ElementsAre("smile"));
  // Text in front of the marker is kept as part of the title.
  EXPECT_EQ(lines[1].lineTitle, "note second");
  EXPECT_THAT(lines[1].devojcica_delovi, ElementsAre("frown"));
  EXPECT_THAT(lines[1].cat_delovi, ElementsAre("hiss"));
}

TEST_F(OutlineTest, ALineOutOfOrderStopsTheParseAndKeepsWhatWasBuilt) {
  StoryJson story;
  // Group Two has no story yet when its line arrives, so the parse throws there. One and Two
  // remain, and Three is never reached.
  EXPECT_ANY_THROW(story.ParseOutline("— One\n—— Hall\n— Two\n——— orphan\n— Three"));
  EXPECT_EQ(story.allStories.Count(), 2);
}

class StoryTest : public SceneTest {
 protected:
  // WHO is replaced as plain text, because a format string would need each brace of this JSON
  // doubled.
  static std::string Character(std::string_view name) {
    return ReplaceAll(R"({"name": "WHO", "GirlExpressions": {"content": "Face"},
      "CharacterDialog": {"characterExpression": ".", "dialogText": "Bubble", "spineAnims": ["Pose"]},
      "children": [{"name": "Pose"}, {"name": "Bubble", "Text": {}, "DialogText": {"dialogText": "."}},
                   {"name": "Face", "children": [{"name": "glad", "Image": {}}, {"name": "sad", "Image": {}}]}]})",
                      "WHO", name);
  }

  // The body runs after the members are initialised, so the scene below already exists and its
  // reaction controller can be listened to. Both events go into one list, which lets a test check
  // their order.
  StoryTest() {
    room::ReactionController::instance->hint.Add([this](const std::string& id, auto) { heard.push_back(id); });
    MiaCatStoryDialog::storyFinishedEvent->Add([this] { heard.push_back("finished"); });
  }

  std::string Bubble(const std::string& who) const {
    const Ref<Node> bubble = scene->Find(who + "/Bubble");
    return bubble->IsActive() ? bubble->Get<Text>()->text : "";
  }
  Color ColorOf(std::string_view part) const { return scene->Find(part)->Get<Image>()->color; }

  // The first Onboarding group is empty and the story is in the second, so the tests also need the
  // empty one to be passed over. Line b blocks for 1 second and then goes on by itself.
  Ref<Node> scene = Build(R"({"UIManager": {}, "ReactionController": {},
    "MiaCatStoryDialog": {"allCharacters": ["Cat", "Mia"], "storyJson": "."},
    "StoryJson": {
      "allStories": [{"storyGroup": "Onboarding"}, {"storyGroup": "Onboarding", "stories": [
        {"lines": [{"lineTitle": "a", "spineID": 0, "cat_delovi": ["glad"], "devojcica_delovi": ["sad"]},
                   {"lineTitle": "b", "autoContinueBlockDelay": 1}]},
        {"lines": [{"lineTitle": "c"}]}]}],
      "lineStructures": [{"lineId": "a", "character": "Cat", "lineText": "Meow"},
                         {"lineId": "b", "character": "Mia", "lineText": "Wait"},
                         {"lineId": "c", "character": "Mia", "lineText": "Go"}]},
    "children": [)" + Character("Cat") +
                          "," + Character("Mia") + "]}");
  MiaCatStoryDialog& dialog = *scene->Get<MiaCatStoryDialog>();
  std::vector<std::string> heard;
};

TEST_F(StoryTest, TheSpeakerHasBubblePoseAndColourAndTheListenerIsGrey) {
  RunSeconds(0.2f);
  EXPECT_EQ(Bubble("Cat"), "Meow");
  EXPECT_EQ(Bubble("Mia"), "");
  EXPECT_TRUE(scene->Find("Cat/Pose")->IsActive());
  EXPECT_FALSE(scene->Find("Mia/Pose")->IsActive());
  EXPECT_EQ(ColorOf("Cat/Face/glad"), Color::White());
  EXPECT_EQ(ColorOf("Cat/Face/sad").a, 0);
  EXPECT_EQ(ColorOf("Mia/Face/sad"), Color::FromHex("#6e6e6e"));
}

TEST_F(StoryTest, ATimedLineIgnoresNextAndTheLastOneEndsTheStory) {
  RunTicks();
  dialog.NextButtonClicked();
  // The first press leads to b, and this one falls within its delay and is ignored. After 1.1
  // seconds the dialog has moved on alone to c, in the next story.
  dialog.NextButtonClicked();
  EXPECT_EQ(Bubble("Mia"), "Wait");
  RunSeconds(1.1f);
  EXPECT_EQ(Bubble("Mia"), "Go");
  dialog.NextButtonClicked();
  EXPECT_THAT(heard, ElementsAre("finished", "Onboarding"));
}

TEST_F(StoryTest, SkippingBroadcastsTheGroupButDoesNotFinish) {
  RunTicks();
  dialog.NextButtonClicked();
  dialog.SkipStory();
  // Two seconds are well past the delay of b, so a timer that outlived the skip would show "Go"
  // here.
  RunSeconds(2);
  EXPECT_EQ(Bubble("Mia"), "Wait");
  EXPECT_THAT(heard, ElementsAre("Onboarding"));
}

TEST_F(StoryTest, TypingAddsAWholeLetterEachFrame) {
  // The first letter takes two bytes in UTF-8; typing by bytes would show half of it. It appears
  // at once, before any frame has run.
  scene->Find("Mia/Bubble")->Get<DialogText>()->Say("čaj", /*animated=*/true);
  EXPECT_EQ(Bubble("Mia"), "č");
}

using WobbleTest = SceneTest;

TEST_F(WobbleTest, WordsSurviveMarkupAndAChangeOfText) {
  const auto label = Build(R"({"Text": {"text": "<b>a</b> b"}, "WordWobble": {"rainbow": ["#f00", "#00f"]}})");
  RunTicks(2);
  // The new text has more words than the one the wobble started with, so anything remembered per
  // word no longer fits.
  label->Get<Text>()->text = "a far longer text than the first";
  RunTicks(2);
  EXPECT_THAT(TakeFaults(), ElementsAre());
}

}  // namespace
}  // namespace guidance
