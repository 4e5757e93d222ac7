// Where frames go. Until a window is opened or a screenshot is taken, the game needs no display and no OpenGL.
#pragma once

#include "platform/graphics/bitmap.h"

namespace platform {

/// The game's resizable window. One is drawn into at a time: one opened meanwhile takes over until it closes. It may
/// outlast a launch.
class Window {
 public:
  struct Options {
    std::string title;
    Pixels size;
    bool fullscreen = false;
    bool waitForDisplay = true;  // vertical sync
    bool hidden = false;         // needs no display: for screenshots only
    bool stencil = true;         // masks are drawn apart where a window has none
  };

  /// Throws with one sentence when there is no display or no usable OpenGL ES 3.
  explicit Window(const Options& options);
  ~Window();

  /// Makes `Screen` as large as the window now is.
  void ApplySize();
  /// Shows the scene, unless it looks as it did the last time. True when it drew. While the scene is `calm`, nothing
  /// moving but loops, what is seen only blurred may be left as it was for a moment.
  bool Present(bool calm = false);
  /// Makes the next `Present` draw, as when the window was uncovered.
  void Invalidate();

 private:
  friend Bitmap TakeScreenshot();
  struct Parts;

  std::unique_ptr<Parts> parts;
};

/// Shows a message in a window of its own, over no other, and waits until the player has read it. Where no window can
/// be shown, as with a video driver that shows nothing, it does nothing.
void ShowMessageWindow(const std::string& title, const std::string& text);

/// The scene as the screen would show it now, with or without a window.
Bitmap TakeScreenshot();
/// The same as a PNG file, in a folder that is made if need be. Throws when it cannot be written.
void SaveScreenshot(const std::filesystem::path& file);

}  // namespace platform
