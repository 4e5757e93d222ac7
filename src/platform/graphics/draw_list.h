// One frame of one target as plain data: what the scene hands to the graphics device.
// Two equal lists give the same picture, which is how an unchanged frame is recognised.
#pragma once

#include "platform/graphics/texture.h"

namespace platform {

/// Everything but the vertices that decides how triangles are filled. Places are in pixels of the target, y up.
struct Fill {
  enum class Effect : uint8_t { Plain, Grey, Wave, DistanceField };
  enum class Stencil : uint8_t { Ignore, Clear, Mark, Inside, Outside };

  /// A picture whose alpha multiplies what is drawn; nothing is drawn beside it.
  struct Mask {
    const Texture* texture = nullptr;
    glm::mat3x2 toUnitSquare;
    glm::vec4 uv;  // at the square's (0, 0) and at its (1, 1)
    bool operator==(const Mask&) const = default;
  };

  const Texture* texture = nullptr;  // none: plain colour
  uint64_t stamp = 0;
  bool shrunk = false;  // some of its corners are `shrunk`
  Effect effect = Effect::Plain;
  Stencil stencil = Stencil::Ignore;  // `Clear` wipes the marks and draws nothing
  float cutoff = 0;                   // the least alpha that marks
  glm::vec3 parameters;               // a wave's phase, frequency, amplitude; a field's dilation, outline, softness
  glm::vec4 outline;                  // a field's outline colour, premultiplied
  glm::vec2 blur;                     // radius as a fraction of the texture
  std::optional<glm::vec4> clip;      // left, bottom, right, top
  glm::vec2 clipSoftness;
  Mask mask;
  glm::vec4 over{0};    // a plain colour laid over all of it, premultiplied: a wash folded into what it covers
  bool opaque = false;  // hides all that is under it, so that it need not be blended

  bool operator==(const Fill&) const = default;
};

struct DrawList {
  struct Corner {
    glm::vec2 position;
    glm::vec2 uv;
    Rgba color;           // premultiplied; alpha 0 adds light
    bool shrunk = false;  // drawn so small that one sample a pixel would look ragged; the same on all of a triangle
    bool operator==(const Corner&) const = default;
  };

  /// A run of `indices` drawn in one call.
  struct Batch {
    Fill fill;
    uint32_t first = 0;
    uint32_t count = 0;
    bool operator==(const Batch&) const = default;
  };

  /// Starts over on a cleared target, keeping the memory.
  void Clear(glm::vec4 color) {
    background = color;
    batches.clear();
    corners.clear();
    indices.clear();
  }

  bool operator==(const DrawList&) const = default;

  Pixels size;
  glm::vec4 background;  // premultiplied
  std::vector<Batch> batches;
  std::vector<Corner> corners;
  std::vector<uint32_t> indices;
};

}  // namespace platform
