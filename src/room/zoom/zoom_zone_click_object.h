#pragma once

#include "room/interactables/clickable_object.h"
#include "shell/audio/sound_item.h"

namespace room {

/// A close-up view, or the trigger that is tapped to open the view of the same id. A view's first child is its content;
/// a trigger has no children. A view of the room itself has a box collider and is its own trigger.
class ZoomZoneClickObject final : public ClickableObject {
 public:
  static void Describe(Type<ZoomZoneClickObject>& type);

  void InteractableClicked() override;

  // For the controller. Nothing happens while any view is opening or closing.

  /// Grows the content from where the view stands to the middle of the screen.
  void Open();
  /// Shrinks it back. Unless `isActiveZoomZone`, a tap on the view cannot open it again.
  void Close(bool isActiveZoomZone);
  /// The view has come to the top: it places the close button, if the controller lets views do so.
  void Refresh();
  /// Moves the close button to the child "xPosition", when there is one.
  void SetCustomClosePosition();

  void CompleteMinigame();
  void SetIsActive(bool active) { isActive = active; }
  Node& Content() const { return *node().Child(0); }

  std::string zoomZoneId = "default";
  /// Opened from an item of the bar, whose pieces are put together in it.
  bool craftingObject = false;
  /// The item that replaces the finished one, `craftsIntoDelay` seconds later.
  std::string craftsInto;
  float craftsIntoDelay = 0;

 private:
  void Start() override;
  void OnDestroy() override;

  void AddFrame(const Node& frame);
  Routine OpenZoomZone();
  Routine CloseZoomZone();
  /// Shows the content `elapsed` seconds on its way from closed to that place and size.
  void Pose(float elapsed, Vec3 openPosition, float openScale);
  float ScaleAbove(int views) const { return 1 - zoomZoneScaleMultiplier * static_cast<float>(views); }

  bool noFrame = false;
  Vec3 zeroFix{0.01f};  // the closed content's scale
  bool overrideOpenSound = false, overrideCloseSound = false;
  shell::SoundItem openSound{}, closeSound{};

  float time = 0.2f;
  float zoomZoneScaleMultiplier = 0.08f;
  bool isOpened = false;
  Vec3 startPos{0};  // where the closed content is in the world
  RoutineHandle tempCor;
};

}  // namespace room
