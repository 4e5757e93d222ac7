#include "platform/graphics/window.h"

#include <SDL.h>
#include <malloc.h>

#include <fstream>

#include "platform/core/log.h"
#include "platform/core/mapped_files.h"
#include "platform/graphics/changed_area.h"
#include "platform/graphics/gl/compositor.h"
#include "platform/graphics/gl/driver_code.h"
#include "platform/graphics/screen.h"

namespace platform {
namespace {

constexpr Pixels kSmallestWindow{320, 180};
/// Decoded pictures and the driver's copies of them are megabytes each. Blocks this large get pages of their own, which
/// go back to the system when freed; left to itself the allocator raises this bound as they come and go, and keeps
/// them in the arenas of the threads that decoded them, so that the process grows though the game holds no more.
/// Small pictures and the driver's blocks of a few hundred kilobytes, freed among blocks that live on, leave holes that
/// the heap does not give back: room after room it grew, though no more of it was in use.
constexpr int kLargeBlock = 128 << 10;
/// A software driver takes some megabytes of small blocks for each frame and frees them after it. Were the top of the
/// heap given back as soon as that much was free, as it is once the bound above is set, every frame would fault them
/// in and have them cleared again: a fifth of a still room's processor.
constexpr int kKeptHeapTop = 16 << 20;

Window* openWindow = nullptr;

/// The code that the graphics driver brought in as the first window opened it.
struct OpenedDriver {
  gl::DriverCode code;  // made before the driver is loaded
  bool noted = false;
};

OpenedDriver& Driver() {
  static OpenedDriver driver;
  return driver;
}

[[noreturn]] void Fail(std::string_view what) {
  throw std::runtime_error(fmt::format("{} ({}).", what, SDL_GetError()));
}

/// SDL's video subsystem, for as long as this lives.
class Video {
 public:
  explicit Video(bool hidden) {
    if (hidden) {
      SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
      SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else {
      // Left to itself SDL falls back on a driver that shows nothing. SDL_VIDEODRIVER still overrides this.
      SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");
  }
  Video(const Video&) = delete;
  ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

/// SDL's off-screen driver draws into a pixel buffer, which a swap leaves as it was.
bool KeepsPixels() { return std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen"; }

SDL_Window* OpenWindow(const Window::Options& options) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr bits : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(bits, 8);
  // A stencil comes with a depth buffer that nothing tests against, but without one every frame with masks draws what
  // they touch twice. A hidden window has one too, so that what the benchmarks measure is what a shown window costs.
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, options.stencil ? 8 : 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | (options.hidden ? SDL_WINDOW_HIDDEN : 0) |
                       (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        options.size.x, options.size.y, flags);
  if (!window) Fail("No window with OpenGL ES 3 could be opened");
  SDL_SetWindowMinimumSize(window, kSmallestWindow.x, kSmallestWindow.y);
  return window;
}

SDL_GLContext OpenContext(SDL_Window* window) {
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (!context) Fail("The graphics driver does not offer OpenGL ES 3");
  return context;
}

/// A window whose back buffer is never swapped, so that it keeps the last frame and only what changed is drawn into it
/// and put on the screen. Without it a software driver's frame in boxes is drawn into a kept frame and copied across,
/// which costs as much as filling the screen again.
class KeptBackBuffer {
 public:
  /// Where the current context draws into an X window on the processor, with a driver that can put part of its back
  /// buffer on the screen; none otherwise, with why in `whyNot`. With a graphics card a whole frame costs little, and a
  /// swap waits for the display, which a copy would not.
  static std::optional<KeptBackBuffer> Find(std::string_view& whyNot) {
    using CurrentDisplay = void* (*)();
    using CurrentDrawable = unsigned long (*)();
    using CurrentContext = void* (*)();
    using QueryContext = int (*)(void*, void*, int, int*);
    using QueryExtensions = const char* (*)(void*, int);
    using QueryRenderer = int (*)(int, unsigned*);
    const auto get = [](const char* name) { return SDL_GL_GetProcAddress(name); };
    const auto display = reinterpret_cast<CurrentDisplay>(get("glXGetCurrentDisplay"));
    const auto drawable = reinterpret_cast<CurrentDrawable>(get("glXGetCurrentDrawable"));
    const auto context = reinterpret_cast<CurrentContext>(get("glXGetCurrentContext"));
    const auto query = reinterpret_cast<QueryContext>(get("glXQueryContext"));
    const auto extensions = reinterpret_cast<QueryExtensions>(get("glXQueryExtensionsString"));
    whyNot = "it is not drawn through GLX";
    if (!display || !drawable || !context || !query || !extensions || !display() || !drawable() || !context()) {
      return std::nullopt;  // another windowing system, or EGL
    }
    constexpr int kScreenOfContext = 0x800C;
    int screen = 0;
    if (query(display(), context(), kScreenOfContext, &screen) != 0) return std::nullopt;
    const char* offered = extensions(display(), screen);
    const auto copy = reinterpret_cast<CopySubBuffer>(get("glXCopySubBufferMESA"));
    const auto renderer = reinterpret_cast<QueryRenderer>(get("glXQueryCurrentRendererIntegerMESA"));
    whyNot = "the driver offers no copy-sub-buffer";
    if (!offered || !copy || !renderer) return std::nullopt;
    const auto has = [names = std::string_view(offered)](std::string_view name) {
      for (size_t at = 0; at < names.size();) {
        const size_t end = std::min(names.find(' ', at), names.size());
        if (names.substr(at, end - at) == name) return true;
        at = end + 1;
      }
      return false;
    };
    constexpr int kAccelerated = 0x8186;
    unsigned accelerated = 1;
    if (!has("GLX_MESA_copy_sub_buffer") || !has("GLX_MESA_query_renderer")) return std::nullopt;
    whyNot = "it is drawn on a graphics card, not on the processor";
    if (!renderer(kAccelerated, &accelerated) || accelerated) return std::nullopt;
    whyNot = {};
    return KeptBackBuffer(copy, display(), drawable());
  }

  /// Puts the boxes of the back buffer on the screen.
  void Show(std::span<const PixelBox> boxes) const {
    for (const PixelBox& box : boxes) copy(display, drawable, box.x, box.y, box.z - box.x, box.w - box.y);
  }

 private:
  using CopySubBuffer = void (*)(void*, unsigned long, int, int, int, int);
  KeptBackBuffer(CopySubBuffer copy, void* display, unsigned long drawable)
      : copy(copy), display(display), drawable(drawable) {}

  CopySubBuffer copy;
  void* display;
  unsigned long drawable;
};

/// Says which way frames reach the screen, which decides what a frame in boxes costs.
void LogHowFramesGo(bool keptBackBuffer, std::string_view whyNoKeptBackBuffer) {
  int stencil = 0;
  SDL_GL_GetAttribute(SDL_GL_STENCIL_SIZE, &stencil);
  const std::string_view masks =
      stencil >= 8 ? "" : "; with no stencil, what masks touch is drawn again into a kept frame and copied over";
  if (keptBackBuffer) {
    Log("Window: keeps its back buffer and shows only the boxes drawn into it{}", masks);
  } else if (KeepsPixels()) {
    Log("Window: a pixel buffer, which keeps its frame: frames in boxes are drawn straight into it{}", masks);
  } else {
    Log("Window: frames in boxes are drawn through a kept frame and copied to the window, as {}", whyNoKeptBackBuffer);
  }
}

}  // namespace

struct Window::Parts {
  explicit Parts(const Options& options)
      : driver(Driver()),
        video(options.hidden),
        window(OpenWindow(options), SDL_DestroyWindow),
        context(OpenContext(window.get()), SDL_GL_DeleteContext) {
    if (!std::exchange(driver.noted, true)) driver.code.NoteOpened();
  }

  OpenedDriver& driver;  // first, to see what the driver brings in
  Video video;
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window;
  std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context;
  gl::Compositor compositor;
  std::optional<KeptBackBuffer> keptBackBuffer;
  bool hidden;
  bool levelLoadedSinceRest = false;
  Window* replaced;  // the one that was open before, which takes over again when this closes
};

Window::Window(const Options& options) : parts(std::make_unique<Parts>(options)) {
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
  mallopt(M_TRIM_THRESHOLD, kKeptHeapTop);
  SDL_GL_SetSwapInterval(options.waitForDisplay ? 1 : 0);
  Texture::SetDecodeAhead(!options.hidden);
  parts->hidden = options.hidden;
  std::string_view whyNot = "it is hidden";
  if (!options.hidden) parts->keptBackBuffer = KeptBackBuffer::Find(whyNot);
  if (parts->keptBackBuffer || KeepsPixels()) parts->compositor.KeepFrameInWindow();
  LogHowFramesGo(parts->keptBackBuffer.has_value(), whyNot);
  parts->replaced = std::exchange(openWindow, this);
}

Window::~Window() {
  openWindow = parts->replaced;
  parts.reset();
  Texture::SetDecodeAhead(openWindow && !openWindow->parts->hidden);
  if (openWindow) SDL_GL_MakeCurrent(openWindow->parts->window.get(), openWindow->parts->context.get());
}

void Window::ApplySize() {
  Pixels size;
  SDL_GL_GetDrawableSize(parts->window.get(), &size.x, &size.y);
  Screen::SetSize(size.x, size.y);
}

bool Window::Present(bool calm) {
  // Once the common ways of drawing are made, as a level starts loading and when the screen first rests after that,
  // the driver's code that ran meanwhile has run, the fonts' glyphs that were new are in the atlas, and what the
  // loading freed lies in holes among what lives on, which the heap does not give back by itself. The next drawing
  // brings back what it needs.
  const bool leavingLevel = Texture::LettingGoOfUnheld(), warming = parts->compositor.Warming();
  const bool drawn = parts->compositor.DrawIfChanged(calm);
  const bool settled = calm && std::exchange(parts->levelLoadedSinceRest, false);
  if (leavingLevel) parts->levelLoadedSinceRest = true;
  if (leavingLevel || settled || (warming && !parts->compositor.Warming())) {
    parts->driver.code.Release();
    LetGoOfReadOnlyFiles();
    malloc_trim(0);
  }
  if (!drawn) return false;
  if (parts->keptBackBuffer) {
    parts->keptBackBuffer->Show(parts->compositor.DrawnBoxes());
  } else {
    SDL_GL_SwapWindow(parts->window.get());
  }
  return true;
}

void Window::Invalidate() { parts->compositor.Invalidate(); }

void ShowMessageWindow(const std::string& title, const std::string& text) {
  const std::string_view driver = SDL_getenv("SDL_VIDEODRIVER") ? SDL_getenv("SDL_VIDEODRIVER") : "";
  const bool display = SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY");
  if (!display || driver == "dummy" || driver == "offscreen") return;
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
}

Bitmap TakeScreenshot() {
  if (!openWindow) {
    // Kept to the end of the process, which may have unloaded the driver by the time statics are destroyed.
    [[maybe_unused]] static const Window* const hidden = new Window({.size = kSmallestWindow, .hidden = true});
  }
  return openWindow->parts->compositor.Capture();
}

void SaveScreenshot(const std::filesystem::path& file) {
  const std::string png = EncodePng(TakeScreenshot());
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  if (!(std::ofstream(file, std::ios::binary) << png << std::flush)) {
    throw std::runtime_error(fmt::format("The screenshot {} could not be written.", file.string()));
  }
}

}  // namespace platform
