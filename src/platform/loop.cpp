/*
 * Runs the engine's parts in a fixed order, on which they rely within a tick. `Tick` moves the
 * time on, takes in input, lets the game act, then tweens and animates, and rebuilds the canvases
 * only after `LateUpdate`.
 */
#include "platform/loop.h"

#include "platform/animation/animated.h"
#include "platform/animation/tween.h"
#include "platform/audio/speakers.h"
#include "platform/core/static.h"
#include "platform/core/time.h"
#include "platform/input/input_feed.h"
#include "platform/physics/physics.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/scheduler.h"
#include "platform/storage/prefs.h"
#include "platform/ui/canvas.h"
#include "platform/ui/pointer.h"

namespace platform {

void Tick() {
  Time::Advance();

  // Input and answers.
  InputFeed::Deliver();
  DeliverAnswers();
  Lifecycle::StartNew();

  // Contacts.
  Physics::ReportContacts();
  ResumeRoutines(Phase::FixedStep);

  // Pointer events, then the game's own frame.
  DeliverPointerEvents();
  Physics::ReportTouches();
  Lifecycle::Update();

  // Everything that runs on time.
  RunDelayedCalls();
  RunWorkAhead();
  ResumeRoutines(Phase::Frame);
  AdvanceTweens();
  Animated::AnimateAll();

  Lifecycle::LateUpdate();
  RebuildCanvases();
  ResumeRoutines(Phase::EndOfFrame);

  // What was put off until now.
  Lifecycle::EndTick();
  CanvasesChanged();
  Speakers::FollowVolumes();
  // Comes last, so that preferences changed earlier in the tick are included.
  Prefs::Commit();
}

void SendBackground(bool inBackground) { Lifecycle::SendBackground(inBackground); }

void SendFocus(bool hasFocus) { Lifecycle::SendFocus(hasFocus); }

void Shutdown() {
  // The nodes go first, so that preferences they set while being destroyed are still committed,
  // and before the statics are reset.
  Lifecycle::DestroyEverything();
  Prefs::Commit();
  ResetStatics();
  Time::Restart();
}

}  // namespace platform
