#include "platform/core/random.h"

#include <random>

namespace platform {
namespace {

// The standard fixes this engine's numbers but not those of its distributions, so none is used.
std::mt19937_64 engine{std::random_device()()};

}  // namespace

void Random::Seed(uint64_t seed) { engine.seed(seed); }

int Random::Range(int low, int high) {
  const int64_t span = int64_t{high} - low;
  if (span == 0) return low;
  const auto offset = static_cast<int64_t>(engine() % static_cast<uint64_t>(std::abs(span)));
  return static_cast<int>(span > 0 ? low + offset : low - offset);
}

float Random::Range(float low, float high) { return low + (high - low) * Value(); }

float Random::Value() {
  constexpr int kBits = 24;
  return static_cast<float>(engine() >> (64 - kBits)) / ((1 << kBits) - 1);
}

}  // namespace platform
