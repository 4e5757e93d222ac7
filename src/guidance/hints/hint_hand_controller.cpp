/*
 * Plays hints as routines that place a hand, set its animator's state, wait, and park it off the
 * screen. ShowHint stops the hint that is running, then waits until hints are allowed, starts the
 * tap or drag that suits the event, or lets a mini-game or keypad show its own. Positions come
 * from the lists of registered things and inventory slots. A tap or drag that cannot find its
 * target asks HintManager to repeat the hint, which can lead back to ShowHint.
 */
#include "guidance/hints/hint_hand_controller.h"

#include "guidance/hints/hint_manager.h"
#include "guidance/tutorial/tutorial_controller.h"
#include "platform/animation/animator.h"
#include "room/camera/camera_move_controller.h"
#include "room/interactables/interactable_collection.h"
#include "room/interactables/keypad.h"
#include "room/interactables/markers.h"
#include "room/inventory/asset_bar.h"
#include "room/inventory/inventory_object_collection.h"
#include "room/minigame/minigame_controller.h"
#include "room/minigame/minigame_object.h"
#include "room/zoom/zoom_zone_click_object.h"
#include "room/zoom/zoom_zone_controller.h"
#include "shell/dialogs/ui_manager.h"

namespace guidance {
namespace {

using namespace room;
using Hand = HintHandController::HandAnimationStates;

// All in seconds.
constexpr float kPause = 0.7f;  // before a tap, a repeat or a retry
constexpr float kSingleTap = 1, kZoneTap = 2, kTapLoop = 3;
constexpr float kKeypadPause = 0.2f;
// The wait of 1 s covers the glide of 0.8 s, so the hand rests for 0.2 s before it rubs or lets
// go.
constexpr float kDragPause = 1.2f, kGlide = 0.8f, kGlideAndRest = 1, kRub = 1.33f, kLetGo = 0.66f;
constexpr float kHeldBackPoll = 0.1f;

bool IsItem(const InventoryObjectCollection& slot, std::string_view name) {
  return !slot.hasParent() && slot.interactableName == name;
}

// A thing also answers to the id of its zoom zone, so a hint to open a zone can name the zone
// alone.
bool Answers(const InteractableCollection& thing, std::string_view name) {
  if (thing.interactableName == name) return true;
  const Ref<ZoomZoneClickObject> zone = thing.Get<ZoomZoneClickObject>();
  return zone && zone->zoomZoneId == name;
}

}  // namespace

// One kind of tap: the animator state, the wait before the target is looked up, and how long the
// hand then stays.
struct HintHandController::TapStyle {
  HandAnimationStates state;
  float pause;
  float seconds;
  std::optional<float> barSeconds;  // without it, the world hand points into the bar too
};

struct HintHandController::DragStyle {
  // The time between the DragIn pose and the start of the glide.
  float grabSeconds;
  Ease ease;
  bool rubs;  // else it drops
};

REGISTER(HintHandController) {
  FIELDS(inactivePosition, assetBarHand, uiHand, animatorParameter);
  OPERATIONS(Setup, LevelFinished, ShowPointerClickOnPosition, HandCollectedAnimation, MoveTransform, RepeatHint);
  OPERATIONS(StopHint, StopAndHoldHint, AllowHint);
  // Pose relies on this: it uses the animator of the first child without a check.
  type.Require("each of the three hands needs a first child with an animator", [](const HintHandController& hands) {
    return List<Ref<Node>>{hands.node(), hands.assetBarHand, hands.uiHand}.All(
        [](const Ref<Node>& hand) { return hand && hand->ChildCount() > 0 && hand->Child(0)->Get<Animator>(); });
  });
}

void HintHandController::Setup() {
  disableHintCompletely = false;
  // Also ends routines that StopHint holds no handle for. StopHint then parks the hands, since a
  // routine that is cut short leaves its hand where it was.
  StopAllRoutines();
  StopHint();
}

bool HintHandController::IsHintEnabled() const {
  const auto hub = shell::UIManager::instance;
  // Three separate holds: StopAndHoldHint until AllowHint, LevelFinished until Setup, and the
  // intro dialog while it is open. Without a UIManager, no dialog counts as open.
  return hintHandEnabled && !disableHintCompletely && !(hub && hub->IsTutorialIntroDialogActive());
}

// Showing.

void HintHandController::ShowHint(ConditionEvent conditionEvent, const List<std::string>& interactableNames) {
  StopHint();
  if (!IsHintEnabled()) {
    // Only the event is kept, not the names: by the time hints are allowed, the condition may be
    // met, so the target is searched for again.
    startStandardHintAfterEnable = StartRoutine(ResumeWhenAllowed(conditionEvent));
    return;
  }
  if (conditionEvent == ConditionEvent::Shaken) Fault("conditionEvent is out of range: the hand cannot show Shaken");

  hintActive = true;
  // An event without a hand animation yields an empty routine, which tests as false here.
  if (Routine animation = AnimationFor(conditionEvent, interactableNames)) {
    currentHintHandCoroutine = StartRoutine(std::move(animation));
  } else {
    ShowOwnHint(conditionEvent, interactableNames);
  }
  if (TutorialController::instance && IsHintEnabled()) TutorialController::instance->ShowHintHHController();
}

// Each event handled here needs names[0], the thing to tap or to pick up. DroppedOn, StayInTime
// and StayOnMove also need names[1], where the drag ends.
Routine HintHandController::AnimationFor(ConditionEvent conditionEvent, const List<std::string>& names) {
  using enum ConditionEvent;
  switch (conditionEvent) {
    case Clicked:
      return Tap({Hand::TapLoop, kPause, kTapLoop, kTapLoop}, names[0]);
    case Collected:
      return Tap({Hand::TapLoop, kPause, kTapLoop}, names[0]);
    case Selected:
    case Deselected:
      return Tap({Hand::TapSingle, 0, kSingleTap}, names[0]);
    case OpenZoomZone:
      return Tap({Hand::TapSingle, kPause, kZoneTap, kSingleTap}, names[0]);
    case DroppedOn:
      return Drag({.grabSeconds = 0.66f, .ease = Ease::EaseInOutCubic, .rubs = false}, names[0], names[1]);
    case StayInTime:
    case StayOnMove:
      return Drag({.grabSeconds = 1, .ease = Ease::EaseInCubic, .rubs = true}, names[0], names[1]);
    default:
      return {};
  }
}

// Mini-games and keypads know best where to point.
void HintHandController::ShowOwnHint(ConditionEvent conditionEvent, const List<std::string>& names) {
  if (conditionEvent == ConditionEvent::CompleteMiniGame) {
    const Ref<MinigameController> minigames = MinigameController::instance;
    if (minigames && minigames->currentMinigame) minigames->currentMinigame->ShowHint();
  } else if (conditionEvent == ConditionEvent::CompleteKeypad) {
    for (const auto& thing : interactableCollections) {
      if (thing->interactableName == names[0]) thing->Get<Keypad>()->ShowHint();
    }
  }
}

// The name is taken by value because the routine goes on after the caller's list may be gone.
Routine HintHandController::Tap(TapStyle style, std::string name) {
  if (style.pause > 0) co_await Seconds(style.pause);
  // Looked up after the pause, so the hand goes to where the thing is by then.
  const Place place = FindInteractablePosition(name, true);
  const bool inBar = place.isAssetBar && style.barSeconds;
  Node& hand = inBar ? *assetBarHand : node();
  if (place.foundInteractable || !style.barSeconds) hand.SetPosition(place.position);
  if (!place.foundInteractable) co_return co_await Retry();

  Pose(hand, style.state);
  // A zone tap, for example, stays 2 s in the room but 1 s in the bar.
  co_await Seconds(inBar ? *style.barSeconds : style.seconds);
  Finish(hand);
}

// Without waiting for the camera, a drop takes 1.2 + 0.66 + 1 + 0.66 = 3.52 s until the hand is
// parked, and a rub 1.2 + 1 + 1 + 1.33 + 0.66 = 5.19 s.
Routine HintHandController::Drag(DragStyle style, std::string source, std::string target) {
  // A drop's target is sought among the room's things only; a rub's may also lie in the bar. The
  // source is looked up later, once a moving camera has come to rest in the case of a drop.
  const Place to = FindInteractablePosition(target, style.rubs);
  co_await Seconds(kDragPause);
  while (!style.rubs && CameraMoveController::instance->movingCamera) co_await NextFrame();
  if (!to.foundInteractable) co_return co_await Retry();

  const Place from = FindInteractablePosition(source, true);
  node().SetPosition(from.position);
  if (!from.foundInteractable) co_return co_await Retry();

  Pose(node(), Hand::DragIn);
  co_await Seconds(style.grabSeconds);
  // Starts a routine of its own and returns at once, so the wait below has to outlast the glide.
  MoveTransform(node().Position(), to.position, kGlide, style.ease);
  co_await Seconds(kGlideAndRest);
  if (style.rubs) {
    Pose(node(), Hand::Erase);
    co_await Seconds(kRub);
  }
  Pose(node(), Hand::DragOut);
  co_await Seconds(kLetGo);
  Finish(node());
}

void HintHandController::MoveTransform(Vec3 start, Vec3 end, float time, Ease ease) {
  // Two glides at once would both set the hand's position in every frame.
  glide.Stop();
  glide = StartRoutine(Glide(start, end, time, ease));
}

Routine HintHandController::Glide(Vec3 start, Vec3 end, float time, Ease ease) {
  co_await Over(time, [&](float t) { node().SetPosition(Lerp(start, end, Eased(ease, t))); });
}

Routine HintHandController::HandCollectedAnimation(Vec3 newPos) {
  node().SetPosition(newPos);
  co_await Seconds(kKeypadPause);
  Pose(node(), Hand::TapLoop);
  co_await Seconds(kTapLoop);
  Finish(node());
}

void HintHandController::ShowPointerClickOnPosition(Ref<Node> posObject, bool loop, bool ui) {
  StopHint();
  // The flag behind isHintActive stays false for such a pointer, since only ShowHint raises it.
  currentHintHandCoroutine = StartRoutine(Point(posObject, loop, ui ? uiHand : Ref(node())));
}

// A looping pointer taps every 2.4 s: 1 s for the tap, 0.7 s at the end of the round and 0.7 s at
// the start of the next.
Routine HintHandController::Point(Ref<Node> posObject, bool loop, Ref<Node> hand) {
  for (;;) {
    co_await Seconds(kPause);
    // Tested after each pause, as the node may have gone while the routine waited.
    if (!posObject) break;
    // While the intro dialog holds hints back, a loop keeps its rhythm without showing the hand,
    // and taps again afterwards. StopAndHoldHint ends the routine altogether.
    if (IsHintEnabled()) {
      hand->SetPosition(posObject->Position());
      Pose(*hand, Hand::TapSingle);
    }
    co_await Seconds(kSingleTap);
    Park(*hand);
    if (!loop) break;
    co_await Seconds(kPause);
  }
  hintActive = false;
}

Routine HintHandController::Retry() {
  co_await Seconds(kPause);
  // This can come back to ShowHint, which stops the very routine that is running here, so no step
  // may depend on running after it.
  RepeatHint();
}

// With false, HintManager stays within the hint group that is already active, so a retry never
// spends a hint.
void HintHandController::RepeatHint() { HintManager::instance->RepeatHint(false); }

Routine HintHandController::ResumeWhenAllowed(ConditionEvent conditionEvent) {
  while (!IsHintEnabled()) co_await RealSeconds(kHeldBackPoll);
  co_await EndOfFrame();
  if (conditionEvent == ConditionEvent::OpenZoomZone) {
    ZoomZoneController::instance->CheckCurrentZoomZone();
  } else {
    HintManager::instance->FindNextConditionFromBlockedHint();
  }
}

// Stopping.

void HintHandController::Pose(Node& hand, HandAnimationStates state) const {
  // The number of the enum value goes to the animator as it is, TapLoop as 1 and DragIn as 7, so
  // the order of the enum has to match the animator's.
  hand.Child(0)->Get<Animator>()->SetInteger(animatorParameter, static_cast<int>(state));
}

void HintHandController::Park(Node& hand) const {
  Pose(hand, Hand::Default);
  hand.SetPosition(inactivePosition);
}

void HintHandController::Finish(Node& hand) {
  Park(hand);
  hintActive = false;
}

// Leaves hintActive and a waiting request alone, unlike StopHint. StopAndHoldHint needs that, so
// that a request can outlast the hold.
void HintHandController::StopAnimation() {
  currentHintHandCoroutine.Stop();
  glide.Stop();
  for (const Ref<Node>& hand : {Ref(node()), assetBarHand, uiHand}) {
    if (hand) Park(*hand);
  }
}

void HintHandController::StopHint() {
  StopAnimation();
  startStandardHintAfterEnable.Stop();
  if (const auto tutorial = TutorialController::instance) tutorial->StopRepeatHintCoroutineHHController();
  hintActive = false;
}

void HintHandController::StopAndHoldHint() {
  hintHandEnabled = false;
  StopAnimation();
}

void HintHandController::AllowHint() {
  // A request waiting in ResumeWhenAllowed is not woken from here; it notices at its next poll,
  // about 0.1 s later at most.
  hintHandEnabled = true;
  if (const auto tutorial = TutorialController::instance) tutorial->AllowHintHHController();
}

// What can be pointed at.

void HintHandController::AddInteractableCollection(Ref<InteractableCollection> collection) {
  interactableCollections.push_back(collection);
}

void HintHandController::RemoveInteractableCollection(Ref<InteractableCollection> collection) {
  interactableCollections.Remove(collection);
}

void HintHandController::AddInventoryCollection(Ref<InventoryObjectCollection> collection) {
  inventoryCollections.push_back(collection);
}

void HintHandController::RemoveInventoryCollection(Ref<InventoryObjectCollection> collection) {
  inventoryCollections.Remove(collection);
}

// Compares the thing's own name only, whereas FindInteractablePosition accepts a zone id as well.
bool HintHandController::canShowHintOnIt(std::string_view interactableName) const {
  return interactableCollections.Any([&](const auto& thing) { return thing->interactableName == interactableName; });
}

HintHandController::Place HintHandController::FindInteractablePosition(std::string_view interactableName,
                                                                       bool inventory) const {
  const auto* slot = inventoryCollections.Find([&](const auto& each) { return IsItem(*each, interactableName); });
  if (inventory && slot) {
    return {.position = AssetBar::instance->returnPos((*slot)->node(), true),
            .foundInteractable = true,
            .isAssetBar = true};
  }
  const auto* thing = interactableCollections.Find([&](const auto& each) { return Answers(*each, interactableName); });
  // The origin in this empty Place also serves as a signal: HintManager keeps waiting for as long
  // as it gets that position.
  if (!thing) return {};
  const Ref<InteractablePivotOffset> pivot = (*thing)->Get<InteractablePivotOffset>();
  return {.position = (*thing)->node().Position() + Vec3(pivot ? pivot->pivotOffset : Vec2(0), 0),
          .foundInteractable = true};
}

// One matching slot with a completeIndex of 1 or more settles it as false. Otherwise an item in
// the bar can be zoomed in on even for a drag, while a thing found only in the room can be only
// when it is not a drag target.
bool HintHandController::isZoomable(std::string_view interactableName, bool isDrag) const {
  bool inBar = false;
  for (const auto& slot : inventoryCollections) {
    if (!IsItem(*slot, interactableName)) continue;
    if (slot->completeIndex >= 1) return false;
    inBar = true;
  }
  return inBar || !isDrag;
}

}  // namespace guidance
