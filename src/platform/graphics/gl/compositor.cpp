#include "platform/graphics/gl/compositor.h"

#include <GLES3/gl3.h>

namespace platform::gl {

void Compositor::BeginFrame(bool patient) {
  ++frame;
  device.Sweep(patient);
  std::erase_if(passes, [](const auto& entry) { return entry.second.target.expired(); });
}

void Compositor::Prepare(const Texture* target, DrawList& list) {
  recorder.Record(target, list);
  for (DrawList::Batch& batch : list.batches) {
    const Texture* shown = batch.fill.texture;
    if (!shown || shown->GetKind() != Texture::Kind::Target) continue;
    Pass& pass = passes[shown];
    pass.target = shown->weak_from_this();
    if (pass.inProgress) {
      batch = {};  // a picture cannot show itself
    } else {
      Refresh(shown, pass);
      batch.fill.stamp += pass.version << 32;
    }
  }
}

bool Compositor::Refresh(const Texture* target, Pass& pass) {
  if (std::exchange(pass.frame, frame) == frame) return false;
  pass.inProgress = true;
  Prepare(target, pass.wanted);
  pass.inProgress = false;
  if (pass.wanted == pass.drawn) return false;

  std::swap(pass.wanted, pass.drawn);
  device.Draw(pass.drawn, target);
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

bool Compositor::DrawIfChanged() {
  BeginFrame(false);
  // One frame may be drawn by the driver while the next is made, as behind a shown window that waits at its swap. A
  // hidden window does not wait, and a software driver would queue frame upon frame, each with its own memory.
  WaitForQueuedFrame();
  if (!Refresh(nullptr, screen)) return false;
  queuedFrame = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
  // A window that is not shown does not hand its frames to the driver on the swap, and a software driver keeps every
  // texture that the queued drawing uses, deleted or not, until they are: the pictures of each level left would stay.
  glFlush();
  return true;
}

Bitmap Compositor::Capture() {
  BeginFrame(true);
  DrawList list;
  Prepare(nullptr, list);
  const TexturePtr picture = Texture::Target(list.size);
  device.Draw(list, picture.get());
  return device.Read(*picture);
}

}  // namespace platform::gl
