/*
 * Looks up catalogue items by label, instantiates and releases them, and reads text files. Lookups
 * and instantiations answer through futures, which AnswerOf settles by running one tick.
 */
#include "platform/content/content.h"

#include "support/scene_test.h"

namespace platform {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Optional;

class ContentTest : public SceneTest {
 protected:
  // Also checks that an answer never arrives at once, so pass a future that has not been ticked
  // yet.
  template <class T>
  static T AnswerOf(const Future<T>& future) {
    EXPECT_FALSE(future.IsReady());
    RunTicks();
    return future.Value();
  }

  static List<std::string> NamesOf(const List<std::string>& labels, Content::Match match) {
    const Content::Locations found = AnswerOf(Content::Find(labels, match, ContentLocation::Kind::Node));
    List<std::string> names;
    for (const ContentLocation& location : found.value()) names.push_back(Content::TreeOf(location)["name"].AsString());
    return names;
  }
};

TEST_F(ContentTest, FindsByAllOrAnyLabelInWrittenOrder) {
  EXPECT_THAT(NamesOf({"TestShed", "TestProps"}, Content::Match::All), ElementsAre("Rake", "Bucket"));
  // The labels are swapped to show that their order does not matter, and items carrying both
  // appear once.
  EXPECT_THAT(NamesOf({"TestProps", "TestShed"}, Content::Match::Any), ElementsAre("Rake", "Drawer", "Bucket", "Gate"));
}

TEST_F(ContentTest, EmptyIsNotFailed) {
  // "TestYard" alone finds an item, so the empty list shows that both labels must match by
  // default.
  EXPECT_THAT(AnswerOf(Content::Find({"TestZones", "TestYard"})), Optional(IsEmpty()));
  // Fetched before failing is switched on, so the later Instantiate fails on its own account.
  const ContentLocation gate = AnswerOf(Content::Find({"TestYard"}))->front();
  Content::SetFailing(true);
  EXPECT_FALSE(AnswerOf(Content::Find({"TestYard"})));
  EXPECT_FALSE(AnswerOf(Content::Instantiate(gate)));
}

TEST_F(ContentTest, InstancesArePlacedLocallyAndReleased) {
  const Ref<Node> holder = Build(R"({"at": [10, 0]})");
  const Ref<Node> rake = AnswerOf(Content::Instantiate(AnswerOf(Content::Find({"TestProps"}))->front(), holder));
  // The holder's 10 plus the item's own 1, so the position is local to the parent.
  EXPECT_EQ(rake->Position().x, 11);
  Content::Release(rake);
  RunTicks();
  EXPECT_EQ(holder->ChildCount(), 0);
}

TEST_F(ContentTest, ABrokenItemIsAFaultAndStillAnswers) {
  EXPECT_FALSE(AnswerOf(Content::Instantiate({"tests/catalogue/missing.json#0"})));
  EXPECT_EQ(TakeFaults().size(), 1);
}

TEST_F(ContentTest, ReadsBuiltInTexts) {
  EXPECT_EQ(Content::Text("tests/catalogue/sign.txt"), "Mind the rake.\n");
  EXPECT_FALSE(Content::Text("tests/catalogue"));
}

}  // namespace
}  // namespace platform
