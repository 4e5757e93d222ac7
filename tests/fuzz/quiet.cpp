// Refused input is announced on standard error, which would drown the fuzzer's own lines; the targets check for
// faults, not for what is said.
#include <spdlog/spdlog.h>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  spdlog::set_level(spdlog::level::off);
  return 0;
}
