// Keys, tracks and events as content writes them, which clips and rigs share. See docs/animation.md.
#pragma once

#include "platform/animation/curve.h"

namespace platform {

/// Absorbs the rounding of summed frame times, so that half a second is 30 ticks and not 31.
constexpr float kTimeTolerance = 1e-4f;

/// "OutBack" or "EaseOutBack"; nothing for "Step".
std::optional<Ease> ReadEasing(const Reader& reader);

/// The keys of one track. What their values are is known only once the track has found its target.
struct Keyframes {
  enum class Form { Timed, Spread, Single };
  struct Key {
    float time;  // from 0 to 1 until a form other than `Timed` has been stretched
    Json value;
    std::optional<Ease> ease;
  };

  static Keyframes Read(const Reader& reader, std::optional<Ease> defaultEase);

  /// When a value that cannot blend takes over.
  float SwitchTime(const Key& key) const { return form == Form::Single ? 0 : key.time; }

  /// A curve for each float in a `T`.
  template <class T>
  List<Curve> ToCurves(const Reader& where) const {
    List<Curve> curves;
    for (size_t lane = 0; lane < sizeof(T) / sizeof(float); ++lane) {
      List<Curve::Key> laneKeys;
      for (const Key& key : keys) {
        const T value = where.With(key.value).As<T>();
        laneKeys.push_back({key.time, reinterpret_cast<const float*>(&value)[lane], key.ease});
      }
      curves.emplace_back(std::move(laneKeys));
    }
    return curves;
  }

  Form form = Form::Timed;
  List<Key> keys;
};

/// Keeps a list in order of `time`, and what shares a time in the order it came.
template <class T>
void InsertInTime(List<T>& list, T item) {
  list.insert(std::ranges::upper_bound(list, item.time, {}, &T::time), std::move(item));
}

struct Timeline {
  struct Track {
    std::string name;     // "Lid:y+"
    std::string target;   // "Lid"
    std::string channel;  // "y+"
    Keyframes frames;
  };
  struct Cue {
    float time;
    Json what;
  };

  /// Every member but "length", "ease", "events" and `settings` is a track.
  static Timeline Read(const Reader& reader, std::initializer_list<std::string_view> settings, float leastLength = 0);

  float length = 0;
  List<Track> tracks;
  List<Cue> cues;  // in order of time
};

}  // namespace platform
