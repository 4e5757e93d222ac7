/*
 * Runs two tracks of animations with queues and lays their poses on a skeleton. `Advance` moves
 * time, notes passed cues and ends in `due`, and starts queued entries; `Apply` then poses the
 * skeleton, blends from the pose before and delivers what is due. Both tracks share one blend,
 * which `MakeCurrent` starts and `MixInto` carries out.
 */
#include "platform/animation/skeleton_tracks.h"

#include "platform/animation/timeline.h"
#include "platform/core/log.h"
#include "platform/core/motion.h"

namespace platform {
namespace {

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PLATFORM_ENTRIES_UNPOOLED
#endif
#endif

/// Entries come and go with every animation that is played or queued, so their blocks are kept, by each thread, and
/// reused. Under the address sanitizer each is its own allocation, so that a use after the end is still caught.
template <typename T>
struct Recycling {
  using value_type = T;

  Recycling() = default;
  template <typename U>
  explicit(false) Recycling(const Recycling<U>& /*other*/) {}
  // The spare list belongs to the type and the thread, not to an instance, so one instance can
  // free what another gave out.
  template <typename U>
  bool operator==(const Recycling<U>& /*other*/) const {
    return true;
  }

  T* allocate(size_t count) {
#ifndef PLATFORM_ENTRIES_UNPOOLED
    // A freed block holds the link of the spare list in its own memory, so it must have the size
    // and alignment for one.
    static_assert(sizeof(T) >= sizeof(Spare) && alignof(T) >= alignof(Spare));
    if (count == 1 && spare) return static_cast<T*>(static_cast<void*>(std::exchange(spare, spare->next)));
#endif
    return std::allocator<T>().allocate(count);
  }

  void deallocate(T* block, size_t count) noexcept {
#ifndef PLATFORM_ENTRIES_UNPOOLED
    if (count == 1) {
      spare = ::new (static_cast<void*>(block)) Spare{spare};
      return;
    }
#endif
    std::allocator<T>().deallocate(block, count);
  }

  struct Spare {
    Spare* next;
  };
  static inline thread_local Spare* spare = nullptr;
};

}  // namespace

SkeletonTracks::Entry* SkeletonTracks::Play(int track, std::string_view animation, bool loop) {
  const std::shared_ptr<Entry> entry = MakeEntry(animation, loop, 0);
  if (!entry) return nullptr;
  tracks.at(track).queue.clear();
  MakeCurrent(tracks.at(track), entry);
  return entry.get();
}

SkeletonTracks::Entry* SkeletonTracks::Queue(int track, std::string_view animation, bool loop, float delay) {
  const std::shared_ptr<Entry> entry = MakeEntry(animation, loop, delay);
  if (!entry) return nullptr;
  Track& target = tracks.at(track);
  if (!target.current && target.queue.empty() && delay <= 0) {
    MakeCurrent(target, entry);
  } else {
    // Just the first entry to queue up clears the flag: for a later one the loop's round may
    // already have ended, with the first waiting out its delay.
    target.queue.push_back(entry);
    // A loop plays out the round it is in.
    if (target.current && target.current->loop && target.queue.size() == 1) target.currentHasEnded = false;
  }
  return entry.get();
}

void SkeletonTracks::Advance(float seconds) {
  seconds = std::max(seconds * timeScale, 0.f);
  if (mixLeft > 0 && !(Current(0) && Current(0)->inCycle)) Motion::Note();
  // Done before the tracks move, so that a blend begun in this step keeps its full length.
  mixLeft -= seconds;
  for (Track& track : tracks) AdvanceTrack(track, seconds);
}

void SkeletonTracks::Apply(Skeleton& skeleton) {
  // Taken before BeginPose wipes the bones, so the blend starts from the pose the skeleton has
  // now.
  if (std::exchange(mixBegins, false)) mixFrom = skeleton.bones;
  if (Current(0) || Current(1)) {
    skeleton.BeginPose();
    for (const Track& track : tracks) {
      const Entry* entry = track.current.get();
      if (!entry) continue;
      const bool wraps = entry->loop && entry->Duration() > 0;
      skeleton.Pose(*entry->animation,
                    wraps ? Repeat(entry->time, entry->Duration()) : std::min(entry->time, entry->Duration()));
    }
    MixInto(skeleton);
  }
  if (due.empty()) return;
  // Delivered from a list of its own, as a listener may change the tracks; its room is kept for the next ones.
  List<Due> delivering;
  delivering.swap(due);
  for (const Due& each : delivering) {
    if (each.cue) {
      onEvent.Raise(each.cue->name);
    } else {
      // The shared pointer in the list keeps the entry alive even if a listener has cleared its
      // track.
      each.ended->onComplete.Raise();
    }
  }
  delivering.clear();
  if (due.empty()) due.swap(delivering);
}

std::shared_ptr<SkeletonTracks::Entry> SkeletonTracks::MakeEntry(std::string_view animation, bool loop,
                                                                 float delay) const {
  if (const Rig::Animation* found = rig->FindAnimation(animation))
    return std::allocate_shared<Entry>(Recycling<Entry>(), Entry{found, loop, delay});
  LogWarning("The rig has no animation \"{}\"", animation);
  return nullptr;
}

void SkeletonTracks::MakeCurrent(Track& track, std::shared_ptr<Entry> entry) {
  // One that was replaced before it ever moved leaves nothing to blend from.
  if (track.current && track.current->time > 0) {
    mixBegins = true;
    mixLeft = rig->mix;
  } else if (!Current(0) && !Current(1)) {
    // With both tracks empty there is nothing to blend from. In the remaining case a blend under
    // way simply goes on.
    mixLeft = 0;
  }
  track.current = std::move(entry);
  track.currentHasEnded = false;
}

void SkeletonTracks::MarkInCycle(int track) {
  Track& marked = tracks.at(track);
  if (marked.current) marked.current->inCycle = true;
  for (const std::shared_ptr<Entry>& entry : marked.queue) entry->inCycle = true;
}

void SkeletonTracks::AdvanceTrack(Track& track, float seconds) {
  // Read before Pass can end the current entry, so a delay starts to count in the step after. With
  // no delay the next entry starts in this very step, at time 0.
  const bool wasWaiting = !track.current || track.currentHasEnded;
  const auto runsToAnEnd = [](const std::shared_ptr<Entry>& entry) { return !entry->loop && !entry->inCycle; };
  if ((track.current && !track.currentHasEnded && runsToAnEnd(track.current)) ||
      std::ranges::any_of(track.queue, runsToAnEnd)) {
    Motion::Note();
  }
  // A step of 0 is left out, since Pass takes in a cue at 0 whenever `from` is 0 and would note it
  // again in the next step.
  if (track.current && seconds > 0) {
    const float from = std::exchange(track.current->time, track.current->time + seconds);
    Pass(track, from, track.current->time);
  }
  if (track.queue.empty() || (track.current && !track.currentHasEnded)) return;
  Entry& next = *track.queue.front();
  if (wasWaiting) next.delay -= seconds;
  if (next.delay > kTimeTolerance) return;
  MakeCurrent(track, track.queue.front());
  track.queue.pop_front();
}

void SkeletonTracks::Pass(Track& track, float from, float to) {
  const std::shared_ptr<Entry> entry = track.current;
  const float duration = entry->Duration();
  const bool repeats = entry->loop && duration > 0;
  const auto isPassed = [&](float time) {
    // Steps join without gap or overlap, so a cue falls into one of them; the first step takes in
    // time 0 as well.
    return (from == 0 || time > from + kTimeTolerance) && time <= to + kTimeTolerance;
  };

  const int lastRound = repeats ? static_cast<int>((to + kTimeTolerance) / duration) : 0;
  for (int round = repeats ? static_cast<int>(from / duration) : 0; round <= lastRound; ++round) {
    const float start = static_cast<float>(round) * duration;
    for (const Rig::Animation::Cue& cue : entry->animation->cues) {
      if (isPassed(start + cue.time)) due.push_back({.cue = &cue});
    }
    // A round's end is noted before the cues of the next round: in a 1 s loop, a step from 0.9 to
    // 1.1 gives the end at 1, then a cue that stands at 0.
    if (isPassed(start + duration)) due.push_back({.ended = entry});
  }
  const float end = repeats ? static_cast<float>(lastRound) * duration : duration;
  // In round 0 of a loop `end` is 0, which the first step passes though no round is over, hence
  // `lastRound > 0`.
  if (repeats ? lastRound > 0 && isPassed(end) : to + kTimeTolerance >= end) track.currentHasEnded = true;
}

void SkeletonTracks::MixInto(Skeleton& skeleton) const {
  if (mixLeft <= 0) return;
  // `mixLeft` is set from `mix`, so it gets above 0 only with a `mix` above 0 to divide by. With
  // 0.1 of 0.2 left, the bones are halfway.
  const float share = Eased(Ease::EaseInOutSine, 1 - mixLeft / rig->mix);
  // Bones alone are blended; slots take their new attachment and colour at once.
  for (int i = 0; i < mixFrom.Count(); ++i) {
    const Skeleton::Bone& from = mixFrom[i];
    Skeleton::Bone& bone = skeleton.bones[i];
    bone = {Lerp(from.offset, bone.offset, share), bone.angle + DeltaAngle(bone.angle, from.angle) * (1 - share),
            Lerp(from.scale, bone.scale, share)};
  }
}

}  // namespace platform
