/*
 * Plays authored animation records on a small sprite node and checks where position, scale, alpha
 * and timed events end up. The fixture's `Play` builds the node inactive and starts the records
 * under the id "go", so a record needs that `reactionId` to run. The tests then advance time and
 * read the node back.
 */
#include "toolkit/skeletal/custom_animation_object.h"

#include "support/scene_test.h"

using namespace toolkit;

namespace {

class CustomAnimations : public SceneTest {
 protected:
  void Play(std::string_view records) {
    node =
        Build(fmt::format(R"({{"active": false, "at": [1, 1], "SpriteRenderer": {{}}, "children": [{{"name": "Spark"}}],
                                 "CustomAnimationObject": {{"animations": [{}]}}}})",
                          records));
    node->Get<CustomAnimationObject>()->PlayCustomAnimation("go");
  }

  Ref<Node> node;
};

TEST_F(CustomAnimations, ShowsTheNodeLandsExactlyAndLeavesTheFadeShort) {
  Play(R"j({"reactionId": "go", "translateType": "TranslateIn", "translateOffset": [0, 2], "typeOfTranslate": 21,
           "fadeType": "FadeOut", "spriteRenderer": ".",
           "enableEvents": true, "listOfEventsInTime": [{"delay": 1.5, "eventToFire": "Spark:SetActive(false)"}]})j");
  EXPECT_TRUE(node->IsActive());
  // TranslateIn starts at the offset, 1 + 2 = 3, and comes back to the authored y of 1.
  EXPECT_EQ(node->Position().y, 3);
  RunSeconds(1.1f);
  EXPECT_EQ(node->Position().y, 1);
  EXPECT_THAT(node->Get<SpriteRenderer>()->color.a, testing::AllOf(testing::Gt(0), testing::Lt(0.06f)));
  // 1.1 + 0.5 = 1.6 s, just past the event's delay of 1.5 s.
  RunSeconds(0.5f);
  EXPECT_FALSE(node->Child(0)->IsActive());
}

TEST_F(CustomAnimations, ALaterRecordTakesOverRunningChannelsWithoutASprite) {
  Play(
      R"({"reactionId": "go", "translateType": "TranslateIn", "translateOffset": [5, 0], "fadeType": "FadeIn", "spriteRenderer": "."},
          {"reactionId": "go", "scaleType": "ScaleOut", "offsetScale": [1, 1], "typeOfScale": "EaseOutBack"})");
  RunSeconds(0.6f);
  EXPECT_EQ(node->Position().x, 1);
  EXPECT_EQ(node->LocalScale().x, 2);  // the overshoot is cut off
}

TEST_F(CustomAnimations, ALoopShorterThanAFrameTakesOneLinkAFrame) {
  Play(
      R"({"reactionId": "go", "timeLength": 0, "translateType": "TranslateOut", "translateOffset": [1, 0], "playAnimationAfter": true})");
  // With a length of 0 each tick completes one link of 1 unit, and the next link starts where the
  // last one ended, so ten ticks add 10.
  const float before = node->Position().x;
  RunTicks(10);
  EXPECT_EQ(node->Position().x, before + 10);
}

}  // namespace
