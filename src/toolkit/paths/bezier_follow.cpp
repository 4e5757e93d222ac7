/*
 * Flies an object along a curve once for each time its node is enabled with an active source.
 * OnEnable places the object and arms a flag, the next Update starts Fly, and Fly reports to
 * another node and switches its own off, so that enabling it again starts a new flight.
 * WonMoneyAnimation positions two route points and sets the final scale.
 */
#include "toolkit/paths/bezier_follow.h"

#include "toolkit/paths/bezier_animation.h"

namespace toolkit {
namespace {

// A flight takes 1 / 0.8 = 1.25 seconds, however long the route is.
constexpr float kSpeedModifier = 0.8f;  // of the route, a second

}  // namespace

REGISTER(BezierFollow) {
  FIELDS(obj_to_Animate, obj_to_Animate_origin_1, obj_to_Animate_origin_2, obj_to_Animate_finish, routes, endScale,
         copyStartLocalScaleFromSource, obj_to_report_finished_anim);
  OPERATIONS(SetFinalScale);
  type.Require("the first route needs four control points",
               [](const BezierFollow& self) { return self.routes[0]->ChildCount() >= 4; });
}

REGISTER(WonMoneyAnimation) {
  FIELDS(prizeOrigin, animatedPrize, finalPrizePosition, startRoutePoint, finalRoutePoint);
}

void BezierFollow::OnEnable() {
  const auto isActive = [](Ref<Node> candidate) { return candidate && candidate->IsActive(); };
  const Ref<Node> source = isActive(obj_to_Animate_origin_1) ? obj_to_Animate_origin_1 : obj_to_Animate_origin_2;
  if (!isActive(source)) return node().SetActive(false);

  if (copyStartLocalScaleFromSource) obj_to_Animate->SetLocalScale(source->LocalScale());
  obj_to_Animate_finish->SetPosition(ControlPoint(3));
  obj_to_Animate->SetPosition(ControlPoint(0));
  // Read after the optional copy, so the scaling starts from the source's size.
  startScale = obj_to_Animate->LocalScale();
  coroutineAllowed = true;
}

void BezierFollow::Update() {
  if (std::exchange(coroutineAllowed, false)) StartRoutine(Fly());
}

Routine BezierFollow::Fly() {
  // Read once, so moving the route does not bend a flight under way.
  const Vec3 points[] = {ControlPoint(0), ControlPoint(1), ControlPoint(2), ControlPoint(3)};
  for (float t = 0; (t += kDeltaTime * kSpeedModifier) <= 1;) {
    obj_to_Animate->SetPosition({Vec2(CalcBezierPoint(points[0], points[1], points[2], points[3], t)), 0});
    // Scaling fills the second half: at 0.75 it is halfway to `endScale`.
    if (t > 0.5f) obj_to_Animate->SetLocalScale(Lerp(startScale, endScale, (t - 0.5f) * 2));
    co_await EndOfFrame();
  }
  if (!CallOnComponents(*obj_to_report_finished_anim, "FinishedRewardAnimation")) {
    LogError("FinishedRewardAnimation has no receiver on {}", obj_to_report_finished_anim->Path());
  }
  node().SetActive(false);
}

void WonMoneyAnimation::OnEnable() {
  startRoutePoint->SetPosition(prizeOrigin->Position());
  finalRoutePoint->SetPosition(finalPrizePosition->Position());
  animatedPrize->Get<BezierFollow>()->endScale = Vec3(BezierFollow::kPrizeScale);
}

}  // namespace toolkit
