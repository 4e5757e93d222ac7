#include "platform/graphics/gl/graphics_device.h"

#include <GLES3/gl3.h>

#include "platform/core/fault.h"

namespace platform::gl {
namespace {

using Corner = DrawList::Corner;

constexpr int kBlurReach = 4;  // samples on each side of the centre
// How long a frame waits for pictures still being decoded, such as those of a level being loaded behind its loading
// screen, before it is drawn without them.
constexpr std::chrono::milliseconds kPatience{12};

const void* Offset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

template <class T>
void Stream(GLenum buffer, std::span<const T> items) {
  glBufferData(buffer, items.size_bytes(), items.data(), GL_STREAM_DRAW);
}

void SetStencil(Fill::Stencil mode) {
  using enum Fill::Stencil;
  const bool marks = mode == Mark;
  glColorMask(!marks, !marks, !marks, !marks);
  if (mode == Ignore) return glDisable(GL_STENCIL_TEST);
  if (mode == Clear) return glClear(GL_STENCIL_BUFFER_BIT);
  glEnable(GL_STENCIL_TEST);
  glStencilFunc(marks ? GL_ALWAYS : mode == Inside ? GL_EQUAL : GL_NOTEQUAL, 1, 1);
  glStencilOp(GL_KEEP, GL_KEEP, marks ? GL_REPLACE : GL_KEEP);
}

/// `origin`: where the framebuffer's first pixel lies on the target, for one that holds only a part of it.
void SetScissor(const std::optional<glm::vec4>& clip, Pixels size, bool topDown, const std::optional<PixelBox>& within,
                glm::ivec2 origin = glm::ivec2(0)) {
  if (!clip && !within) return glDisable(GL_SCISSOR_TEST);
  glm::ivec4 box = clip ? glm::ivec4(glm::round(glm::clamp(*clip, glm::vec4(0), glm::vec4(size, size))))
                        : glm::ivec4(0, 0, size.x, size.y);
  if (within)
    box = {glm::max(glm::ivec2(box), glm::ivec2(*within)),
           glm::min(glm::ivec2(box.z, box.w), glm::ivec2(within->z, within->w))};
  glEnable(GL_SCISSOR_TEST);
  glScissor(box.x - origin.x, (topDown ? size.y - box.w : box.y) - origin.y, std::max(box.z - box.x, 0),
            std::max(box.w - box.y, 0));
}

/// The pixels that a batch's triangles may touch, with a pixel to spare.
PixelBox Reach(const DrawList& list, const DrawList::Batch& batch) {
  glm::vec2 low(INFINITY), high(-INFINITY);
  for (uint32_t i = batch.first; i < batch.first + batch.count; ++i) {
    const glm::vec2 at = list.corners[list.indices[i]].position;
    low = glm::min(low, at);
    high = glm::max(high, at);
  }
  // An empty batch, or a corner far off any screen, must not turn into an integer it cannot be.
  constexpr float kFar = 1e6f;
  low = glm::clamp(glm::floor(low), -kFar, kFar);
  high = glm::clamp(glm::ceil(high), -kFar, kFar);
  return {glm::ivec2(low) - 1, glm::ivec2(high) + 1};
}

bool Overlap(const PixelBox& a, const PixelBox& b) { return a.x < b.z && b.x < a.z && a.y < b.w && b.y < a.w; }

/// Whether the batch marks a mask, wipes the marks or is cut by them.
bool Masked(const DrawList::Batch& batch) { return batch.fill.stencil != Fill::Stencil::Ignore; }

/// Plain colour, pictures, greyed pictures and text, each clipped softly or not, and pictures drawn small.
std::vector<Fill> CommonFills(const Texture* picture, const Texture* glyphs) {
  std::vector<Fill> fills;
  for (const bool softClip : {false, true}) {
    const auto add = [&](Fill fill) {
      if (softClip) {
        fill.clip = glm::vec4(0, 0, 1, 1);
        fill.clipSoftness = glm::vec2(1);
      }
      fills.push_back(fill);
    };
    add({});
    add({.texture = glyphs, .effect = Fill::Effect::DistanceField});
    for (const bool shrunk : {false, true}) {
      for (const Fill::Effect effect : {Fill::Effect::Plain, Fill::Effect::Grey}) {
        add({.texture = picture, .shrunk = shrunk, .effect = effect});
      }
    }
  }
  // The picture behind a dialog, with its dimming folded in or not.
  fills.push_back({.texture = picture, .opaque = true});
  fills.push_back({.texture = picture, .over = glm::vec4(0, 0, 0, 0.5f), .opaque = true});
  return fills;
}

}  // namespace

/// A texture on the device, which can also be drawn into.
class GraphicsDevice::Surface {
 public:
  Surface(Pixels size, GLenum format, const void* rows) : size(size) {
    glGenTextures(1, &texture);
    Bind();
    glTexImage2D(GL_TEXTURE_2D, 0, format == GL_RED ? GL_R8 : GL_RGBA8, size.x, size.y, 0, format, GL_UNSIGNED_BYTE,
                 rows);
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
      glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
    }
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
      glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
    }
  }
  explicit Surface(Pixels size) : Surface(glm::max(size, 1), GL_RGBA, nullptr) {}
  Surface(const Surface&) = delete;

  ~Surface() {
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &stencil);
    glDeleteTextures(1, &texture);
  }

  void Bind() const { glBindTexture(GL_TEXTURE_2D, texture); }

  /// Makes this what is drawn into and read from.
  void Select() {
    if (!framebuffer) CreateFramebuffer();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
  }

  void ScaleInto(Surface& other) {
    Select();
    other.Select();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, other.size.x, other.size.y, GL_COLOR_BUFFER_BIT, GL_LINEAR);
  }

  const Pixels size;

 private:
  void CreateFramebuffer() {
    glGenRenderbuffers(1, &stencil);
    glBindRenderbuffer(GL_RENDERBUFFER, stencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, size.x, size.y);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil);
  }

  GLuint texture = 0;
  GLuint framebuffer = 0;
  GLuint stencil = 0;
};

/// What the device keeps for one `Texture`.
struct GraphicsDevice::Resident {
  std::weak_ptr<const Texture> owner;
  uint64_t stamp = 0;
  int64_t drawnInFrame = 0;
  std::optional<Surface> surface;
  std::optional<Surface> halved, blurredAcross, blurred;
  glm::vec2 blurRadius;  // of `blurred`; zero when that is out of date
};

GraphicsDevice::GraphicsDevice() {
  glGenBuffers(1, &cornerBuffer);
  glGenBuffers(1, &indexBuffer);
  glBindBuffer(GL_ARRAY_BUFFER, cornerBuffer);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Corner), Offset(offsetof(Corner, position)));
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Corner), Offset(offsetof(Corner, uv)));
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Corner), Offset(offsetof(Corner, color)));
  glVertexAttribPointer(3, 1, GL_UNSIGNED_BYTE, GL_FALSE, sizeof(Corner), Offset(offsetof(Corner, shrunk)));
  for (const GLuint attribute : {0, 1, 2, 3}) glEnableVertexAttribArray(attribute);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glDisable(GL_DITHER);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

GraphicsDevice::~GraphicsDevice() {
  glDeleteBuffers(1, &cornerBuffer);
  glDeleteBuffers(1, &indexBuffer);
}

void GraphicsDevice::Sweep(bool patient) {
  ++frame;
  patience = patient ? std::chrono::steady_clock::time_point::max() : std::chrono::steady_clock::now() + kPatience;
  const bool all = Texture::LettingGoOfUnheld();
  // Made again when the next mask comes.
  if (all) maskedPart.reset();
  std::erase_if(residents, [&](const auto& entry) {
    const std::shared_ptr<const Texture> owner = entry.second->owner.lock();
    if (!owner) return true;
    if ((!all && frame - entry.second->drawnInFrame < Texture::kFramesKeptUnheld) || !owner->CanBeLetGo()) return false;
    owner->LetGo();
    return true;
  });
  Texture::SweepDecoded();
}

GraphicsDevice::Resident* GraphicsDevice::Load(const Texture& texture) {
  if (const auto found = residents.find(&texture);
      found != residents.end() && found->second->stamp == texture.Stamp()) {
    found->second->drawnInFrame = frame;
    return found->second.get();
  }
  if (texture.GetKind() == Texture::Kind::Color && !texture.Decoded(patience)) {
    drewAll = false;
    return nullptr;
  }
  std::unique_ptr<Resident>& resident = residents[&texture];

  resident.reset(new Resident{.owner = texture.weak_from_this(), .stamp = texture.Stamp(), .drawnInFrame = frame});
  if (texture.GetKind() == Texture::Kind::Alpha) {
    resident->surface.emplace(texture.Size(), GL_RED, texture.AlphaRows().data());
  } else if (texture.GetKind() == Texture::Kind::Target) {
    resident->surface.emplace(texture.Size());
  } else {
    Bitmap bitmap(Pixels(1));  // a picture that cannot be read stays invisible
    Guarded(nullptr, [&] { bitmap = texture.TakePremultiplied(); });
    resident->surface.emplace(bitmap.size, GL_RGBA, bitmap.pixels.data());
  }
  return resident.get();
}

// Works at a quarter of the size, where a blur costs a sixteenth and looks the same.
void GraphicsDevice::Blur(Resident& resident, glm::vec2 radius) {
  static const std::array<Corner, 3> kCover = {
      {{{-1, -1}, {0, 0}, Rgba(255)}, {{3, -1}, {2, 0}, Rgba(255)}, {{-1, 3}, {0, 2}, Rgba(255)}}};
  if (!resident.blurred) {
    resident.halved.emplace(resident.surface->size / 2);
    resident.blurredAcross.emplace(resident.surface->size / 4);
    resident.blurred.emplace(resident.surface->size / 4);
  }
  const auto pass = [&](const Surface& from, Surface& to, glm::vec2 direction) {
    to.Select();
    from.Bind();
    programs.UseBlur(radius * direction / float{kBlurReach});
    glDrawArrays(GL_TRIANGLES, 0, kCover.size());
  };
  glDisable(GL_BLEND);
  Stream<Corner>(GL_ARRAY_BUFFER, kCover);
  resident.surface->ScaleInto(*resident.halved);
  pass(*resident.halved, *resident.blurredAcross, {1, 0});
  pass(*resident.blurredAcross, *resident.blurred, {0, 1});
  resident.blurRadius = radius;
}

void GraphicsDevice::Draw(const DrawList& list, const Texture* target, std::span<const PixelBox> within) {
  drewAll = true;
  // Blurring draws too, so it comes before the target is selected.
  for (const DrawList::Batch& batch : list.batches) {
    if (batch.fill.blur == glm::vec2(0)) continue;
    Resident* resident = Load(*batch.fill.texture);
    if (resident && resident->blurRadius != batch.fill.blur) Blur(*resident, batch.fill.blur);
  }
  if (target) {
    const auto kept = residents.find(target);
    if (kept == residents.end() || kept->second->stamp != target->Stamp()) within = {};
    Resident& resident = *Load(*target);
    resident.surface->Select();
    resident.blurRadius = {};
  } else {
    SelectWindowFrame(list, within);
  }
  drawnWithin.assign(within.begin(), within.end());
  if (drawnWithin.empty()) drawnWithin.push_back(PixelBox(0, 0, list.size));
  glClearColor(list.background.r, list.background.g, list.background.b, list.background.a);
  glEnable(GL_BLEND);
  Stream<Corner>(GL_ARRAY_BUFFER, list.corners);
  Stream<uint32_t>(GL_ELEMENT_ARRAY_BUFFER, list.indices);
  // Masks need a stencil. Where the window has none, what they touch is drawn apart, into a picture of that part of
  // the screen, which has one, and copied over; the rest goes straight to the window.
  const bool masksApart =
      !target && !keptIsDrawn &&
      std::ranges::any_of(list.batches, [](const DrawList::Batch& batch) { return Masked(batch); }) &&
      !WindowHasStencil();
  // The driver takes in every call for the frame whether or not it draws anything within the box, some tens of
  // kilobytes each: a batch that lies outside a box, which would draw nothing there, is left out of it. Wiping the
  // marks is drawing within the box, so it stays.
  std::vector<PixelBox> reach;
  if (!within.empty() || masksApart) {
    reach.reserve(list.batches.size());
    for (const DrawList::Batch& batch : list.batches) reach.push_back(Reach(list, batch));
  }
  const auto drawWithin = [&](const std::optional<PixelBox>& box, bool masks) {
    SetScissor(std::nullopt, list.size, target != nullptr, box, partOrigin);
    glClear(GL_COLOR_BUFFER_BIT);
    for (size_t i = 0; i < list.batches.size(); ++i) {
      const DrawList::Batch& batch = list.batches[i];
      const bool outside =
          box && batch.count > 0 && batch.fill.stencil != Fill::Stencil::Clear && !Overlap(reach[i], *box);
      if (!outside && (masks || !Masked(batch))) DrawBatch(batch, list.size, target != nullptr, box);
    }
  };
  if (within.empty()) drawWithin(std::nullopt, !masksApart);
  for (const PixelBox& box : within) drawWithin(box, !masksApart);
  if (masksApart) {
    // Outside the reach of what masks touch, leaving it out changed nothing.
    PixelBox touched(list.size, 0, 0);
    for (size_t i = 0; i < list.batches.size(); ++i) {
      if (list.batches[i].count == 0 || !Masked(list.batches[i])) continue;
      touched = {glm::min(glm::ivec2(touched), glm::ivec2(reach[i])),
                 glm::max(glm::ivec2(touched.z, touched.w), glm::ivec2(reach[i].z, reach[i].w))};
    }
    std::vector<PixelBox> apart;
    PixelBox all(list.size, 0, 0);
    const PixelBox whole(0, 0, list.size);
    for (const PixelBox& box : within.empty() ? std::span(&whole, 1) : within) {
      const PixelBox both(glm::max(glm::ivec2(box), glm::ivec2(touched)),
                          glm::min(glm::ivec2(box.z, box.w), glm::ivec2(touched.z, touched.w)));
      if (both.x >= both.z || both.y >= both.w) continue;
      apart.push_back(both);
      all = {glm::min(glm::ivec2(all), glm::ivec2(both)),
             glm::max(glm::ivec2(all.z, all.w), glm::ivec2(both.z, both.w))};
    }
    // A picture of that part of the screen alone, as small as what masks touch.
    const Pixels partSize = glm::max(glm::ivec2(all.z, all.w) - glm::ivec2(all), 1);
    if (!maskedPart || glm::any(glm::lessThan(maskedPart->size, partSize))) {
      maskedPart = std::make_unique<Surface>(maskedPart ? glm::max(maskedPart->size, partSize) : partSize);
    }
    maskedPart->Select();
    partOrigin = glm::ivec2(all);
    glViewport(-partOrigin.x, -partOrigin.y, list.size.x, list.size.y);
    for (const PixelBox& box : apart) drawWithin(box, true);
    partOrigin = glm::ivec2(0);
    glDisable(GL_SCISSOR_TEST);
    SetStencil(Fill::Stencil::Ignore);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    for (const PixelBox& box : apart) {
      const glm::ivec4 from = box - glm::ivec4(all.x, all.y, all.x, all.y);
      glBlitFramebuffer(from.x, from.y, from.z, from.w, box.x, box.y, box.z, box.w, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }
  glDisable(GL_SCISSOR_TEST);
  SetStencil(Fill::Stencil::Ignore);
  if (!target && keptIsDrawn) {
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, list.size.x, list.size.y, 0, 0, list.size.x, list.size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }
}

void GraphicsDevice::SelectWindowFrame(const DrawList& list, std::span<const PixelBox>& within) {
  const PixelBox whole(0, 0, list.size);
  if (within.size() == 1 && within.front() == whole) within = {};
  keptIsDrawn = !windowKeepsFrame && !within.empty();
  if (!keptIsDrawn) {
    // Copying a kept frame over would cost as much again as drawing it. A window that grew or shrank has a new back
    // buffer, with nothing kept in it.
    if (windowKeepsFrame && std::exchange(windowSize, list.size) != list.size) within = {};
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, list.size.x, list.size.y);
    keptIsShown = false;
    windowBoxes.assign(within.begin(), within.end());
    if (windowBoxes.empty()) windowBoxes.push_back(whole);
    return;
  }
  // The window's own frame may be lost at each swap, so the kept one is drawn into and copied over.
  if (!frameKept || frameKept->size != list.size) {
    frameKept = std::make_unique<Surface>(list.size);
    keptIsShown = false;
  }
  if (!std::exchange(keptIsShown, true)) within = {};
  windowBoxes = {whole};
  frameKept->Select();
}

void GraphicsDevice::KeepFrameInWindow() {
  windowKeepsFrame = true;
  frameKept.reset();
  keptIsShown = false;
  windowSize = {};
}

bool GraphicsDevice::WindowHasStencil() {
  if (!windowHasStencil) {
    GLint kind = GL_NONE, bits = 0;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Asking the size of a buffer that is not there is an error.
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_STENCIL, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE, &kind);
    if (kind != GL_NONE) {
      glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_STENCIL, GL_FRAMEBUFFER_ATTACHMENT_STENCIL_SIZE, &bits);
    }
    windowHasStencil = bits >= 8;
  }
  return *windowHasStencil;
}

bool GraphicsDevice::WarmUp() {
  const Texture *picture = nullptr, *glyphs = nullptr;
  for (const auto& [texture, resident] : residents) {
    if (resident->owner.expired()) continue;
    if (texture->GetKind() == Texture::Kind::Color && !picture) picture = texture;
    if (texture->GetKind() == Texture::Kind::Alpha && !glyphs) glyphs = texture;
  }
  const std::vector<Fill> fills = CommonFills(picture, glyphs);
  if (warmed == fills.size()) return false;
  if (!picture || !glyphs) return true;
  static const std::array<Corner, 6> kPixel = {{{{0, 0}, {0, 0}, Rgba(0)},
                                                {{2, 0}, {1, 0}, Rgba(0)},
                                                {{0, 2}, {0, 1}, Rgba(0)},
                                                {{0, 0}, {0, 0}, Rgba(0)},
                                                {{0, 0}, {1, 0}, Rgba(0)},
                                                {{0, 0}, {0, 1}, Rgba(0)}}};
  static const std::array<uint32_t, 6> kOrder = {0, 1, 2, 3, 4, 5};
  Stream<Corner>(GL_ARRAY_BUFFER, kPixel);
  Stream<uint32_t>(GL_ELEMENT_ARRAY_BUFFER, kOrder);
  // Of no colour, so that the pixel stays as it was, or, what is not blended, of no size; into the window and the kept
  // frame, as the driver makes code for each. Every drawing sets its own viewport.
  const Fill& fill = fills[warmed++];
  const DrawList::Batch batch{.fill = fill, .first = fill.opaque ? 3u : 0u, .count = 3};
  glEnable(GL_BLEND);
  for (const bool kept : {false, true}) {
    if (kept && !frameKept) continue;
    kept ? frameKept->Select() : glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, 1, 1);
    DrawBatch(batch, Pixels(1), false, PixelBox(0, 0, 1, 1));
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glDisable(GL_SCISSOR_TEST);
  return true;
}

// A texture's first row is its top, the window's is its bottom.
void GraphicsDevice::DrawBatch(const DrawList::Batch& batch, Pixels size, bool topDown,
                               const std::optional<PixelBox>& within) {
  const Fill& fill = batch.fill;
  const Resident* mask = fill.mask.texture ? Load(*fill.mask.texture) : nullptr;
  const Resident* picture = fill.texture ? Load(*fill.texture) : nullptr;
  // A picture that came in after the blurring was left out is blurred in the next frame.
  const Surface* shown = !picture                    ? nullptr
                         : fill.blur == glm::vec2(0) ? &*picture->surface
                         : picture->blurred          ? &*picture->blurred
                                                     : nullptr;
  if ((fill.mask.texture && !mask) || (fill.texture && !shown)) {
    drewAll = false;
    return;
  }
  if (mask) {
    glActiveTexture(GL_TEXTURE1);
    mask->surface->Bind();
    glActiveTexture(GL_TEXTURE0);
  }
  if (shown) shown->Bind();
  const float up = topDown ? -1 : 1;
  programs.Use(fill, {2.f / size.x, 2 * up / size.y, -1, -up});
  SetScissor(fill.clip, size, topDown, within, partOrigin);
  SetStencil(fill.stencil);
  if (fill.opaque) glDisable(GL_BLEND);
  glDrawElements(GL_TRIANGLES, batch.count, GL_UNSIGNED_INT, Offset(batch.first * sizeof(uint32_t)));
  if (fill.opaque) glEnable(GL_BLEND);
}

Bitmap GraphicsDevice::Read(const Texture& target) {
  Bitmap bitmap(target.Size());
  Load(target)->surface->Select();
  glReadPixels(0, 0, bitmap.size.x, bitmap.size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
  return bitmap;
}

}  // namespace platform::gl
