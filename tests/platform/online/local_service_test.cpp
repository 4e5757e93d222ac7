#include "platform/online/local/local_service.h"

#include <unistd.h>

#include "platform/device/device.h"
#include "platform/online/local/local_analytics.h"
#include "platform/storage/data_directory.h"
#include "support/scene_test.h"

namespace platform {
namespace {

using LocalServiceTest = SceneTest;

ServiceStatus Echo(ServiceStatus status) { return status; }

TEST_F(LocalServiceTest, AStalledRequestIsAnsweredAsThingsStandWhenTheStallEnds) {
  const LocalService service("post");
  // A name that matches no service is refused with false.
  EXPECT_FALSE(LocalService::SetOutage("pots", Outage::Stalled));
  LocalService::SetOutage("post", Outage::Stalled);
  const auto answer = service.Answer(Echo);
  RunSeconds(1);
  EXPECT_FALSE(answer.IsReady());

  LocalService::SetOutage("post", Outage::None);
  // Connectivity is lost only after the request was made, yet the answer reports it: status is
  // read when the stall ends.
  Device::Profile().reachability = Reachability::NotReachable;
  RunTicks();
  EXPECT_EQ(answer.Value(), ServiceStatus::Offline);
}

TEST_F(LocalServiceTest, ARequestEndsWithItsBackEnd) {
  // The temporary service is destroyed at the end of this statement, so its answer stays unready.
  const auto answer = LocalService("post").Answer(Echo);
  RunTicks(2);
  EXPECT_FALSE(answer.IsReady());
}

TEST_F(LocalServiceTest, TheAnalyticsLogKeepsTypesAndOnlyTheNewestEvents) {
  constexpr size_t kCap = 1000;
  const std::filesystem::path folder = fmt::format("{}latchkey-analytics-{}", testing::TempDir(), getpid());
  DataDirectory::Open(folder);
  LocalAnalytics analytics(kCap);
  for (int i = 0; i < 100; ++i)
    analytics.LogEvent(Analytics::Channel::Main, "e", {{"i", i}, {"r", 2.0}, {"t", "a\nb"}});
  LocalService::SetOutage("analytics", Outage::Failing);
  analytics.LogEvent(Analytics::Channel::Main, "lost", {});

  const List<Json> kept = LocalAnalytics::ReadAll();
  EXPECT_EQ(kept.back()["parameters"].Dump(), R"({"i":99,"r":2.0,"t":"a\nb"})");
  // The kept events are an unbroken run up to 99: if 40 remain, the first is 60.
  EXPECT_EQ(kept.front()["parameters"]["i"].AsInteger(), 100 - kept.Count());
  for (const char* file : {LocalAnalytics::kFile, LocalAnalytics::kOlderFile}) {
    EXPECT_LE(std::filesystem::file_size(folder / file), kCap);
  }
  DataDirectory::Close();
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace platform
