#include "platform/core/static.h"

namespace platform {
namespace {

struct Tracked {
  void* wrapper;
  void (*reset)(void*);
};

constinit std::vector<Tracked> inUse;

}  // namespace

void TrackStatic(void* wrapper, void (*reset)(void*)) { inUse.push_back({wrapper, reset}); }

void ResetStatics() {
  // A destructor may bring another one back to life; it is then simply ended again.
  while (!inUse.empty()) {
    const Tracked last = inUse.back();
    inUse.pop_back();
    last.reset(last.wrapper);
  }
}

}  // namespace platform
