/*
 * Starts a prize along its Bezier path and fades parts of the dialog meanwhile.
 */
#include "meta/rewards/reward_flight.h"

#include "toolkit/fades/timed_fades.h"
#include "toolkit/paths/bezier_follow.h"

namespace meta {
namespace {

constexpr float kFadeDelay = 0.3f, kFadeSeconds = 0.6f;

}  // namespace

void LaunchRewardFlight(Ref<Node> flight) {
  if (!flight) return;
  // Set before activation, so the scale is in place when the flight starts.
  flight->Get<toolkit::BezierFollow>()->SetFinalScale(Vec3(toolkit::BezierFollow::kPrizeScale));
  flight->SetActive(true);
}

void FadeForRewardFlight(Ref<Node> part) {
  if (!part) return;
  const auto fade = part->Get<toolkit::FadeInOutCanvasGroup>();
  // The timing has to be set before `FadeOut` starts.
  fade->fadeOffsetInterval = kFadeDelay;
  fade->secondsToFade = kFadeSeconds;
  if (part->IsActive()) fade->FadeOut();
}

}  // namespace meta
