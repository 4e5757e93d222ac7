/*
 * Animates one close-up view between a small closed state and its open place on screen, and turns
 * a tap into a request to open the view with the same id. A tap goes to the controller, which
 * moves the matching view to the tapped spot and calls Open on it. Open and Close claim the
 * controller's moving flag, join or leave its stack, and then start a routine that poses the
 * content frame by frame and releases the flag at its end. Stack changes come before the animation
 * because depth and scale are taken from them.
 */
#include "room/zoom/zoom_zone_click_object.h"

#include "guidance/hints/hint_hand_controller.h"
#include "guidance/tutorial/tutorial_controller.h"
#include "platform/physics/collider.h"
#include "room/camera/camera_move_controller.h"
#include "room/input/input_manager.h"
#include "room/interactables/interactable_object_events.h"
#include "room/inventory/asset_bar.h"
#include "room/zoom/zoom_zone_controller.h"
#include "room/zoom/zoom_zone_looks.h"
#include "shell/audio/sound_manager.h"

namespace room {
namespace {

constexpr Vec3 kFramePosition{0, 1, 0};
constexpr std::string_view kFramelessZone = "Aquarium";

// Closing without a sound of its own also falls back to the ZoomZoneOpen sound.
void PlayOwnOrUsual(bool own, shell::SoundItem sound) {
  if (const auto sounds = shell::SoundManager::instance)
    sounds->PlaySound(own ? sound : shell::SoundItem::ZoomZoneOpen);
}

// The member pointer picks which event to raise, so opening and closing share one walk over the
// listeners, inactive ones included.
void TellOwnMaterials(const Node& view, Event<> SkipAddingZoomZoneMaterial::* event) {
  for (const auto& listener : view.GetAllInChildren<SkipAddingZoomZoneMaterial>(Search::IncludeInactive)) {
    ((*listener).*event).Raise();
  }
}

}  // namespace

REGISTER(ZoomZoneClickObject) {
  type.Base<ClickableObject>();
  FIELDS(zoomZoneId, craftingObject, craftsInto, craftsIntoDelay, noFrame, zeroFix);
  FIELDS(overrideOpenSound, openSound, overrideCloseSound, closeSound);
  OPERATIONS(Open, Close, Refresh, SetCustomClosePosition, CompleteMinigame, SetIsActive);
}

void ZoomZoneClickObject::Start() {
  const Ref<ZoomZoneController> zones = ZoomZoneController::instance;
  // A trigger has no child, and Content() would have nothing to return.
  if (node().ChildCount() > 0) {
    Content().SetLocalPosition(Vec3(0));
    startPos = Content().Position();
    if (zones && zones->zoomZoneFrame) AddFrame(*zones->zoomZoneFrame);
  }
  node().SetLocalPosition(Vec3(Vec2(node().LocalPosition()), 0));
  // Without a controller the default duration and scale step stay in force.
  if (!zones) return;
  zoomZoneScaleMultiplier = zones->zoomZoneScaleMultiplier;
  time = zones->zoomZoneOpenCloseSpeed;
}

void ZoomZoneClickObject::OnDestroy() {
  // The controller may already be gone when a room is torn down. Otherwise its stack must not keep
  // a view that is being destroyed.
  if (ZoomZoneController::instance) ZoomZoneController::instance->Forget(*this);
}

void ZoomZoneClickObject::AddFrame(const Node& frame) {
  if (craftingObject || noFrame || zoomZoneId == kFramelessZone) return;
  // As a child of the content, the frame grows and shrinks with it.
  const Ref<Node> copy = Clone(frame, Content());
  copy->SetLocalRotation({});
  copy->SetLocalPosition(kFramePosition);
  copy->SetActive(true);
}

void ZoomZoneClickObject::InteractableClicked() {
  Log("Zoom zone {} clicked", zoomZoneId);
  ZoomZoneController::instance->FindZoomZoneAndOpen(zoomZoneId, node().Position(), false);
  InteractableObjectEvents::instance->zoomZoneOpened.Raise(this);
}

void ZoomZoneClickObject::CompleteMinigame() { InteractableObjectEvents::instance->completeMinigame.Raise(this); }

void ZoomZoneClickObject::Open() {
  const Ref<ZoomZoneController> zones = ZoomZoneController::instance;
  if (isOpened || !zones || zones->isMoving()) return;
  AssetBar::instance->Deselect(true, true);
  Refresh();
  // Claimed before the animation starts, so other requests are dropped until OpenZoomZone releases
  // it.
  zones->SetMoving(true);
  zones->Add(*this);
  // Read after Add, which has just put the content at the depth of the top view; the way to the
  // middle then runs at that depth.
  startPos = Content().Position();
  tempCor.Stop();
  tempCor = StartRoutine(OpenZoomZone());
  TellOwnMaterials(node(), &SkipAddingZoomZoneMaterial::onOpen);
  // This view is already counted, so 1 means it is the first one and the room behind it has to be
  // darkened.
  if (zones->OpenCount() <= 1) AssetBar::instance->FadeBlackPanel(true);
}

void ZoomZoneClickObject::Close(bool isActiveZoomZone) {
  Log("Closing {}", node().name);
  const Ref<ZoomZoneController> zones = ZoomZoneController::instance;
  if (!isOpened || !zones || zones->isMoving()) return;
  if (!isActiveZoomZone) {
    isActive = false;
    if (const auto collider = Get<Collider>()) collider->SetEnabled(false);
  }
  if (const auto hand = guidance::HintHandController::instance) hand->StopHint();
  zones->SetMoving(true);
  zones->Remove(*this);
  // Remove has moved the content behind the collider. Taking over the new depth keeps the
  // shrinking view there, while x and y still lead back to where it opened.
  startPos.z = Content().Position().z;
  tempCor.Stop();
  tempCor = StartRoutine(CloseZoomZone());
  TellOwnMaterials(node(), &SkipAddingZoomZoneMaterial::onClose);
  // Views remaining underneath still need the dark panel.
  if (!zones->isSomethingOpened()) AssetBar::instance->FadeBlackPanel(false);
}

void ZoomZoneClickObject::Refresh() {
  if (ZoomZoneController::instance->useCustomPositionForCloseButton) SetCustomClosePosition();
}

void ZoomZoneClickObject::SetCustomClosePosition() {
  const Ref<Node> marker = node().Find("xPosition");
  if (!marker) return;
  Log("{} places the close button", zoomZoneId);
  marker->SetActive(false);
  AssetBar::instance->closeZoomZone->SetPosition(marker->Position());
}

Routine ZoomZoneClickObject::OpenZoomZone() {
  const Ref<ZoomZoneController> zones = ZoomZoneController::instance;
  // The views below set the size: with a multiplier of 0.08, the first view opens at 1 and the
  // second at 0.92. CloseZoomZone gets the same number without subtracting, because this view has
  // left the stack by then.
  const float scale = ScaleAbove(zones->OpenCount() - 1);
  InputManager::instance->DisableInputsForDuration(time);
  PlayOwnOrUsual(overrideOpenSound, openSound);
  Content().SetActive(true);
  Content().SetLocalScale(zeroFix);

  const CameraMoveController& camera = *CameraMoveController::instance;
  // The view is centred on the camera, but its x is clamped by the camera controller; the depth
  // stays as it is.
  const Vec3 middle(camera.ClampToFullView(camera.GetMainCamPos().x), 0, Content().Position().z);
  isOpened = true;
  for (float elapsed = ZoomZoneController::kLeastSeconds; elapsed < time; elapsed += kDeltaTime) {
    Pose(elapsed, middle, scale);
    co_await NextFrame();
  }

  // The loop stops before elapsed reaches time, so the exact end pose is set here.
  Content().SetPosition(middle);
  Content().SetLocalScale(Vec3(scale));
  Content().SetActive(true);
  if (const auto tutorial = guidance::TutorialController::instance) tutorial->ZoomZoneOpened(zoomZoneId);
  // Released before the event, so that a listener can open or close a view at once.
  zones->SetMoving(false);
  zones->zoomZoneAnimationFinished.Raise();
}

Routine ZoomZoneClickObject::CloseZoomZone() {
  const Ref<ZoomZoneController> zones = ZoomZoneController::instance;
  const float scale = ScaleAbove(zones->OpenCount());
  PlayOwnOrUsual(overrideCloseSound, closeSound);
  Content().SetActive(true);
  Content().SetLocalScale(Vec3(scale));
  isOpened = false;

  const Vec3 from = Content().Position();
  // Runs the opening backwards: left falls from time, and Pose goes from the open place towards
  // startPos.
  for (float left = time; left >= ZoomZoneController::kLeastSeconds; left -= kDeltaTime) {
    Pose(left, from, scale);
    co_await NextFrame();
  }

  Content().SetPosition(startPos);
  Content().SetLocalScale(zeroFix);
  Content().SetActive(false);
  zones->SetMoving(false);
}

void ZoomZoneClickObject::Pose(float elapsed, Vec3 openPosition, float openScale) {
  const float growth = ZoomZoneController::instance->zoomZoneCurve.Evaluate(elapsed / time);
  // The unclamped blend lets a curve that rises above 1 swell the content past its open size. For
  // a duration of 0.2, an elapsed 0.1 reads the curve at 0.5.
  Content().SetLocalScale(LerpUnclamped(zeroFix, Vec3(openScale), growth));
  Content().SetPosition(Lerp(startPos, openPosition, growth));
}

}  // namespace room
