/*
 * Checks how open views stack over the stage: which one is in reach, how a chain of closings runs,
 * what holds a closing back and what a new Setup must forget. The tests open views by id through
 * the fixture, then read the top id, the depth and tag of a view's content and the alpha of its
 * picture.
 */
#include "platform/graphics/sprite_renderer.h"
#include "room/zoom/stage_test.h"
#include "room/zoom/zoom_zone_click_object.h"

namespace room {
namespace {

using ZoomZoneTest = StageTest;

Node& ContentOf(const char* id) { return ZoomZoneController::instance->GetZoomZone(id)->Content(); }
SpriteRenderer& PictureOf(const char* id) { return *ContentOf(id).GetInChildren<SpriteRenderer>(); }

// The controller's own depth is the dividing plane: the top view lies 4 in front of it, at a
// smaller z, and covered views 4 behind. The camera stays locked until the last view closes.
TEST_F(ZoomZoneTest, OnlyTheTopViewIsInFrontAndInReach) {
  Open({"outer", "inner"});
  const float shield = Zones().node().Position().z;
  EXPECT_FLOAT_EQ(ContentOf("outer").Position().z, shield + 4);
  EXPECT_FLOAT_EQ(ContentOf("inner").Position().z, shield - 4);
  EXPECT_EQ(ContentOf("outer").tag, "Untagged");
  EXPECT_EQ(ContentOf("inner").tag, "colliderTag");
  EXPECT_EQ(PictureOf("inner").sortingLayer, SortingLayer::ZoomZone1);
  EXPECT_FALSE(*CameraMoveController::moveEnabled);

  CloseTop();
  EXPECT_FLOAT_EQ(ContentOf("outer").Position().z, shield - 4);
  EXPECT_EQ(ContentOf("outer").tag, "colliderTag");
  EXPECT_EQ(PictureOf("outer").material->color.a, 1);
  EXPECT_EQ(PictureOf("inner").material->color.a, 0);
  CloseTop();
  EXPECT_TRUE(*CameraMoveController::moveEnabled);
}

// The deepest view closes at once, so the first name is checked before time passes; then the chain
// moves one link per quarter second and ends by opening the view it was given.
TEST_F(ZoomZoneTest, ClosingAllGoesOneByOneAndThenOpensTheNext) {
  Open({"outer", "inner", "deepest"});
  Zones().CloseAllZoomZones(Zones().GetZoomZone("other"), true, true);
  for (const char* top : {"inner", "outer", "default", "other"}) {
    EXPECT_EQ(Zones().GetOpenedZoomZoneId(), top);
    RunSeconds(0.25f);
  }
}

// If the call stayed armed with nothing to close, closing inner by hand would set it off and outer
// would go too.
TEST_F(ZoomZoneTest, ClosingAllWithNoneOpenLeavesNoChainBehind) {
  Zones().CloseAllZoomZones({}, true, true);
  Open({"outer", "inner"});
  CloseTop();
  RunSeconds(1);
  EXPECT_EQ(Zones().GetOpenedZoomZoneId(), "outer");
}

TEST_F(ZoomZoneTest, ASecondClosingBlockRestartsTheWait) {
  Open({"outer"});
  Zones().DisableCloseZoomZoneForDuration(2);
  RunSeconds(1);
  Zones().DisableCloseZoomZoneForDuration(2);
  RunSeconds(1.8f);
  CloseTop();
  EXPECT_TRUE(Zones().isSomethingOpened());
  CloseTop();
  EXPECT_FALSE(Zones().isSomethingOpened());
}

TEST_F(ZoomZoneTest, ANewRoomInheritsNoBlockNoQueuedViewAndNoNavigation) {
  Open({"outer"});
  Zones().BlockClosingZoomZone(true);
  Zones().CloseAllZoomZones(Zones().GetZoomZone("inner"), true, true);
  Zones().goToZoomZoneHint = true;
  Zones().Setup();

  EXPECT_FALSE(Zones().goToZoomZoneHint);
  Open({"other"});
  // Closing proves that the block is gone, and nothing open afterwards proves that inner is no
  // longer queued.
  CloseTop();
  EXPECT_FALSE(Zones().isSomethingOpened());
}

TEST_F(ZoomZoneTest, TheLastRoomsFadeStopsWithIt) {
  Open({"outer"});
  // Held separately so that the alpha can still be read after Setup, whatever becomes of the view.
  const Shared<Material> material = PictureOf("outer").material;
  Zones().CloseLastZoomZone(true);
  Zones().Setup();
  RunSeconds(1);
  EXPECT_EQ(material->color.a, 1);
}

TEST_F(ZoomZoneTest, AViewDestroyedWhileOpenLeavesTheStack) {
  Open({"outer"});
  DestroyNow(Zones().GetZoomZone("outer")->node());
  EXPECT_EQ(Zones().GetOpenedZoomZoneId(), "default");
}

TEST_F(ZoomZoneTest, TheTreeKnowsTheWayToEachView) {
  const ZoomZoneTree tree(Zones());
  EXPECT_THAT(tree.PathTo("deepest"), testing::ElementsAre("outer", "inner", "deepest"));
  // The parent name is the first view on the path, outer, and not the nearest one, inner. An
  // unknown id gives "default", the same id that stands for no open view.
  EXPECT_EQ(Zones().GetParentName("deepest"), "outer");
  EXPECT_EQ(Zones().GetParentName("nowhere"), "default");
}

}  // namespace
}  // namespace room
