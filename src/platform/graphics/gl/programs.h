// The shader programs. Each holds only the features it is asked for, since a software rasteriser pays for every line.
#pragma once

#include "platform/graphics/draw_list.h"

namespace platform::gl {

class Programs {
 public:
  Programs() = default;
  Programs(const Programs&) = delete;
  ~Programs();

  /// Selects the program for `fill` and sets its values. `toDevice` scales (xy) and shifts (zw) pixels to clip space.
  void Use(const Fill& fill, glm::vec4 toDevice);

  /// Selects one direction of the blur, for corners given in clip space. `step` is the uv distance between samples.
  void UseBlur(glm::vec2 step);

 private:
  struct Program {
    unsigned name = 0;
    int toDevice, cutoff, parameters, outline, clip, clipSoftness, toUnitSquare, maskUv, blurStep, over;
  };

  const Program& Select(unsigned features);

  std::map<unsigned, Program> programs;
};

}  // namespace platform::gl
