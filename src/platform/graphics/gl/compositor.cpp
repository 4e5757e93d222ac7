#include "platform/graphics/gl/compositor.h"

#include <GLES3/gl3.h>

#include <bit>

#include "platform/core/motion.h"
#include "platform/graphics/renderer.h"

namespace platform::gl {
namespace {

/// Each box of the screen drawn again is one more pass over its draw list.
constexpr size_t kMostBoxes = 6;
/// While the scene is calm, a picture shown only blurred is drawn again at most every this many frames: at the 20
/// frames a second of a calm scene, four times a second.
constexpr uint64_t kCalmBlurredFrames = 5;
/// How long the screen shows nothing but loops before the driver is given work ahead.
constexpr int64_t kRestTicks = 30;

/// While the scene is calm, a frame in which nothing has moved this many pixels since the last one, nor changed its
/// colour by this many steps of 255, and nothing else has changed, is left out, and the next one drawn: loops that
/// move under a pixel a tick or fade slowly, such as turning rays, a sleeper's breath or twinkling motes, are drawn
/// ten times a second, the quicker ones twenty.
constexpr float kSlowStep = 4;
constexpr int kSlowShade = 12;

/// Past this share of the screen, a frame is drawn whole rather than in boxes: in boxes it is copied to the window
/// whole after, unless the window keeps its own frame, where only a pass for each box is left to pay for.
constexpr double kMostShareCopied = 0.5;
constexpr double kMostShareKept = 0.9;

bool Crept(const DrawList::Corner& from, const DrawList::Corner& to) {
  return from.uv == to.uv && from.shrunk == to.shrunk &&
         !glm::any(
             glm::greaterThanEqual(glm::abs(glm::ivec4(from.color) - glm::ivec4(to.color)), glm::ivec4(kSlowShade))) &&
         !glm::any(glm::greaterThanEqual(glm::abs(from.position - to.position), glm::vec2(kSlowStep)));
}

/// Whether a triangle is so faint that its coming or going is a slow step too, as a mote's or a bubble's that fades in
/// or out.
bool Faint(const DrawList& list, const uint32_t* indices) {
  return std::all_of(indices, indices + 3, [&](uint32_t index) {
    return !glm::any(glm::greaterThanEqual(glm::ivec4(list.corners[index].color), glm::ivec4(kSlowShade)));
  });
}

/// Whether `after` differs from `before` only in where its corners are and in their colour, each by less than a slow
/// step, and in faint triangles that came or went.
bool OnlyCreeps(const DrawList& before, const DrawList& after) {
  if (before.size != after.size || before.background != after.background ||
      before.batches.size() != after.batches.size()) {
    return false;
  }
  for (size_t b = 0; b < after.batches.size(); ++b) {
    const DrawList::Batch &was = before.batches[b], &is = after.batches[b];
    if (!(was.fill == is.fill)) return false;
    const uint32_t *from = &before.indices[was.first], *to = &after.indices[is.first];
    uint32_t i = 0, j = 0;
    while (i < was.count || j < is.count) {
      if (i < was.count && j < is.count &&
          std::equal(
              from + i, from + i + 3, to + j,
              [&](uint32_t a, uint32_t c) { return Crept(before.corners[a], after.corners[c]); })) {
        i += 3, j += 3;
      } else if (i < was.count && Faint(before, from + i)) {
        i += 3;
      } else if (j < is.count && Faint(after, to + j)) {
        j += 3;
      } else {
        return false;
      }
    }
  }
  return true;
}

/// `wanted` with each batch that has only crept since `drawn` as it was in `drawn`, so that a quick change beside a
/// slow one can be drawn in its boxes alone, the slow one coming a frame later as when a frame is left out for
/// creeping. None when no batch only crept.
std::optional<DrawList> HoldCrept(const DrawList& drawn, const DrawList& wanted) {
  if (drawn.size != wanted.size || drawn.background != wanted.background ||
      drawn.batches.size() != wanted.batches.size()) {
    return std::nullopt;
  }
  std::optional<DrawList> shown;
  for (size_t b = 0; b < wanted.batches.size(); ++b) {
    const DrawList::Batch &was = drawn.batches[b], &is = wanted.batches[b];
    if (!(was.fill == is.fill) || was.count != is.count) continue;
    const uint32_t *from = &drawn.indices[was.first], *to = &wanted.indices[is.first];
    bool same = true, crept = true;
    for (uint32_t k = 0; k < is.count && crept; ++k) {
      const DrawList::Corner &a = drawn.corners[from[k]], &c = wanted.corners[to[k]];
      if (a == c) continue;
      same = false;
      crept = Crept(a, c);
    }
    if (same || !crept) continue;
    const auto offset = static_cast<uint32_t>(wanted.corners.size());
    if (!shown) {
      shown = wanted;
      shown->corners.insert(shown->corners.end(), drawn.corners.begin(), drawn.corners.end());
    }
    for (uint32_t k = 0; k < is.count; ++k) shown->indices[is.first + k] = from[k] + offset;
  }
  return shown;
}

}  // namespace

bool FillsTarget(const DrawList& list, const DrawList::Batch& batch) {
  if (batch.count != 6) return false;
  glm::vec2 low(INFINITY), high(-INFINITY);
  for (uint32_t i = batch.first; i < batch.first + batch.count; ++i) {
    const glm::vec2 at = list.corners[list.indices[i]].position;
    low = glm::min(low, at);
    high = glm::max(high, at);
  }
  if (glm::any(glm::greaterThan(low, glm::vec2(0))) || glm::any(glm::lessThan(high, glm::vec2(list.size))))
    return false;
  // Two triangles fill the box when each has three of its corners and they leave out opposite ones.
  int leftOut[2] = {0, 0};
  for (int triangle = 0; triangle < 2; ++triangle) {
    int corners = 0;
    for (uint32_t i = 0; i < 3; ++i) {
      const glm::vec2 at = list.corners[list.indices[batch.first + 3 * triangle + i]].position;
      if ((at.x != low.x && at.x != high.x) || (at.y != low.y && at.y != high.y)) return false;
      corners |= 1 << ((at.x == high.x) | (at.y == high.y) << 1);
    }
    if (std::popcount(static_cast<unsigned>(corners)) != 3) return false;
    leftOut[triangle] = std::countr_zero(static_cast<unsigned>(~corners & 0xf));
  }
  return (leftOut[0] ^ leftOut[1]) == 3;
}

void FoldWashes(DrawList& list, size_t cover) {
  Fill& under = list.batches[cover].fill;
  const auto isWash = [&](const DrawList::Batch& batch) {
    const Fill& fill = batch.fill;
    if (fill.texture || fill.effect != Fill::Effect::Plain || fill.stencil != Fill::Stencil::Ignore || fill.clip ||
        fill.mask.texture || fill.over != glm::vec4(0) || !FillsTarget(list, batch)) {
      return false;
    }
    const Rgba color = list.corners[list.indices[batch.first]].color;
    return std::all_of(&list.indices[batch.first], &list.indices[batch.first + batch.count],
                       [&](uint32_t index) { return list.corners[index].color == color; });
  };
  size_t end = cover + 1;
  for (; end < list.batches.size() && isWash(list.batches[end]); ++end) {
    const glm::vec4 wash = glm::vec4(list.corners[list.indices[list.batches[end].first]].color) / 255.f;
    // Premultiplied, as the blending would lay it over.
    under.over = wash + under.over * (1 - wash.a);
  }
  list.batches.erase(list.batches.begin() + static_cast<ptrdiff_t>(cover + 1),
                     list.batches.begin() + static_cast<ptrdiff_t>(end));
}

void Compositor::BeginFrame(bool patient) {
  ++frame;
  if (Texture::LettingGoOfUnheld()) Renderer::HoldWhatIsShown();
  device.Sweep(patient);
  std::erase_if(passes, [](const auto& entry) { return entry.second.target.expired(); });
}

bool Compositor::IsOpaqueCover(const DrawList& list, const DrawList::Batch& batch) const {
  const Fill& fill = batch.fill;
  if (!fill.texture || fill.texture->GetKind() != Texture::Kind::Target) return false;
  if (fill.effect != Fill::Effect::Plain || fill.mask.texture || fill.clip || fill.stencil != Fill::Stencil::Ignore) {
    return false;
  }
  // A picture that a camera drew over an opaque background stays opaque, blurred or not.
  const auto pass = passes.find(fill.texture);
  if (pass == passes.end() || pass->second.drawn.size == Pixels(0) || pass->second.drawn.background.a < 1) return false;
  for (uint32_t i = batch.first; i < batch.first + batch.count; ++i) {
    if (list.corners[list.indices[i]].color.a != 255) return false;
  }
  return FillsTarget(list, batch);
}

void Compositor::DropCovered(DrawList& list) const {
  for (size_t i = list.batches.size(); i-- > 0;) {
    if (!IsOpaqueCover(list, list.batches[i])) continue;
    // Marks made under it may still cut what comes after it.
    const auto marks = [](const DrawList::Batch& batch) { return batch.fill.stencil == Fill::Stencil::Mark; };
    if (std::ranges::any_of(list.batches.begin(), list.batches.begin() + static_cast<ptrdiff_t>(i), marks)) return;
    list.batches.erase(list.batches.begin(), list.batches.begin() + static_cast<ptrdiff_t>(i));
    list.batches.front().fill.opaque = true;
    FoldWashes(list, 0);
    return;
  }
}

void Compositor::Prepare(const Texture* target, DrawList& list) {
  recorder.Record(target, list);
  const auto shownSharp = [&](const Texture* shown) {
    return std::ranges::any_of(list.batches, [&](const DrawList::Batch& batch) {
      return batch.fill.texture == shown && batch.fill.blur == glm::vec2(0);
    });
  };
  for (DrawList::Batch& batch : list.batches) {
    const Texture* shown = batch.fill.texture;
    if (!shown || shown->GetKind() != Texture::Kind::Target) continue;
    Pass& pass = passes[shown];
    pass.target = shown->weak_from_this();
    if (pass.inProgress) {
      batch = {};  // a picture cannot show itself
    } else {
      const bool held = calm && batch.fill.blur != glm::vec2(0) && pass.drawnAt > 0 &&
                        frame - pass.drawnAt < kCalmBlurredFrames && !shownSharp(shown);
      if (!held) Refresh(shown, pass);
      batch.fill.stamp += pass.version << 32;
    }
  }
  DropCovered(list);
}

std::optional<std::vector<PixelBox>> Compositor::CoverChange(const DrawList& drawn, const DrawList& wanted) const {
  if (drawn.batches.empty() || wanted.batches.empty() || drawn.size != wanted.size) return std::nullopt;
  const DrawList::Batch &was = drawn.batches.front(), &is = wanted.batches.front();
  const Texture* picture = is.fill.texture;
  if (!is.fill.opaque || !picture || picture->GetKind() != Texture::Kind::Target || was.count != is.count) {
    return std::nullopt;
  }
  Fill unchanged = was.fill;
  unchanged.stamp = is.fill.stamp;
  if (!(unchanged == is.fill) || is.fill.stamp - was.fill.stamp != uint64_t{1} << 32) return std::nullopt;
  const auto pass = passes.find(picture);
  if (pass == passes.end() || pass->second.changed.empty()) return std::nullopt;
  // Its lowest and highest corners on the screen, and where they are in the picture.
  glm::vec2 low(INFINITY), high(-INFINITY), lowUv, highUv;
  for (uint32_t i = 0; i < is.count; ++i) {
    const DrawList::Corner &a = drawn.corners[drawn.indices[was.first + i]],
                           &c = wanted.corners[wanted.indices[is.first + i]];
    if (a != c) return std::nullopt;
    if (glm::all(glm::lessThanEqual(c.position, low))) low = c.position, lowUv = c.uv;
    if (glm::all(glm::greaterThanEqual(c.position, high))) high = c.position, highUv = c.uv;
  }
  if (glm::any(glm::equal(lowUv, highUv))) return std::nullopt;
  // A blur spreads each pixel over its radius, and each of the steps at smaller sizes by a few pixels more.
  constexpr float kBlurSpread = 16;
  const glm::vec2 size(picture->Size()), reach = is.fill.blur * size + kBlurSpread;
  std::vector<PixelBox> boxes;
  for (const PixelBox& box : pass->second.changed) {
    // A target's first row, where its texture coordinates start, is its top.
    const auto onScreen = [&](glm::vec2 at) {
      const glm::vec2 uv(at.x / size.x, 1 - at.y / size.y);
      return low + (uv - lowUv) / (highUv - lowUv) * (high - low);
    };
    const glm::vec2 a = onScreen(glm::vec2(box.x, box.y) - reach), b = onScreen(glm::vec2(box.z, box.w) + reach);
    boxes.emplace_back(glm::ivec2(glm::floor(glm::min(a, b))), glm::ivec2(glm::ceil(glm::max(a, b))));
  }
  return boxes;
}

bool Compositor::Refresh(const Texture* target, Pass& pass) {
  if (std::exchange(pass.frame, frame) == frame) return false;
  pass.inProgress = true;
  Prepare(target, pass.wanted);
  pass.inProgress = false;
  // Only where it changed is drawn again.
  std::vector<PixelBox> changed;
  if (target) {
    // A target keeps what was drawn into it and is never copied, so boxes cost only their pixels.
    changed = ChangedArea(pass.drawn, pass.wanted, kMostBoxes, kMostShareKept);
    if (changed.empty()) return false;
  } else {
    // Where the window keeps its frame a box costs only its pixels; otherwise it is copied across with the rest.
    const double share = keptInWindow ? kMostShareKept : kMostShareCopied;
    // A picture over the whole screen that was drawn again only in part is compared as unchanged, but for its boxes.
    const std::optional<std::vector<PixelBox>> coverChanged = CoverChange(pass.drawn, pass.wanted);
    const struct SameCover {
      Fill* fill;
      uint64_t stamp;
      ~SameCover() {
        if (fill) fill->stamp = stamp;
      }
    } sameCover{coverChanged ? &pass.drawn.batches.front().fill : nullptr,
                pass.drawn.batches.empty() ? 0 : pass.drawn.batches.front().fill.stamp};
    if (coverChanged) sameCover.fill->stamp = pass.wanted.batches.front().fill.stamp;
    const std::span<const PixelBox> alsoChanged = coverChanged ? *coverChanged : std::span<const PixelBox>();
    changed = ChangedArea(pass.drawn, pass.wanted, kMostBoxes, share, alsoChanged);
    if (changed.empty()) return false;
    if (calm && !showsOlder && !coverChanged && OnlyCreeps(pass.drawn, pass.wanted)) {
      showsOlder = true;
      return false;
    }
    bool held = false;
    if (calm && !showsOlder && keptInWindow) {
      if (std::optional<DrawList> shown = HoldCrept(pass.drawn, pass.wanted)) {
        std::vector<PixelBox> fewer = ChangedArea(pass.drawn, *shown, kMostBoxes, share, alsoChanged);
        if (fewer.empty()) {
          showsOlder = true;
          return false;
        }
        if (fewer.size() > 1 || fewer.front() != PixelBox(0, 0, pass.wanted.size)) {
          changed = std::move(fewer);
          pass.wanted = std::move(*shown);
          held = true;
        }
      }
    }
    showsOlder = held;
  }

  std::swap(pass.wanted, pass.drawn);
  device.Draw(pass.drawn, target, changed);
  pass.changed.assign(device.DrawnWithin().begin(), device.DrawnWithin().end());
  pass.drawnAt = device.DrewAll() ? frame : 0;
  if (!device.DrewAll()) pass.drawn = {};  // so that the next frame draws it again
  ++pass.version;
  return true;
}

namespace {

constexpr uint64_t kLongestWaitNs = 2'000'000'000;

}  // namespace

Compositor::~Compositor() {
  if (queuedFrame) glDeleteSync(static_cast<GLsync>(queuedFrame));
}

void Compositor::WaitForQueuedFrame() {
  if (!queuedFrame) return;
  const auto fence = static_cast<GLsync>(std::exchange(queuedFrame, nullptr));
  glClientWaitSync(fence, GL_SYNC_FLUSH_COMMANDS_BIT, kLongestWaitNs);
  glDeleteSync(fence);
}

void Compositor::KeepFrameInWindow() {
  keptInWindow = true;
  device.KeepFrameInWindow();
}

bool Compositor::DrawIfChanged(bool calm) {
  BeginFrame(false);
  this->calm = calm;
  // One frame may be drawn by the driver while the next is made, as behind a shown window that waits at its swap. A
  // hidden window does not wait, and a software driver would queue frame upon frame, each with its own memory.
  WaitForQueuedFrame();
  const bool changed = Refresh(nullptr, screen);
  if (warming && Motion::OnlyLoopsFor(kRestTicks)) warming = device.WarmUp();
  if (!changed) return false;
  queuedFrame = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
  // A window that is not shown does not hand its frames to the driver on the swap, and a software driver keeps every
  // texture that the queued drawing uses, deleted or not, until they are: the pictures of each level left would stay.
  glFlush();
  return true;
}

Bitmap Compositor::Capture() {
  BeginFrame(true);
  calm = false;
  DrawList list;
  Prepare(nullptr, list);
  const TexturePtr picture = Texture::Target(list.size);
  device.Draw(list, picture.get());
  return device.Read(*picture);
}

}  // namespace platform::gl
