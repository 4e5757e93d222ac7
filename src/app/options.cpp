/*
 * Turns the command line into the Options that the program runs with. Options are bound to the
 * fields of one local object, so parsing writes straight into it and whatever is left out keeps
 * its default. A request for help or the version ends in an empty result, bad input in a
 * std::runtime_error with one sentence.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>
#include <random>

#include "platform/core/strings.h"
#include "platform/device/device.h"
#include "platform/net/web.h"
#include "platform/storage/data_directory.h"

namespace app {
namespace {

using namespace platform;

constexpr int kShortestSide = 180;
constexpr int kLongestSide = 8192;

glm::ivec2 ParseSize(const std::string& text) {
  const List<std::string> sides = Split(text, 'x');
  // A side that is no number becomes 0, which the range check refuses. The count matters too:
  // "800" alone would read as 800 by 800, and "800x600x400" as 800 by 400.
  const glm::ivec2 size(ParseInt(sides.front()).value_or(0), ParseInt(sides.back()).value_or(0));
  // Clamping alters a size only when a side is out of range: 100x600 becomes 180x600, differs from
  // what was typed and is refused.
  if (sides.Count() != 2 || glm::clamp(size, kShortestSide, kLongestSide) != size) {
    throw CLI::ValidationError(
        fmt::format("--size takes WIDTHxHEIGHT, each from {} to {}, not {}", kShortestSide, kLongestSide, text));
  }
  return size;
}

}  // namespace

std::optional<Options> ParseOptions(int argc, char** argv) {
  // Chance differs from run to run unless --seed overwrites this value.
  Options options{.launch = {.seed = std::random_device()()}};
  Launch::Settings& launch = options.launch;

  CLI::App parser("Latchkey, an escape-room puzzle game.", "latchkey");
  parser.set_version_flag("--version", "Latchkey " + Device::VersionName());
  parser
      .add_option_function<std::string>(
          "--size", [&](const std::string& text) { launch.screenSize = ParseSize(text); }, "The window's first size")
      ->type_name("WxH");
  parser.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
  parser.add_option("--data-dir", launch.dataDirectory, "Where progress is kept")->type_name("DIR");
  parser.add_option("--content-dir", options.contentDirectory, "Where the packed content lies")->type_name("DIR");
  parser.add_option("--content-url", launch.contentUrl, "Download the later levels from this server")
      ->type_name("URL")
      ->check([](const std::string& address) {
        // CLI11 reads an empty string from a check as success and any other text as the error
        // message.
        return Web::IsWebAddress(address) ? "" : "it takes an http or https address";
      });
  parser.add_option("--notification", launch.notification, "Start as a tap on that notification would")
      ->type_name("ID");
  parser.add_option("--scene", launch.firstScene, "The scene to start with")->type_name("PATH")->capture_default_str();
  parser.add_option("--remote-config", launch.remoteConfig, "A file or web address with the remote configuration")
      ->type_name("SOURCE");
  parser.add_option("--seed", launch.seed, "Make chance repeat itself")->type_name("N");
  parser.add_flag("--debug-keys", options.debugKeys, "Let keys other than Escape reach the game");
  parser.add_flag("--log", options.log, "Print the game's diagnostic lines");
  parser.add_flag("--quit-after-first-frame", options.quitAfterFirstFrame, "Quit once the first screen is shown");

  try {
    // CLI::Success derives from CLI::ParseError, so it has to be caught first, or --help would be
    // reported as a mistake.
    parser.parse(argc, argv);
  } catch (const CLI::Success& answered) {
    parser.exit(answered);
    return std::nullopt;
  } catch (const CLI::ParseError& error) {
    throw std::runtime_error(fmt::format("{} (--help lists the options).", error.what()));
  }
  if (launch.dataDirectory.empty()) launch.dataDirectory = DataDirectory::Default();
  return options;
}

}  // namespace app
