// Measures the engine on a scene of half-transparent sprites, each moved every frame by its own routine.

#include <chrono>

#include "allocations.h"
#include "platform/engine.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/screen.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/graphics/window.h"
#include "platform/input/input_feed.h"
#include "platform/loop.h"

namespace bench {
namespace {

using namespace platform;
using Clock = std::chrono::steady_clock;

constexpr std::string_view kUsage =
    "usage: bench sprites COUNT [FRAMES [INACTIVE_NODES]]   in a 1280x720 window without vertical sync\n"
    "       bench logic COUNT [FRAMES [INACTIVE_NODES]]     the same scene with nothing drawn\n";

constexpr int kSpriteSide = 32;
constexpr int kDefaultFrames = 300;
constexpr int kSettlingTicks = 2;  // components start, and the engine's lists reach their size

// ParseRequest lets through only counts of zero or more and at least one frame, since Measure
// divides by frames.
struct Request {
  bool draws;
  int sprites, frames, inactiveNodes;
};

class Swinger final : public Component {
 public:
  Routine Swing(int index) {
    // Spreads the sprites over rows that keep them whole on the screen. With a height of 720,
    // index 20 gives 740 % 688 = 52, plus 16, so y = 68.
    const float y = kSpriteSide / 2 + index * 37 % (Screen::kDefaultHeight - kSpriteSide);
    // Starting the time at the index gives each sprite its own phase of the sine. The loop has no
    // end of its own; it yields once per frame.
    for (float time = index;; time += kDeltaTime) {
      node().SetLocalPosition({Screen::kDefaultWidth / 2 + 600 * std::sin(time), y, 0});
      co_await NextFrame();
    }
  }
};

Sprite GradientSprite() {
  Bitmap bitmap{Pixels(kSpriteSide)};
  // Each step across adds 8, so the channels run from 0 to 248 over 32 pixels. The last value, 204
  // of 255, is what makes the sprite partly transparent.
  for (int y = 0; y < kSpriteSide; ++y) {
    for (int x = 0; x < kSpriteSide; ++x)
      bitmap.At(x, y) = Rgba(x * 256 / kSpriteSide, y * 256 / kSpriteSide, 128, 204);
  }
  return Sprite({.texture = Texture::FromBitmap(bitmap), .size = Vec2(kSpriteSide)});
}

/// One world unit is one pixel.
void BuildScene(const Request& request) {
  const Ref<Node> eye = CreateNode("Camera");
  eye->SetLocalPosition(Vec3(Screen::Size() / 2.f, -10));
  // The orthographic size is half the visible height, which makes a world unit one pixel. With the
  // camera at the screen's centre, the world origin falls in a corner of the view.
  eye->Add<Camera>()->orthographicSize = Screen::Size().y / 2;

  const Sprite sprite = GradientSprite();
  // Active and inactive nodes are built alike, and then those past the sprite count are switched
  // off: with 2 sprites and 1 inactive node, i = 2 is off.
  for (int i = 0; i < request.sprites + request.inactiveNodes; ++i) {
    const Ref<Node> node = CreateNode("Sprite");
    node->Add<SpriteRenderer>()->sprite = sprite;
    const Ref<Swinger> swinger = node->Add<Swinger>();
    swinger->StartRoutine(swinger->Swing(i + 1));
    node->SetActive(i < request.sprites);
  }
}

void Measure(const Request& request) {
  std::optional<Window> window;
  // Without drawing, no window is made, and the loop below skips both event pumping and
  // presenting.
  if (request.draws) window.emplace(Window::Options{.title = "bench", .size = Screen::Size(), .waitForDisplay = false});
  BuildScene(request);
  for (int i = 0; i < kSettlingTicks; ++i) Tick();

  Clock::duration logic{};
  size_t allocations = 0;
  const Clock::time_point start = Clock::now();
  for (int frame = 0; frame < request.frames; ++frame) {
    if (window) InputFeed::PumpWindowEvents();
    // Read before the tick's clock starts, so that counting isn't timed. Event pumping and
    // presenting stay out of both the logic time and the allocations.
    const size_t allocationsBefore = AllocationCount();
    const Clock::time_point tickStart = Clock::now();
    Tick();
    logic += Clock::now() - tickStart;
    allocations += AllocationCount() - allocationsBefore;
    if (window) window->Present();
  }
  const auto perFrame = [&](std::chrono::duration<double, std::milli> total) { return total.count() / request.frames; };
  // The two times are averages per frame, while allocations are the total over the run. Frame time
  // spans the whole loop: 300 frames in 600 ms print as 2.000.
  fmt::print("logic_ms={:.4f} frame_ms={:.3f} tick_allocations={}\n", perFrame(logic), perFrame(Clock::now() - start),
             allocations);
  Shutdown();
}

std::optional<Request> ParseRequest(const List<std::string>& words) {
  if (words.Count() < 2 || words.Count() > 4 || (words[0] != "sprites" && words[0] != "logic")) return std::nullopt;
  // An absent word takes its default, but one that is no number becomes -1, which the range check
  // below rejects. So "logic 100" means 300 frames and no inactive nodes, and "logic abc" gives no
  // request.
  const auto number = [&](int i, int absent) { return words.HasIndex(i) ? ParseInt(words[i]).value_or(-1) : absent; };
  const Request request{words[0] == "sprites", number(1, 0), number(2, kDefaultFrames), number(3, 0)};
  if (request.sprites < 0 || request.frames < 1 || request.inactiveNodes < 0) return std::nullopt;
  return request;
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
  const std::optional<bench::Request> request = bench::ParseRequest({argv + 1, argv + argc});
  try {
    if (request) bench::Measure(*request);
  } catch (const std::exception& error) {
    fmt::print(stderr, "bench: {}\n", error.what());
    return EXIT_FAILURE;
  }
  // A malformed command line skips the measurement, prints the usage to the error stream and exits
  // with failure.
  if (!request) fmt::print(stderr, "{}", bench::kUsage);
  return request ? EXIT_SUCCESS : EXIT_FAILURE;
}
