/*
 * Builds the stage, hangs the bare views under the zoom controller's content node and then calls
 * its Setup, so that tests can open and close views by id. Opening and closing run 0.3 seconds per
 * view, which lets one transition end before the next begins.
 */
#pragma once

#include "platform/content/content.h"
#include "platform/content/documents.h"
#include "room/camera/camera_move_controller.h"
#include "room/zoom/zoom_zone_controller.h"
#include "support/scene_test.h"

namespace room {

/// The game's stage, with the views of tests/content/workshop/views.json.
class StageTest : public SceneTest {
 protected:
  StageTest() {
    Instantiate(Document("tests/workshop/views.json")["scene"]);
    const auto views = Content::Find({"ZoomZoneAssets", "BareViews"});
    RunTicks(2);
    for (const auto& view : *views.Value()) Instantiate(Content::TreeOf(view), Zones().contentObj);
    RunTicks();
    Zones().Setup();
  }

  static ZoomZoneController& Zones() { return *ZoomZoneController::instance; }
  static CameraMoveController& Mover() { return *CameraMoveController::instance; }

  // Views open in the order given, so the last id ends up on top.
  static void Open(std::initializer_list<const char*> ids) {
    for (const char* id : ids) {
      Zones().FindZoomZoneAndOpen(id, Vec3(0));
      RunSeconds(0.3f);
    }
  }
  static void CloseTop() {
    Zones().CloseLastZoomZone(true);
    RunSeconds(0.3f);
  }
};

}  // namespace room
