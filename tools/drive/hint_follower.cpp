/*
 * Plays by watching the hint hand and copying it until the goal reaction has occurred. Each turn
 * of Play lets Watch record what the hand does, asks for a hint through UseHelp if no hand shows,
 * and has Copy repeat the gesture with the finger. A listener on ReactionController collects the
 * reactions. Await, which runs the game during the waits, gives up as soon as the goal is among
 * them, so its false can mean success as well as a timeout.
 */
#include "hint_follower.h"

#include "gestures.h"
#include "guidance/hints/hint_hand_controller.h"
#include "guidance/hints/hint_manager.h"
#include "meta/economy/economy_manager.h"
#include "platform/animation/animator.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/screen.h"
#include "platform/ui/pointer.h"
#include "room/camera/camera_move_controller.h"
#include "room/input/input_manager.h"
#include "room/minigame/minigame_controller.h"
#include "room/reactions/reaction_controller.h"
#include "room/zoom/zoom_zone_controller.h"
#include "shell/dialogs/ui_manager.h"

namespace drive {
namespace {

using namespace room;
using guidance::HintHandController;
using shell::DialogIDs;
using shell::UIManager;
using Pose = HintHandController::HandAnimationStates;

// A keypad takes one turn for each symbol, and broadcasts nothing new on the way.
constexpr int kMostIdleTurns = 120;
// Turns in a row in which nothing was touched and no puzzle skipped; the idle turns above count
// those without a new reaction.
constexpr int kMostBlindTurns = 5;

// All in seconds.
constexpr double kGlance = 1.3;  // for a hint that follows by itself
// The unasked wait is the longest because, once help is found locked, the follower can only wait
// for the hint to come.
constexpr double kAskedWait = 5, kUnaskedWait = 12, kGestureWait = 4;
constexpr double kSettleWait = 20, kDialogWait = 4, kButtonWait = 3, kSkipWait = 30;
constexpr double kBarScroll = 0.4, kCarry = 0.7, kRubStroke = 0.25;

constexpr int kRubStrokes = 12;
constexpr float kRubReach = 0.2f, kPullReach = 1.5f;  // world units
constexpr float kCanvasDepth = 2;                     // canvases stand nearer to the camera than this

Pose PoseOf(const Node& hand) {
  return Pose(hand.Child(0)->Get<Animator>()->GetInteger(HintHandController::instance->animatorParameter));
}

/// The hand that taps or drags, if any.
Ref<Node> BusyHand() {
  // The first busy hand wins, in the order room, asset bar, UI.
  const HintHandController& hands = *HintHandController::instance;
  for (const Ref<Node>& hand : {Ref(hands.node()), hands.assetBarHand, hands.uiHand}) {
    const Pose pose = PoseOf(*hand);
    if (pose == Pose::TapLoop || pose == Pose::TapSingle || pose == Pose::DragIn) return hand;
  }
  return {};
}

bool IsHelpOpen() { return UIManager::instance->IsOpen(DialogIDs::HelpDialog); }

// The gameplay screen itself counts as one open dialog and help as a second, so any further dialog
// makes this false.
bool IsInPlay() {
  const UIManager& hub = *UIManager::instance;
  return hub.IsGameplayActive() && hub.openedDialogs.Count() == (IsHelpOpen() ? 2 : 1);
}

bool IsRoomAtRest() {
  return InputManager::instance->isBlockerActive() && !ZoomZoneController::instance->isMoving() &&
         !CameraMoveController::instance->movingCamera;
}

bool IsShown(const std::string& target) { return Target(target).Point(Target::Need::Shown).has_value(); }

// The camera's view is twice its orthographic size high. On a screen of 1000 pixels with a size of
// 5, one unit is 100 pixels and a pull of 1.5 units is 150.
float Pixels(float worldUnits) { return worldUnits * Screen::Size().y / (2 * Camera::Main()->orthographicSize); }

// Used for messages only. Widgets are asked before the room, since they lie over it.
std::string WhatIsAt(Vec2 point) {
  if (!Rect{Vec2(0), Screen::Size()}.Contains(point)) return "a place off the screen";
  if (const Ref<Node> widget = HitTest(point)) return widget->Path();
  const Hit hit = Physics::PointCast(Camera::Main()->ScreenToWorld(point));
  return hit ? hit.node->Path() : "nothing";
}

/// Running out is not what is being tested.
void RefillEmptyWallet() {
  meta::UserInventory& wallet = *meta::EconomyManager::instance->inventory;
  if (wallet.hintsBalance < 1) wallet.AddHints(1);
  if (wallet.skipsBalance < 1) wallet.AddSkips(1);
}

}  // namespace

// A spot in the room is kept in world units and projected anew on each call, so it stays right
// while the camera moves; any other is already in pixels.
Vec2 HintFollower::Spot::OnScreen() const { return isInRoom ? Camera::Main()->WorldToScreen(point) : point; }

// A widget over a spot in the room would catch the finger. For a spot on a canvas the widget is
// the target itself, so it does not count as cover.
bool HintFollower::Spot::IsClear() const {
  return Rect{Vec2(0), Screen::Size()}.Contains(OnScreen()) && !(isInRoom && HitTest(OnScreen()));
}

HintFollower::Spot HintFollower::SpotOf(const Node& hand) {
  const Camera& camera = *Camera::Main();
  const bool isInRoom = hand.Position().z - camera.node().Position().z > kCanvasDepth;
  return {isInRoom ? hand.Position() : camera.WorldToScreen(hand.Position()), isInRoom};
}

HintFollower::HintFollower(Session& session, std::string goal) : session(session), goal(std::move(goal)) {
  listener = ReactionController::instance->hint.Add([this](const std::string& id, CompletionType type) {
    // Reactions of another type and those of spine characters are not kept, so neither can serve
    // as the goal or count as progress.
    if (type != CompletionType::Normal || ReactionController::instance->IsSpineCharacterReaction(id)) return;
    // Only an id not seen before resets the count; the same reaction over and over still runs into
    // the limit.
    if (reactions.insert(id).second) idleTurns = 0;
  });
}

HintFollower::~HintFollower() {
  // The listener holds `this`, so it must go before the follower does. The controller may have
  // gone first, for instance with its scene.
  if (ReactionController::instance) ReactionController::instance->hint.Remove(listener);
}

void HintFollower::Play() {
  while (!reactions.contains(goal)) {
    // Both counters rise each turn and are reset elsewhere, so after a reset five blind turns pass
    // and the sixth fails.
    if (++idleTurns > kMostIdleTurns || ++blindTurns > kMostBlindTurns) {
      Fail("the hints lead no further than \"{}\"; last seen: {}", guidance::HintManager::instance->GetNextCondition(),
           lastSeen);
    }
    std::optional<Gesture> gesture = Watch(hintsComeUnasked ? kUnaskedWait : kGlance);
    if (!gesture && UseHelp()) {
      lastSeen = "a hint that showed no hand";
      gesture = Watch(kAskedWait);
    }
    if (gesture) Copy(*gesture);
  }
}

bool HintFollower::Await(double seconds, const std::function<bool()>& test) {
  // Tests before the first tick, so something already true costs no time, and once more after the
  // last: 3 ticks give up to 4 tests.
  for (auto ticks = TicksFor(static_cast<float>(seconds)); !reactions.contains(goal); --ticks) {
    if (test()) return true;
    if (ticks == 0) break;
    session.Tick();
  }
  return false;
}

// A room that does not come to rest in time is not an error here; the later checks decide. A
// dialog in the way gets one press of the back key, and if more are open the next turn deals with
// them.
void HintFollower::Settle() {
  Await(kSettleWait, IsRoomAtRest);
  if (Await(kDialogWait, IsInPlay) || reactions.contains(goal)) return;
  const List<DialogIDs>& open = UIManager::instance->openedDialogs;
  lastSeen = open.empty() ? "no screen at all" : "the dialog " + EnumName(open.back());
  PressBack(session);
}

std::optional<HintFollower::Gesture> HintFollower::Watch(double seconds) {
  Ref<Node> hand = BusyHand();
  // Of a drag that is under way, the start was missed.
  if (hand) Await(kGestureWait, [&] { return PoseOf(*hand) != Pose::DragIn; });
  // The lambda assigns `hand` on purpose: it may be another hand than the one above. A hand that
  // was already tapping is found again at once.
  if (!Await(seconds, [&] { return bool(hand = BusyHand()); })) return std::nullopt;
  Gesture gesture{SpotOf(*hand)};
  if (PoseOf(*hand) != Pose::DragIn) return gesture;

  // The pose that follows DragIn tells the kind of drag: Erase means rubbing, DragOut letting go,
  // and anything else that it was broken off, which gives no gesture.
  if (!Await(kGestureWait, [&] { return PoseOf(*hand) != Pose::DragIn; })) return std::nullopt;
  gesture.rubs = PoseOf(*hand) == Pose::Erase;
  if (!gesture.rubs && PoseOf(*hand) != Pose::DragOut) return std::nullopt;
  // Read now because the hand stands at the end of its way at this moment.
  gesture.to = SpotOf(*hand);
  return gesture;
}

void HintFollower::Copy(const Gesture& gesture) {
  if (!gesture.from.isInRoom) session.Wait(kBarScroll);
  Settle();
  const auto isClear = [&] { return gesture.from.IsClear() && (!gesture.to || gesture.to->IsClear()); };
  // The camera closes in on one end of a drag, which may leave the other out of view.
  if (!Await(kGlance, isClear)) Pinch(session, Screen::Size() / 2.f, -Screen::Size().y);
  // A second chance after the pinch, which has zoomed out to bring both ends into view.
  const bool canTouch = Await(kButtonWait, isClear);
  lastSeen = "the hand on " + WhatIsAt(gesture.from.OnScreen());
  if (gesture.to) lastSeen += " and moving to " + WhatIsAt(gesture.to->OnScreen());
  if (session.options.verbose) session.Print(lastSeen);
  // Leaves the blind turns standing, so a spot that stays covered ends in failure instead of an
  // endless loop.
  if (!canTouch) return;

  blindTurns = 0;
  gesture.to ? Carry(gesture) : Tap(session, gesture.from.OnScreen());
}

// Needs a gesture with an end. That end is projected again for every move, since the camera can
// shift during the drag.
void HintFollower::Carry(const Gesture& gesture) {
  const Vec2 from = gesture.from.OnScreen();
  Press(session, from);
  // An item leaves the bar sideways; any other way the finger would scroll it.
  if (!gesture.from.isInRoom) MoveTo(session, from - Vec2(Pixels(kPullReach), 0));
  MoveTo(session, gesture.to->OnScreen(), kCarry);
  MoveTo(session, gesture.to->OnScreen(), kRubStroke);  // the camera may have crept on the way
  for (int stroke = 0; gesture.rubs && stroke < kRubStrokes; ++stroke) {
    // Strokes go 0.2 units to the left and right of the spot by turns, beginning on the left;
    // twelve of 0.25 seconds make 3 seconds of rubbing.
    MoveTo(session, gesture.to->OnScreen() + Vec2(Pixels(stroke % 2 ? kRubReach : -kRubReach), 0), kRubStroke);
  }
  Release(session);
}

bool HintFollower::TryTap(const std::string& target, double seconds) {
  std::optional<Vec2> point;
  const auto rests = [&] {
    // Each look swaps in the new point and compares it with the last, so the target must lie still
    // for two looks. A button seen at 300, 340 and 340 is tapped on the third; the first look can
    // never pass.
    const std::optional<Vec2> earlier = std::exchange(point, Target(target).Point(Target::Need::Touchable));
    return point && earlier && Distance(*point, *earlier) < 1;
  };
  if (!Await(seconds, rests)) return false;
  Tap(session, *point);
  return true;
}

// True only if a hint button was tapped, so that Play then waits for a hand.
bool HintFollower::UseHelp() {
  Settle();
  RefillEmptyWallet();
  if (!IsHelpOpen() && !TryTap("HelpButton", kButtonWait)) return false;
  if (!Await(kButtonWait, [] { return IsShown("HelpDialog/Tray"); })) return false;

  for (const std::string look : {"HelpDialog/Hint", "HelpDialog/HintAgain", "HelpDialog/FreeHint"}) {
    // Only the first button shown is tried, even if the tap does not succeed.
    if (IsShown(look)) return TryTap(look, kButtonWait);
  }
  if (IsShown("HelpDialog/SkipPuzzle")) {
    const Ref<MinigameController> puzzles = MinigameController::instance;
    // Set beforehand, so that it stands in the failure message if the tap or the wait does not
    // succeed.
    lastSeen = "a puzzle that a skip did not end";
    if (TryTap("HelpDialog/SkipPuzzle", kButtonWait) &&
        Await(kSkipWait, [&] { return !puzzles->IsMiniGameActive(); })) {
      lastSeen = "a skipped puzzle";
      blindTurns = 0;
    }
    // False even after a skip that worked, as no hand will follow; the reset above has already
    // counted it as progress.
    return false;
  }
  // Reached when help offers neither a hint nor a skip. From now on Play gives each hint the
  // longer wait before it turns to help again.
  hintsComeUnasked = true;  // the tutorial has locked the button
  TryTap("HelpDialog/CloseHelp", kButtonWait);
  return false;
}

}  // namespace drive
