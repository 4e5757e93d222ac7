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
  EXPECT_EQ(Host::EmojiDecoder("%F0%9F%94%91 é 5% %zz %4"), "🔑 é 5% %zz %4");
}

}  // namespace
}  // namespace platform
