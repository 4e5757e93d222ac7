/*
 * Holds one blend between two snapshots and works out a group's volume from the current frame
 * whenever asked, so nothing needs updating per tick.
 */
#include "platform/audio/mixer.h"

#include "platform/core/static.h"
#include "platform/core/time.h"

namespace platform {
namespace {

struct Blend {
  Mixer::Snapshot from, to;
  int64_t firstFrame = 0;
  float seconds = 0;
};

Static<Blend> blend;

float VolumeIn(const Mixer::Snapshot& snapshot, const std::string& group) {
  const auto found = snapshot.find(group);
  return found == snapshot.end() ? 1 : found->second;
}

}  // namespace

void Mixer::TransitionTo(Snapshot snapshot, float seconds) {
  Snapshot now;
  // Groups of both snapshots are sampled before `blend` is replaced. One caught halfway from 1 to
  // 0.5 starts anew at 0.75.
  for (const Snapshot* known : {&blend->from, &blend->to}) {
    for (const auto& [group, volume] : *known) now[group] = Volume(group);
  }
  blend = Blend{std::move(now), std::move(snapshot), Time::Frame(), seconds};
}

float Mixer::Volume(const std::string& group) {
  const float elapsed = static_cast<float>(Time::Frame() - blend->firstFrame) * kDeltaTime;
  // A blend of 0 seconds is complete at once, without a division.
  const float progress = elapsed >= blend->seconds ? 1 : elapsed / blend->seconds;
  return std::lerp(VolumeIn(blend->from, group), VolumeIn(blend->to, group), progress);
}

}  // namespace platform
