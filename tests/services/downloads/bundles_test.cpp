/*
 * Tests the way of a bundle from the web request through unpacking to the cache, against a
 * loopback server and a temporary data directory. The request test sorts answers into the three
 * results, the zip test feeds hand-made archives to Unpack, and the last test follows two
 * overlapping downloads of one bundle.
 */
#include "platform/content/bundles.h"

#include <zip.h>

#include "../../../tools/drive/loopback_server.h"
#include "platform/content/documents.h"
#include "platform/net/web.h"
#include "support/scene_test.h"
#include "support/temporary_data_directory.h"

namespace platform {
namespace {

struct BundlesTest : SceneTest {
  // The single tick delivers the answer, which Value() needs to be there.
  static WebResponse Fetch(const std::string& address, WebLimits limits = {}) {
    const auto response = Web::Get(address, limits);
    RunTicks();
    return response.Value();
  }
  std::string ZipOf(const std::vector<std::string>& names) const {
    zip_t* archive = zip_open((data.path / "made.zip").c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    // libzip does not copy the buffer but reads it in zip_close, which a string literal outlives.
    // The archive is therefore read back only after closing.
    for (const auto& name : names) zip_file_add(archive, name.c_str(), zip_source_buffer(archive, "x", 1, 0), 0);
    zip_close(archive);
    return DataDirectory::Read("made.zip").value();
  }

  TemporaryDataDirectory data;
  drive::LoopbackServer server{ContentDirectory().parent_path() / "bundles"};
};

TEST_F(BundlesTest, ARequestTellsARefusalFromAnAnswerThatNeverCameWhole) {
  using enum WebResponse::Result;
  const std::string probe = server.Address() + "/probe";
  EXPECT_EQ(Fetch(probe).result, Ok);
  EXPECT_EQ(Fetch(server.Address() + "/gone").result, HttpError);
  // A server that answers with an error status gives HttpError. An answer over the byte limit, an
  // address that is not on the web and a connection cut midway all count as NetworkError.
  EXPECT_EQ(Fetch(probe, {.bytes = 10}).result, NetworkError);
  EXPECT_EQ(Fetch("file://" + (ContentDirectory() / "catalogue.json").string()).result, NetworkError);
  server.SetFlaw(drive::LoopbackServer::Flaw::Cut, "probe");
  EXPECT_EQ(Fetch(probe).result, NetworkError);
}

TEST_F(BundlesTest, AZipThatLeadsOutOfItsFolderLeavesNothing) {
  // From inside cache, "a/../../escaped" climbs to the data directory itself; the second name is
  // an absolute path. The harmless "sound" comes first, so a refusal must also leave neither the
  // folder nor its ".part" behind.
  for (const std::string& name : {std::string("a/../../escaped"), (data.path / "escaped").string()}) {
    EXPECT_FALSE(Bundles::Unpack(ZipOf({"sound", name}), data.path / "cache"));
    EXPECT_FALSE(DataDirectory::Exists("escaped") || exists(data.path / "cache") || exists(data.path / "cache.part"));
  }
  EXPECT_TRUE(Bundles::Unpack(ZipOf({"a/b"}), data.path / "cache"));
  EXPECT_EQ(DataDirectory::Read("cache/a/b"), "x");
}

TEST_F(BundlesTest, OverlappingDownloadsShareOneRequest) {
  Bundles::UseServer(server.Address());
  const auto first = Bundles::Download("Location_06_01");
  RunTicks();
  const auto second = Bundles::Download("Location_06_01");
  // The cache refuses to be cleared while a download is running; once both are done the same call
  // succeeds.
  EXPECT_FALSE(Bundles::ClearCache());
  RunTicks(3);
  EXPECT_TRUE(first.Value() && second.Value());
  EXPECT_EQ(server.Requests(".zip"), 1);
  EXPECT_TRUE(Bundles::ClearCache() && Bundles::IsMissing("Location_06_01"));
}

}  // namespace
}  // namespace platform
