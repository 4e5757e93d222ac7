#pragma once

#include "platform/graphics/gl/graphics_device.h"
#include "platform/graphics/scene_recorder.h"

namespace platform::gl {

/// Whether the batch is two triangles that fill the whole target.
bool FillsTarget(const DrawList& list, const DrawList::Batch& batch);
/// Folds the plain washes of one colour over the whole target that come straight after `batches[cover]`, a picture
/// that fills the target and hides all behind it, into that picture's `over`: the same pixels, as it is opaque, with
/// a layer the size of the target fewer for each.
void FoldWashes(DrawList& list, size_t cover);

/// Decides what has to be drawn: the screen when it would look different, and before it the target textures that it
/// shows, when they would.
class Compositor {
 public:
  Compositor() = default;
  Compositor(const Compositor&) = delete;
  ~Compositor();

  /// Draws into the window. False when there was no need. Pictures still being decoded may be left out for a few
  /// frames. While the scene is `calm`, nothing moving but loops, a picture that is shown only blurred is brought up to
  /// date a few times a second: what moves in it is smeared out of sight. And while all that changed has only moved
  /// or changed its colour, and by little, or is too faint to see come or go, every other frame is left out.
  bool DrawIfChanged(bool calm = false);
  void Invalidate() { screen.drawn = {}; }
  /// For a window that keeps its back buffer from frame to frame: frames are drawn into it, only where they changed,
  /// and while the scene is calm what only crept is held for a frame where something else changed, as when a frame is
  /// left out for creeping.
  void KeepFrameInWindow();
  /// Where the last frame drawn changed the window.
  std::span<const PixelBox> DrawnBoxes() const { return device.WindowBoxes(); }
  /// Whether some common ways of drawing are yet to be made ready ahead.
  bool Warming() const { return warming; }
  /// The screen's picture, without touching the window, and with every picture in it.
  Bitmap Capture();

 private:
  /// What one target holds.
  struct Pass {
    std::weak_ptr<const Texture> target;
    DrawList drawn, wanted;
    uint64_t version = 0;           // grows with every drawing
    uint64_t frame = 0;             // when it was last brought up to date
    uint64_t drawnAt = 0;           // when it was last drawn with every picture in it
    std::vector<PixelBox> changed;  // where its last drawing changed it
    bool inProgress = false;
  };

  void BeginFrame(bool patient);
  /// Waits until the driver has finished the frame before the last one handed to it.
  void WaitForQueuedFrame();
  /// Fills `list` for `target` and brings the target textures that it shows up to date.
  void Prepare(const Texture* target, DrawList& list);
  /// Whether the batch fills the whole target with a picture that hides all behind it, such as the blurred room that
  /// dialogs are shown over.
  bool IsOpaqueCover(const DrawList& list, const DrawList::Batch& batch) const;
  /// Leaves out what such a cover hides, nothing that it would draw shows, and folds the washes laid over it into it.
  void DropCovered(DrawList& list) const;
  bool Refresh(const Texture* target, Pass& pass);
  /// Where the screen changed under what it draws over, when all that changed in its first batch, a camera's picture
  /// that covers it, is that the picture was drawn again in boxes once since `drawn`: those boxes, as far as a blur
  /// spreads them, on the screen.
  std::optional<std::vector<PixelBox>> CoverChange(const DrawList& drawn, const DrawList& wanted) const;

  GraphicsDevice device;
  SceneRecorder recorder;
  Pass screen;
  std::map<const Texture*, Pass> passes;
  uint64_t frame = 0;
  bool calm = false;
  bool showsOlder = false;  // whether the screen was left as it was, or held what only crept, in the last frame
  bool keptInWindow = false;
  void* queuedFrame = nullptr;  // the fence of the last frame handed to the driver
  bool warming = true;          // some common ways of drawing are not yet made ready
};

}  // namespace platform::gl
