/*
 * Runs the packer from the command line and prints each error to stderr. The exit status is 0 when
 * everything was packed, 1 when something was refused or thrown, and 2 for a wrong number of
 * arguments.
 */
#include <fmt/core.h>

#include <cstdio>
#include <cstdlib>
#include <exception>

#include "pack/packer.h"

namespace {

std::filesystem::path CacheDirectory(const std::filesystem::path& fallback) {
  const char* cache = std::getenv("XDG_CACHE_HOME");
  const char* home = std::getenv("HOME");
  // An empty XDG_CACHE_HOME counts as unset; with no HOME either, the cache goes below `fallback`.
  std::filesystem::path directory = cache && *cache ? cache : home ? std::filesystem::path(home) / ".cache" : fallback;
  directory /= "latchkey/pack";
  std::error_code unusable;
  std::filesystem::create_directories(directory, unusable);
  // A directory that cannot be made is no error: the plain `fallback` serves instead.
  return unusable ? fallback : directory;
}

}  // namespace

int main(int argc, char** argv) try {
  if (argc < 3 || argc > 4) {
    fmt::print(stderr, "Usage: pack CONTENT OUT [TEST_CONTENT]\nWrites OUT/content and OUT/bundles.\n");
    return 2;
  }
  const std::filesystem::path out = argv[2];
  const auto errors = pack::Pack({.content = argv[1],
                                  .testContent = argc == 4 ? argv[3] : "",
                                  .out = out,
                                  .cache = CacheDirectory(out / "cache")});
  for (const std::string& error : errors) fmt::print(stderr, "error: {}\n", error);
  return errors.empty() ? 0 : 1;
} catch (const std::exception& error) {
  fmt::print(stderr, "error: {}\n", error.what());
  return 1;
}
