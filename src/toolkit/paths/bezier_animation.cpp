/*
 * Moves a target by turning elapsed time into a segment and a progress along it. Update feeds
 * frame time to ProcessSegment, which eases the progress, asks GetPoint for a pose between the
 * segment's two points and writes it to the target. Once a segment's time has run out, StopSegment
 * goes by `loopMode` to repeat, pause, move on or stop. StartSegment and Process set the clock by
 * hand and share the same placing step, and Update advances only while the status is Running.
 */
#include "toolkit/paths/bezier_animation.h"

#include "platform/core/motion.h"
namespace toolkit {
namespace {

constexpr float kMinScale = 0.00001f;
// A flight ends on the first frame past its duration, so the path has to outlive that duration or
// the target could stop short of the end.
constexpr float kFlightLingerSeconds = 0.2f;

Vec3 Draw(const BezierCurveTransformAnimation::RandomTangent& ranges) {
  const auto within = [](Vec2 range) { return Random::Range(range.x, range.y); };
  return Vec3{within(ranges.minMaxX), within(ranges.minMaxY), within(ranges.minMaxZ)};
}

Ref<BezierCurveTransformPathPoint> AddPoint(Ref<Node> path, std::string name, Vec3 position) {
  const Ref<Node> point = CreateNode(std::move(name), path);
  point->SetPosition(position);
  return point->Add<BezierCurveTransformPathPoint>();
}

}  // namespace

REGISTER(BezierCurveTransformPathPoint) { FIELDS(startTangent, endTangent); }

REGISTER(BezierCurveTransformSegment) {
  FIELDS(duration, curve, startPoint, endPoint);
  type.Require("a duration cannot be negative",
               [](const BezierCurveTransformSegment& segment) { return segment.duration >= 0; });
}

REGISTER(BezierCurveTransformAnimation) {
  FIELDS(target, segments, pathMode, loopMode, playOnAwake, restartOnEnable, segmentIndex, onAnimationEndEvent);
  OPERATIONS(Play, StartSegment, Pause, Resume, Stop, Process, ReverseSegments, ReverseSegment);
}

// The four weights add up to 1, so 0 gives `a` and 1 gives `d`. Halfway they are 1/8, 3/8, 3/8 and
// 1/8.
Vec3 CalcBezierPoint(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float t) {
  const float u = 1 - t;
  return u * u * u * a + 3 * u * u * t * b + 3 * u * t * t * c + t * t * t * d;
}

Ref<BezierCurveTransformAnimation> BezierCurveTransformAnimation::CreateRandomBezier(
    Ref<Node> target, Vec3 startPosition, Vec3 endPosition, const RandomTangent& startTangent,
    const RandomTangent& endTangent, float duration) {
  const Ref<Node> path = CreateNode("Bezier " + target->name);
  const auto start = AddPoint(path, "Start", startPosition), end = AddPoint(path, "End", endPosition);
  // Only these two tangents shape a segment that runs from `start` to `end`.
  start->startTangent = Draw(startTangent);
  end->endTangent = Draw(endTangent);

  const auto flight = path->Add<BezierCurveTransformAnimation>();
  flight->pathMode = PathMode::Bezier;
  flight->target = target;
  flight->segments = {{.duration = std::max(duration, 0.f), .startPoint = start, .endPoint = end}};
  flight->Play();
  DestroyAfter(path, duration + kFlightLingerSeconds);
  return flight;
}

void BezierCurveTransformAnimation::SetLossyScale(Node& node, Vec3 scale) {
  const Vec3 outer = node.Parent() ? node.Parent()->WorldScale() : Vec3(1);
  // Dividing by the parent's scale cancels it out: a wanted 3 under a parent of 2 becomes 1.5. The
  // threshold avoids dividing by almost nothing.
  for (int axis = 0; axis < 3; ++axis) scale[axis] = outer[axis] < kMinScale ? 0 : scale[axis] / outer[axis];
  node.SetLocalScale(scale);
}

void BezierCurveTransformAnimation::Awake() {
  if (playOnAwake) Play();
}

void BezierCurveTransformAnimation::OnEnable() {
  if (restartOnEnable) Play();
}

void BezierCurveTransformAnimation::Update() {
  if (!IsRunning()) return;
  if (loopMode != LoopMode::LoopAnimation && loopMode != LoopMode::LoopSegment) Motion::Note();
  ProcessSegment(kDeltaTime);
}

float BezierCurveTransformAnimation::DurationBefore(int index) const {
  float sum = 0;
  for (int i = 0; i < index; ++i) sum += segments[i].duration;
  return sum;
}

void BezierCurveTransformAnimation::StartSegment(int index) {
  if (index >= segments.Count()) return;
  time = DurationBefore(index);
  segmentIndex = index;
  segmentTime = 0;
  status = Status::Running;
  ProcessSegment(0);
}

void BezierCurveTransformAnimation::Pause() {
  if (status == Status::Running) status = Status::Paused;
}

void BezierCurveTransformAnimation::Resume() {
  if (status == Status::Paused) status = Status::Running;
}

void BezierCurveTransformAnimation::Stop() {
  time = segmentTime = segmentProcess = 0;
  segmentIndex = 0;
  status = Status::Stopped;
}

void BezierCurveTransformAnimation::Process(float seekTime) {
  time = seekTime;
  if (segments.empty()) return;

  // Only a loop with some length may wrap, or the search below would never end when every duration
  // is 0.
  const bool wraps = loopMode == LoopMode::LoopAnimation && DurationBefore(segments.Count()) > 0;
  segmentIndex = 0;
  segmentTime = seekTime;
  // With durations of 1 and 2, a seek to 3.5 leaves 2.5 in the second segment, then wraps to 0.5
  // in the first; without the wrap it is cut to 2, the end of the chain.
  while (segmentTime > ActiveSegment().duration) {
    if (segmentIndex + 1 == segments.Count() && !wraps) {
      segmentTime = ActiveSegment().duration;
    } else {
      segmentTime -= ActiveSegment().duration;
      segmentIndex = (segmentIndex + 1) % segments.Count();
    }
  }
  ProcessSegment(0);
  status = Status::Paused;
}

void BezierCurveTransformAnimation::Finish() {
  // Endless modes do not come to rest, so the loop below would not end. Stepping through the rest,
  // not jumping, still raises the end event when the chain runs out.
  if (loopMode == LoopMode::LoopAnimation || loopMode == LoopMode::LoopSegment) return;
  while (IsRunning()) ProcessSegment(kDeltaTime);
}

void BezierCurveTransformAnimation::ProcessSegment(float deltaTime) {
  time += deltaTime;
  segmentTime += deltaTime;
  const float duration = ActiveSegment().duration;
  segmentProcess = duration <= 0 ? 1 : ActiveSegment().curve.Evaluate(segmentTime / duration);

  if (const auto pose = GetPoint(segmentIndex, segmentProcess, loopMode == LoopMode::LoopAnimation); pose && target) {
    target->SetPosition(pose->position);
    target->SetWorldRotation(pose->rotation);
    SetLossyScale(*target, pose->scale);
  }
  // Must stay a strict comparison: a segment of length 0 then lasts until the next frame, where
  // otherwise `StartSegment` and this call could recurse without end in a loop.
  if (segmentTime > duration) StopSegment();
}

void BezierCurveTransformAnimation::StopSegment() {
  if (loopMode == LoopMode::LoopSegment) return StartSegment(segmentIndex);

  if (++segmentIndex >= segments.Count()) {
    onAnimationEndEvent.Raise();
    loopMode == LoopMode::LoopAnimation ? StartSegment(0) : Stop();
  } else if (loopMode == LoopMode::Discrete) {
    // The index has already moved on, so `Resume` plays the next segment from its start.
    Pause();
    segmentTime = segmentProcess = 0;
  } else {
    StartSegment(segmentIndex);
  }
}

void BezierCurveTransformAnimation::ReverseSegments() {
  // Order and direction must both turn: A to B, B to C becomes C to B, B to A. On a curve each
  // point then lends its other tangent, so the way back may differ.
  std::ranges::reverse(segments);
  for (BezierCurveTransformSegment& segment : segments) segment.Reverse();
}

void BezierCurveTransformAnimation::ReverseSegment(int segment) {
  if (segments.HasIndex(segment)) segments[segment].Reverse();
}

auto BezierCurveTransformAnimation::GetPoint(int section, float progress, bool loop) const -> std::optional<Pose> {
  if (section < 0) LogError("section is out of range: {}", section);
  if (section < 0 || segments.empty()) return std::nullopt;

  if (section >= segments.Count() && !loop) {
    const auto last = segments.back().endPoint;
    if (!last) return std::nullopt;
    return Pose{last->Position(), last->node().WorldRotation(), last->node().WorldScale()};
  }

  const BezierCurveTransformSegment& segment = segments[section % segments.Count()];
  const auto from = segment.startPoint, to = segment.endPoint;
  if (!from || !to) return std::nullopt;
  return Pose{pathMode == PathMode::Bezier ? CalcBezierPoint(from->Position(), from->StartTangentPosition(),
                                                             to->EndTangentPosition(), to->Position(), progress)
                                           : Lerp(from->Position(), to->Position(), progress),
              Lerp(from->node().WorldRotation(), to->node().WorldRotation(), progress),
              Lerp(from->node().WorldScale(), to->node().WorldScale(), progress)};
}

}  // namespace toolkit
