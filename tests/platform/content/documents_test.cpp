#include "platform/content/documents.h"

#include "platform/loop.h"

#include "support/scene_test.h"
#include "support/temporary_content_directory.h"

namespace platform {
namespace {

using testing::HasSubstr;

/// A content folder of its own, with a sound document and a broken one.
class DocumentsTest : public SceneTest {
 protected:
  DocumentsTest() {
    content.Put("door.json", R"({"name": "Door"})");
    content.Put("broken.json", R"({"name": )");
  }

  static std::string FaultOf(std::string_view path) {
    try {
      Document(path);
    } catch (const ContentError& error) {
      return error.what();
    }
    return "no fault";
  }

  const TemporaryContentDirectory content;
};

TEST_F(DocumentsTest, ADocumentReadAheadIsTheOneGiven) {
  ReadAhead("door.json");
  ReadAhead("door.json");
  EXPECT_EQ(Document("door.json")["name"].AsString(), "Door");
  EXPECT_EQ(&Document("door.json"), &Document("door.json"));
}

TEST_F(DocumentsTest, AFaultReadAheadIsReportedWhenTheDocumentIsWanted) {
  for (const char* path : {"broken.json", "absent.json"}) ReadAhead(path);
  EXPECT_THAT(FaultOf("broken.json"), HasSubstr("broken.json"));
  EXPECT_THAT(FaultOf("absent.json"), HasSubstr("absent.json: there is no such file"));
  // Asked again, each is read anew and fails the same way.
  EXPECT_THAT(FaultOf("broken.json"), HasSubstr("broken.json"));
  EXPECT_THAT(FaultOf("absent.json"), HasSubstr("there is no such file"));
}

TEST_F(DocumentsTest, ADocumentSuppliedFromMemoryOvertakesOneBeingRead) {
  ReadAhead("door.json");
  ProvideDocument("door.json", Json::Object{{"name", "Gate"}});
  EXPECT_EQ(Document("door.json")["name"].AsString(), "Gate");
}

// A room's documents are let go when it is left and read again when it comes back; those from memory have no file.
TEST_F(DocumentsTest, ADocumentLetGoIsReadAgainButOneFromMemoryStays) {
  EXPECT_EQ(Document("door.json")["name"].AsString(), "Door");
  content.Put("door.json", R"({"name": "Hatch"})");
  EXPECT_EQ(Document("door.json")["name"].AsString(), "Door");
  ForgetDocument("door.json");
  EXPECT_EQ(Document("door.json")["name"].AsString(), "Hatch");

  ProvideDocument("gate.json", Json::Object{{"name", "Gate"}});
  ForgetDocument("gate.json");
  EXPECT_EQ(Document("gate.json")["name"].AsString(), "Gate");
}

// Kept from launch to launch, a document is given again only while its file holds the same text: one changed or
// damaged between launches is read as it now is, and past the budget the least recently used goes first.
TEST_F(DocumentsTest, ADocumentKeptAcrossLaunchesFollowsItsFile) {
  KeepDocumentsAcrossLaunches(40);
  const std::shared_ptr<void> keepNoMore(nullptr, [](void*) { KeepDocumentsAcrossLaunches(0); });
  const auto launch = [] { Shutdown(); };
  const Json* first = &Document("door.json");
  launch();
  EXPECT_EQ(&Document("door.json"), first);
  content.Put("door.json", R"({"name": "Hatch"})");
  launch();
  EXPECT_EQ(Document("door.json")["name"].AsString(), "Hatch");
  content.Put("door.json", R"({"name": )");
  launch();
  EXPECT_THAT(FaultOf("door.json"), HasSubstr("door.json"));

  content.Put("door.json", R"({"name": "Door"})");
  content.Put("gate.json", R"({"name": "Gate", "wide": true})");
  const Json* door = &Document("door.json");
  const Json* gate = &Document("gate.json");  // both do not fit: the door goes
  launch();
  EXPECT_EQ(&Document("gate.json"), gate);
  EXPECT_NE(&Document("door.json"), door);
  EXPECT_EQ(Document("door.json")["name"].AsString(), "Door");
}

}  // namespace
}  // namespace platform
