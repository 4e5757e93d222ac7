// The flight of a reward's icon to its counter.
#pragma once

#include "game.h"

namespace toolkit {

/// Flies once each time its node is switched on, calls "FinishedRewardAnimation" on the reporter, and switches its node
/// off.
class BezierFollow final : public Component {
 public:
  static void Describe(Type<BezierFollow>& type);
  /// The size at which reward icons arrive.
  static constexpr float kPrizeScale = 0.65f;

  void SetFinalScale(Vec3 scale) { endScale = scale; }

  Ref<Node> obj_to_Animate;
  /// With neither of them active there is no flight.
  Ref<Node> obj_to_Animate_origin_1, obj_to_Animate_origin_2;
  Ref<Node> obj_to_Animate_finish;
  /// The first one is flown; its four children are the control points.
  List<Ref<Node>> routes;
  Vec3 endScale;
  bool copyStartLocalScaleFromSource = false;
  Ref<Node> obj_to_report_finished_anim;

 private:
  void OnEnable() override;
  void Update() override;
  Routine Fly();
  Vec3 ControlPoint(int index) const { return routes[0]->Child(index)->Position(); }

  Vec3 startScale;
  bool coroutineAllowed = false;
};

/// Lays a flight's route from the prize to its counter when its node is switched on.
class WonMoneyAnimation final : public Component {
 public:
  static void Describe(Type<WonMoneyAnimation>& type);

  Ref<Node> prizeOrigin, animatedPrize, finalPrizePosition, startRoutePoint, finalRoutePoint;

 private:
  void OnEnable() override;
};

}  // namespace toolkit
