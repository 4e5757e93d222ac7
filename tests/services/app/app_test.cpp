/*
 * Checks when a request for a review falls back to the store page, and how the stored start
 * version compares with the installed one. The review test swaps in a local service with a chosen
 * prompt length and outage, then counts store requests and analytics events.
 */
#include "meta/backend/cloud_backend_controller.h"
#include "platform/device/device.h"
#include "platform/device/host.h"
#include "platform/online/local/local_review.h"
#include "platform/storage/prefs.h"
#include "services/app/g_play_app_review.h"
#include "services/app/version_controller.h"
#include "support/recorded_analytics.h"
#include "support/scene_test.h"

namespace services {
namespace {

using AppTest = SceneTest;

TEST_F(AppTest, OnlyAPlayerWhoAskedAndSawNoPromptGetsTheStorePage) {
  struct Case {
    bool fromSettings;
    float promptSeconds;
    Outage outage;
    int pages, impressions;
  };
  Build(R"({"EventLoggingController": {}, "GPlayAppReview": {"storePagePrefix": "https://store.invalid/"}})");
  meta::CloudBackendController::firebaseLogEnabled = true;
  RecordedAnalytics& sent = RecordedAnalytics::Installed();
  const auto pages = [] {
    return Host::Requests().CountIf([](auto& call) { return Contains(call, "store.invalid"); });
  };

  using enum Outage;
  // A prompt over in half a second counts as not seen, one of three seconds as seen. A request
  // from the settings then opens the page, as it also does when the service fails; any other
  // request opens no page and sends one event after a short prompt.
  for (const Case& test : {Case{true, 0.5f, None, 1, 0}, Case{true, 3, None, 0, 0}, Case{true, 3, Failing, 1, 0},
                           Case{false, 0.5f, None, 0, 1}, Case{false, 3, Offline, 0, 0}}) {
    SCOPED_TRACE(fmt::format("{} {} {}", test.fromSettings, test.promptSeconds, EnumName(test.outage)));
    // Host requests pile up over the cases, so only the growth is compared. Take() empties its
    // list and needs no such baseline.
    const int before = pages();
    Review::Install(std::make_unique<LocalReview>(test.promptSeconds));
    LocalService::SetOutage("review", test.outage);
    GPlayAppReview::instance->CallAppRate(test.fromSettings);
    // Four seconds outlast the longest prompt, which takes three.
    RunSeconds(4);
    EXPECT_EQ(pages() - before, test.pages);
    EXPECT_EQ(std::ssize(sent.Take()), test.impressions);
  }
}

TEST_F(AppTest, AnUpdateKeepsTheStartVersion) {
  // The stored version is one below the installed one, and building the controller must not
  // overwrite it.
  Prefs::SetInt("start_version", Device::VersionCode() - 1);
  Build(R"({"VersionController": {}})");
  EXPECT_FALSE(VersionController::IsLatestVersion());
  EXPECT_TRUE(VersionController::IsStartVersionBeforeExclude(Device::VersionCode()));
}

}  // namespace
}  // namespace services
