#include "platform/device/host.h"

#include <fstream>

#include "platform/device/device.h"

#include "support/scene_test.h"

namespace platform {
namespace {

using HostTest = SceneTest;

TEST_F(HostTest, OnlyWebAddressesAreOpened) {
  // The last one has a web scheme and is refused for its line break.
  for (const char* address : {"file:///etc/passwd", "--help", "/bin/sh", "", "https://a\nb"}) {
    EXPECT_FALSE(Host::OpenAddress(address)) << address;
  }
  EXPECT_TRUE(Host::OpenAddress("https://example.org/?a=1&b=2"));
  EXPECT_THAT(Host::Requests(), testing::ElementsAre("OpenAddress https://example.org/?a=1&b=2"));
}

TEST_F(HostTest, ThePlayerIsToldWhenNothingCanShowAnAddress) {
  const std::filesystem::path folder = fmt::format("{}latchkey-opener-{}", testing::TempDir(), getpid());
  std::filesystem::create_directories(folder);
  // Copied into a string, since a later setenv may invalidate what getenv returned.
  const std::string path = getenv("PATH");
  Device::Profile().onDesktop = true;
  Host::SetNoBrowserText("Kein Browser konnte die Seite öffnen.");
  // The desktop's opener, as it answers with and without something to show a page with; and none at all.
  for (const auto& [opener, told] : {std::pair{"exit 0", false}, {"exit 3", true}, {"", true}}) {
    std::filesystem::remove(folder / "xdg-open");
    if (*opener) {
      std::ofstream(folder / "xdg-open") << "#!/bin/sh\n" << opener << "\n";
      std::filesystem::permissions(folder / "xdg-open", std::filesystem::perms::owner_all);
    }
    // PATH is replaced rather than extended, so that an installed xdg-open cannot be found. The
    // script still runs because it names its shell by full path.
    setenv("PATH", folder.c_str(), 1);
    EXPECT_TRUE(Host::OpenAddress("https://example.org/"));
    // With no opener in the folder, either result is accepted.
    EXPECT_TRUE(Host::OpenFile(folder / "xdg-open") || !*opener);
    RunTicks(2);
    setenv("PATH", path.c_str(), 1);
    const bool toldOfIt =
        Host::Requests().Any([](const std::string& request) { return request.starts_with("ToastMessage"); });
    EXPECT_EQ(toldOfIt, told) << opener;
    // In the player's language, and naming neither the address nor the file.
    if (told) EXPECT_EQ(Host::Requests().back(), "ToastMessage Kein Browser konnte die Seite öffnen.");
  }
  Device::Profile().onDesktop = false;
  std::filesystem::remove_all(folder);
}

TEST_F(HostTest, EmojiEscapesAreDecodedAndAllElseIsKept) {
  // The four escaped bytes are one UTF-8 character; %zz is not hexadecimal and %4 is cut short, so
  // both stay.
  EXPECT_EQ(Host::EmojiDecoder("%F0%9F%94%91 é 5% %zz %4"), "🔑 é 5% %zz %4");
}

}  // namespace
}  // namespace platform
