#pragma once

#include "platform/animation/skeleton.h"
#include "platform/scene/event.h"

namespace platform {

/// What plays on a skeleton: two tracks, each with a queue. Where both key a channel, track 1 wins.
///
/// Events and completions are delivered once the pose has been applied, and their listeners may change the tracks.
class SkeletonTracks {
 public:
  struct Entry {
    float Duration() const { return animation->duration; }

    const Rig::Animation* animation;
    bool loop = false;
    float delay = 0;
    /// Seconds into it, over all loops.
    float time = 0;
    /// At its end, and at the end of every loop.
    Event<> onComplete;
    /// One of a cycle of animations that repeats, which moves only as a loop does.
    bool inCycle = false;
  };

  explicit SkeletonTracks(Shared<Rig> rig) : rig(std::move(rig)) {}

  // For a name that the rig lacks, these two change nothing and give null.

  /// Replaces what plays and what is queued.
  Entry* Play(int track, std::string_view animation, bool loop);
  /// Starts `delay` seconds after the one before it has ended (a loop: its round), or from now on an empty track.
  Entry* Queue(int track, std::string_view animation, bool loop, float delay = 0);

  /// Marks what plays and waits on the track as `inCycle`.
  void MarkInCycle(int track);
  /// The skeleton keeps its pose.
  void Clear(int track) { tracks.at(track) = {}; }
  void ClearAll() { tracks = {}; }
  /// Null for an empty track. An animation that has ended stays current.
  Entry* Current(int track) const { return tracks.at(track).current.get(); }

  void Advance(float seconds);
  void Apply(Skeleton& skeleton);

  float timeScale = 1;
  /// Each keyed event, by name.
  Event<const std::string&> onEvent;

 private:
  struct Track {
    std::shared_ptr<Entry> current;
    std::deque<std::shared_ptr<Entry>> queue;
    bool currentHasEnded = false;
  };

  std::shared_ptr<Entry> MakeEntry(std::string_view animation, bool loop, float delay) const;
  void MakeCurrent(Track& track, std::shared_ptr<Entry> entry);
  void AdvanceTrack(Track& track, float seconds);
  /// Notes what happens between two times of the current entry.
  void Pass(Track& track, float from, float to);
  void MixInto(Skeleton& skeleton) const;

  /// A keyed event that has been passed, or else the end of an entry.
  struct Due {
    const Rig::Animation::Cue* cue = nullptr;
    std::shared_ptr<Entry> ended;
  };

  Shared<Rig> rig;
  std::array<Track, 2> tracks;
  List<Due> due;
  List<Skeleton::Bone> mixFrom;
  float mixLeft = 0;
  bool mixBegins = false;
};

}  // namespace platform
