#pragma once

#include "app/launch.h"

namespace app {

/// What the command line asks for.
struct Options {
  Launch::Settings launch;
  std::filesystem::path contentDirectory;  // empty: the one beside the program
  bool fullscreen = false;
  bool debugKeys = false;
  bool log = false;
  bool quitAfterFirstFrame = false;  // for timing the start
};

/// Nothing when --help or --version was answered. A bad option throws with one sentence.
std::optional<Options> ParseOptions(int argc, char** argv);

}  // namespace app
