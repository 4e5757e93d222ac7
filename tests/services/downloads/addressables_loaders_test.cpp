/*
 * Runs the location loader inside a routine on a scene node and records how it ended, for a
 * failing look-up and for an unknown label.
 */
#include "services/downloads/addressables_loaders.h"

#include "support/scene_test.h"

namespace services {
namespace {

class AddressablesLoadersTest : public SceneTest {
 protected:
  // The error is caught inside the routine, where co_await rethrows it. An outcome that is still
  // empty means the loader has not finished.
  Routine Fetch(std::string label) {
    try {
      co_await AddressableLocationLoader::GetAll(label, found);
      outcome = "done";
    } catch (const std::exception& error) {
      outcome = error.what();
    }
  }

  Ref<Component> host = CreateNode("host")->Add<Component>();
  List<ContentLocation> found;
  std::string outcome;
};

TEST_F(AddressablesLoadersTest, AFailedLookUpEndsTheLoaderWithItsError) {
  Content::SetFailing(true);
  host->StartRoutine(Fetch("Environment"));
  RunTicks(3);
  // The failure mode is global to Content, so it is lifted before the checks.
  Content::SetFailing(false);
  EXPECT_THAT(outcome, testing::HasSubstr("Environment"));
  EXPECT_TRUE(found.empty());
}

TEST_F(AddressablesLoadersTest, ALabelWithoutContentEndsWithNothingAppended) {
  host->StartRoutine(Fetch("NoSuchLabel"));
  RunTicks(3);
  EXPECT_EQ(outcome, "done");
  EXPECT_TRUE(found.empty());
}

}  // namespace
}  // namespace services
