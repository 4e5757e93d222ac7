#include "platform/content/documents.h"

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

}  // namespace
}  // namespace platform
