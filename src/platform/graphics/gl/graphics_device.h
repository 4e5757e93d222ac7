// Turns draw lists into pixels with OpenGL ES 3. It lives within one current context.
#pragma once

#include "platform/graphics/changed_area.h"
#include "platform/graphics/draw_list.h"
#include "platform/graphics/gl/programs.h"

namespace platform::gl {

class GraphicsDevice {
 public:
  GraphicsDevice();
  ~GraphicsDevice();

  /// Draws into a `Texture::Target`, or into the window when there is none. What was drawn is kept, the window's frame
  /// too, so that the next can be drawn only `within` the boxes where it differs from the last; whole when none. A
  /// window's frame drawn whole goes straight to the window, and so does one in boxes where the window keeps its frame;
  /// otherwise it goes into the kept frame, which is drawn whole when it does not hold the last frame, and copied to
  /// the window. Masks need a stencil: where the window has none, what they touch is drawn apart, into a picture of
  /// that part of the screen, and copied over.
  void Draw(const DrawList& list, const Texture* target, std::span<const PixelBox> within = {});

  /// Has the window's frames drawn straight into its back buffer, whole or in boxes, never into a kept frame: for a
  /// window that keeps its back buffer, as one that is never swapped does.
  void KeepFrameInWindow();
  /// The boxes that the last `Draw` drew within, the whole target when it drew all of it.
  std::span<const PixelBox> DrawnWithin() const { return drawnWithin; }
  /// Where the last frame drawn into the window changed it, the whole of it when drawn whole.
  std::span<const PixelBox> WindowBoxes() const { return windowBoxes; }

  /// What was last drawn into a target, with alpha multiplied in.
  Bitmap Read(const Texture& target);

  /// Frees the device's copies of textures that no longer exist, and of those that nothing holds and no frame has used
  /// for a while. Call before each frame. Unless `patient`, the frame waits only a little for pictures still being
  /// decoded, and leaves out what they would draw.
  void Sweep(bool patient);
  /// Whether the last `Draw` left nothing out.
  bool DrewAll() const { return drewAll; }

  /// Makes ready one more of the ways of drawing that most screens use, by drawing it once where it changes nothing,
  /// with pictures that the screen draws: a software driver makes the code for each on its first use, which would
  /// otherwise fall in the first frame of the screen that needs it. False once all are ready.
  bool WarmUp();

 private:
  class Surface;
  struct Resident;

  /// Empty when its pixels are still being decoded and the frame's patience is over.
  Resident* Load(const Texture& texture);
  void Blur(Resident& resident, glm::vec2 radius);
  void DrawBatch(const DrawList::Batch& batch, Pixels size, bool topDown, const std::optional<PixelBox>& within);
  /// Whether the window's own framebuffer has the stencil that masks need.
  bool WindowHasStencil();
  /// Makes the window's back buffer, or the kept frame, what the frame is drawn into; leaves in `within` what is to be
  /// drawn, and in `windowBoxes` where the window will have changed.
  void SelectWindowFrame(const DrawList& list, std::span<const PixelBox>& within);

  Programs programs;
  unsigned cornerBuffer = 0;
  unsigned indexBuffer = 0;
  std::unordered_map<const Texture*, std::unique_ptr<Resident>> residents;
  std::unique_ptr<Surface> frameKept;   // the window's last frame, copied to it whole after each drawing in boxes
  bool keptIsShown = false;             // whether `frameKept` holds what the window shows
  bool keptIsDrawn = false;             // whether the last frame of the window went into `frameKept`
  std::unique_ptr<Surface> maskedPart;  // what masks touch, where the window has no stencil
  glm::ivec2 partOrigin{0};             // where `maskedPart` lies on the screen while it is drawn into
  bool windowKeepsFrame = false;        // no `frameKept`: the window's own frame is kept
  Pixels windowSize;                    // of the back buffer that `windowKeepsFrame` keeps
  std::vector<PixelBox> windowBoxes;
  std::vector<PixelBox> drawnWithin;
  std::optional<bool> windowHasStencil;
  int64_t frame = 0;
  std::chrono::steady_clock::time_point patience;  // the end of the frame's wait for pictures being decoded
  bool drewAll = true;
  size_t warmed = 0;  // of the common ways of drawing
};

}  // namespace platform::gl
