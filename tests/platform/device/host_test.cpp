#include "platform/device/host.h"

#include "support/scene_test.h"

namespace platform {
namespace {

using HostTest = SceneTest;

TEST_F(HostTest, OnlyWebAddressesAreOpened) {
  for (const char* address : {"file:///etc/passwd", "--help", "/bin/sh", "", "https://a\nb"}) {
    EXPECT_FALSE(Host::OpenAddress(address)) << address;
  }
  EXPECT_TRUE(Host::OpenAddress("https://example.org/?a=1&b=2"));
  EXPECT_THAT(Host::Requests(), testing::ElementsAre("OpenAddress https://example.org/?a=1&b=2"));
}

TEST_F(HostTest, EmojiEscapesAreDecodedAndAllElseIsKept) {
  EXPECT_EQ(Host::EmojiDecoder(R"(\uD83D\uDD11 é \U0001F6AA \n \u12 \)"), R"(🔑 é 🚪 \n \u12 \)");
}

}  // namespace
}  // namespace platform
