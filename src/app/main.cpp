#include <chrono>
#include <thread>

#include "app/launch.h"
#include "app/options.h"
#include "platform/audio/speakers.h"
#include "platform/content/documents.h"
#include "platform/core/motion.h"
#include "platform/device/device.h"
#include "platform/engine.h"
#include "platform/graphics/window.h"
#include "platform/input/input_feed.h"
#include "platform/loop.h"

namespace app {
namespace {

using namespace platform;
using Clock = std::chrono::steady_clock;

constexpr auto kTickLength = std::chrono::nanoseconds(std::chrono::seconds(1)) / kTicksPerSecond;
/// A machine that falls further behind than this plays slower instead.
constexpr int kMostTicksPerFrame = 5;

/// With logging on, the frames drawn so far are reported this often, so that what a still screen costs can be seen.
constexpr int kTicksPerFrameReport = 5 * kTicksPerSecond;

/// As on a phone, the game stands still while it is in the background.
bool IsSuspended() { return InputFeed::IsInBackground() && InputFeed::IsDrained(); }

void PlayUntilQuit(Window& window, bool quitAfterFirstFrame) {
  Clock::time_point due = Clock::now();
  int64_t ticks = 0, frames = 0, lastFrameTick = 0;
  while (!Device::QuitRequested()) {
    const InputFeed::WindowNews news = InputFeed::PumpWindowEvents();
    if (news.quit) return;
    if (news.exposed) window.Invalidate();
    window.ApplySize();

    const Clock::time_point now = Clock::now();
    due = std::max(due, now - (kMostTicksPerFrame - 1) * kTickLength);
    for (; due <= now; due += kTickLength) {
      if (IsSuspended() || Device::QuitRequested()) continue;
      Tick();
      if (++ticks % kTicksPerFrameReport == 0) Log("frames drawn: {} in {} ticks", frames, ticks);
    }
    const bool calm = Motion::Calm();
    const bool frameDue = Motion::FrameDue(calm, ticks - lastFrameTick);
    if (!IsSuspended() && (frameDue || news.exposed)) {
      lastFrameTick = ticks;
      if (window.Present(calm)) {
        if (quitAfterFirstFrame) return;
        ++frames;
      }
    }
    TakeFaults();  // they have been logged
    std::this_thread::sleep_until(due);
  }
}

void Run(const Options& options) {
  SetLogging(options.log);
  if (!options.contentDirectory.empty()) SetContentDirectory(options.contentDirectory);
  std::optional<Speakers> speakers;  // outlives the launch, but opens only once nothing can stop the game
  const Launch launch(options.launch);
  Window window({.title = "Latchkey", .size = options.launch.screenSize, .fullscreen = options.fullscreen});
  speakers.emplace();
  Device::UseDesktop();
  InputFeed::AllowDebugKeys(options.debugKeys);

  window.ApplySize();
  Tick();
  if (CurrentScene().empty()) throw std::runtime_error("The first scene could not be loaded.");
  PlayUntilQuit(window, options.quitAfterFirstFrame);

  InputFeed::SetInBackground(true);
  while (!InputFeed::IsDrained()) Tick();
}

}  // namespace
}  // namespace app

int main(int argc, char** argv) {
  try {
    if (const std::optional<app::Options> options = app::ParseOptions(argc, argv)) app::Run(*options);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "latchkey: {}\n", error.what());
    // Started from a desktop, nobody reads the terminal.
    platform::ShowMessageWindow("Latchkey cannot start", error.what());
    return EXIT_FAILURE;
  }
}
