// Where two frames of one target differ, so that only those pixels are drawn again.
#pragma once

#include "platform/graphics/draw_list.h"

namespace platform {

/// Pixels of a target from its left, bottom, right and top edges, y up as in a draw list; the right and top are past
/// it.
using PixelBox = glm::ivec4;

/// At most `most` boxes that together hold every pixel where `after` may look different from `before`, when each is
/// drawn on its own: none when they look the same, the whole target when their sizes or backgrounds differ or the boxes
/// would cover more than `mostShare` of it. Drawing `after` within the boxes over a target that shows `before` gives
/// what drawing it whole would. `alsoChanged` are known to differ, as where a picture shown changed.
std::vector<PixelBox> ChangedArea(const DrawList& before, const DrawList& after, size_t most, double mostShare = 0.5,
                                  std::span<const PixelBox> alsoChanged = {});

}  // namespace platform
