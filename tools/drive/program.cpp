/*
 * Turns a std::exception that escapes a program's work into a line on stderr and a failing exit
 * code.
 */
#include "program.h"

#include <cstdlib>
#include <exception>

#include "platform/core/standard.h"

namespace drive {

int RunReportingErrors(std::string_view prefix, int (*work)(int, char**), int argc, char** argv) {
  try {
    return work(argc, argv);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}{}\n", prefix, error.what());
    return EXIT_FAILURE;
  }
}

}  // namespace drive
