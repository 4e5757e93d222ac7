// What the driver's programs share around their own work.
#pragma once

#include <string_view>

namespace drive {

/// Runs `work` and gives its exit code; an escaping error is printed after `prefix` and fails the program.
int RunReportingErrors(std::string_view prefix, int (*work)(int, char**), int argc, char** argv);

}  // namespace drive
