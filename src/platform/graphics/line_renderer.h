#pragma once

#include "platform/graphics/renderer.h"

namespace platform {

/// A line through points, with round ends and corners. Width and colour blend from its start to its end.
class LineRenderer final : public Renderer {
 public:
  static void Describe(Type<LineRenderer>& type);
  void Draw(Painter& painter) const override;

  List<Vec3> positions;
  /// Otherwise the positions and widths are in the node's frame.
  bool useWorldSpace = true;
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  Color startColor;
  Color endColor;
};

}  // namespace platform
