// Moving a node along a chain of straight or curved segments.
#pragma once

#include "game.h"
#include "platform/animation/curve.h"

namespace toolkit {

/// The point of the cubic curve with these four control points. `t` may overshoot 0..1.
Vec3 CalcBezierPoint(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float t);

/// A place, rotation and scale that a path passes through.
class BezierCurveTransformPathPoint final : public Component {
 public:
  static void Describe(Type<BezierCurveTransformPathPoint>& type);

  Vec3 Position() const { return node().Position(); }
  Vec3 StartTangentPosition() const { return Position() + node().WorldRotation() * startTangent; }
  Vec3 EndTangentPosition() const { return Position() + node().WorldRotation() * endTangent; }

  /// Where a curve that leaves here is pulled, and one that arrives. They turn with the node but do not scale.
  Vec3 startTangent{0, 0, -1}, endTangent{0, 0, 1};
};

struct BezierCurveTransformSegment {
  static void Describe(Type<BezierCurveTransformSegment>& type);
  void Reverse() { std::swap(startPoint, endPoint); }

  float duration = 1;
  Curve curve;
  Ref<BezierCurveTransformPathPoint> startPoint, endPoint;
};

/// Drives the world position, rotation and scale of `target` along its segments.
class BezierCurveTransformAnimation final : public Component {
 public:
  enum class Status { Idle, Running, Paused, Stopped };
  /// Once; round and round; pausing after each segment; one segment for ever.
  enum class LoopMode { Default, LoopAnimation, Discrete, LoopSegment };
  enum class PathMode { Linear, Bezier };
  /// Ranges to draw a tangent from.
  struct RandomTangent {
    Vec2 minMaxX, minMaxY, minMaxZ;
  };
  struct Pose {
    Vec3 position;
    Rotation rotation;
    Vec3 scale;
  };

  static void Describe(Type<BezierCurveTransformAnimation>& type);
  /// Flies `target` along a curve of its own, which then goes away.
  static Ref<BezierCurveTransformAnimation> CreateRandomBezier(Ref<Node> target, Vec3 startPosition, Vec3 endPosition,
                                                               const RandomTangent& startTangent,
                                                               const RandomTangent& endTangent, float duration);
  /// Gives a node a world scale; an axis on which its parent is flat or mirrored gets 0.
  static void SetLossyScale(Node& node, Vec3 scale);

  /// From the beginning of the current segment. The target is placed at once.
  void Play() { StartSegment(segmentIndex); }
  void StartSegment(int index);
  void Pause();
  void Resume();
  /// Back to the first segment, leaving the target where it is.
  void Stop();
  /// Seeks, and pauses there.
  void Process(float seekTime);
  /// Runs a chain that does not loop to its next rest at once.
  void Finish();

  void ReverseSegments();
  void ReverseSegment(int segment);

  bool IsRunning() const { return status == Status::Running && segments.HasIndex(segmentIndex); }
  BezierCurveTransformSegment& ActiveSegment() { return segments[segmentIndex]; }
  /// Nothing when that segment lacks a point. Past the end it is the last point, unless `loop` wraps it round.
  std::optional<Pose> GetPoint(int section, float progress, bool loop) const;

  Ref<Node> target;
  List<BezierCurveTransformSegment> segments;
  PathMode pathMode = PathMode::Linear;
  LoopMode loopMode = LoopMode::Default;
  bool playOnAwake = false, restartOnEnable = false;
  Event<> onAnimationEndEvent;

  Status status = Status::Idle;
  int segmentIndex = 0;
  float time = 0, segmentTime = 0, segmentProcess = 0;

 private:
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void ProcessSegment(float deltaTime);
  void StopSegment();
  float DurationBefore(int index) const;
};

}  // namespace toolkit
