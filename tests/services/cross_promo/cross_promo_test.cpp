/*
 * Serves icons from a loopback server, lets the controller fetch them, and reads the result
 * through the tile that displays them. The server's root is the test's own data directory, where
 * the icon to be fetched is written first. A second test checks how a package name is escaped in
 * the store address.
 */
#include "../../../tools/drive/loopback_server.h"
#include "platform/device/host.h"
#include "platform/graphics/bitmap.h"
#include "platform/ui/image.h"
#include "services/cross_promo/cross_promo_controller.h"
#include "services/cross_promo/cross_promo_single_field.h"
#include "support/scene_test.h"
#include "support/temporary_data_directory.h"

namespace services {
namespace {

struct CrossPromoTest : SceneTest {
  /// The width in pixels of the picture that the tile shows; 0 when it hides.
  static int ShownWidth(const std::string& fileName) {
    const Ref<Node> tile = Build(R"({"Text": {}, "Image": {}, "Button": {},
        "CrossPromoSingleField": {"gameName": ".", "icon": ".", "button": "."}})");
    tile->Get<CrossPromoSingleField>()->SetUpFileName(fileName);
    return tile->IsActive() ? tile->Get<Image>()->sprite.GetTexture()->Size().x : 0;
  }

  TemporaryDataDirectory data;
};

TEST_F(CrossPromoTest, IconsAreFetchedOnceAndOnlyUnderPlainNames) {
  // A picture seven pixels wide is easy to tell from any other the tile might show.
  ASSERT_TRUE(DataDirectory::Write("icon.png", EncodePng(Bitmap({7, 7}))));
  drive::LoopbackServer server(data.path);
  const auto promotion = Build(R"({"CrossPromoController": {"crossPromoData": {}}})")->Get<CrossPromoController>();
  // One entry names a file that the server lacks, one has a file name that leads out of its
  // folder, and one is in order.
  for (const auto& [name, file] : {std::pair{"lost", "gone.png"}, {"../icon", "icon.png"}, {"fetched", "icon.png"}}) {
    promotion->crossPromoData->crossDatas.push_back({.iconUrl = server.Address() + "/" + file, .fileName = name});
  }
  for (int pass = 0; pass < 2; ++pass) {
    promotion->LoadCrossPromoData();
    RunSeconds(4);
  }
  // Both "../icon" and "fetched" point at icon.png, so a single request over two passes proves
  // that the first was never asked for and the second not asked for again.
  EXPECT_EQ(server.Requests("icon.png"), 1);
  EXPECT_EQ(ShownWidth("fetched"), 7);
  // This name is in none of the entries, so its picture does not come from the download.
  EXPECT_GT(ShownWidth("lantern_keeper"), 7);
  EXPECT_EQ(ShownWidth("lost"), 0);
  EXPECT_EQ(ShownWidth("../icon"), 0);
}

TEST_F(CrossPromoTest, APackageNameCannotSteerTheStoreAddress) {
  CrossPromoItem::CrossData{.packageName = "../x?a=é"}.OpenLink();
  // The slash, question mark and equals sign are escaped, and é becomes its two UTF-8 bytes; dots
  // stay.
  EXPECT_THAT(Host::Requests().back(), testing::EndsWith("/apps/..%2Fx%3Fa%3D%C3%A9"));
}

}  // namespace
}  // namespace services
