/*
 * Turns the JSON of an animation into a `Timeline` whose times are in seconds. `Timeline::Read`
 * takes the events first, then the members that are tracks, and only then settles the length,
 * since that may depend on the last timed key or event. Keys written without times hold shares of
 * the length until the final loop stretches them. Values stay as JSON, and input that breaks the
 * format goes to `Reader::Refuse`.
 */
#include "platform/animation/timeline.h"

namespace platform {
namespace {

constexpr Ease kDefaultEase = Ease::EaseInOutSine;

// A third item overrides the default easing, and "Step" there leaves the key without one.
Keyframes::Key ReadTimedKey(const Reader& reader, std::optional<Ease> defaultEase) {
  const int count = reader.Count();
  if (count != 2 && count != 3) reader.Refuse("a key is [seconds, value] or [seconds, value, easing]");
  return {reader.Item(0).As<float>(), reader.Item(1).json, count == 3 ? ReadEasing(reader.Item(2)) : defaultEase};
}

List<Timeline::Cue> ReadCues(const Reader& reader) {
  List<Timeline::Cue> cues;
  // Null means no events; testing it first keeps `Count` from being asked of it.
  for (int i = 0; !reader.json.IsNull() && i < reader.Count(); ++i) {
    const Reader cue = reader.Item(i);
    if (cue.Count() != 2) cue.Refuse("an event is [seconds, what]");
    InsertInTime(cues, {cue.Item(0).As<float>(), cue.Item(1).json});
  }
  return cues;
}

Timeline::Track ReadTrack(const std::string& name, const Reader& reader, std::optional<Ease> defaultEase) {
  // The last colon splits, so "A:B:x" has the target "A:B" and the channel "x".
  const size_t colon = name.rfind(':');
  if (colon == name.npos) return {name, "", name, Keyframes::Read(reader, defaultEase)};
  return {name, name.substr(0, colon), name.substr(colon + 1), Keyframes::Read(reader, defaultEase)};
}

float LastMoment(const Timeline& timeline) {
  // Cues and timed keys are sorted and a track has at least one key, so `back` is the latest.
  // Other forms still hold shares here, which must not be compared with seconds.
  float last = timeline.cues.empty() ? 0 : timeline.cues.back().time;
  for (const Timeline::Track& track : timeline.tracks) {
    if (track.frames.form == Keyframes::Form::Timed) last = std::max(last, track.frames.keys.back().time);
  }
  return last;
}

}  // namespace

std::optional<Ease> ReadEasing(const Reader& reader) {
  const std::string name = reader.As<std::string>();
  if (name == "Step") return std::nullopt;
  if (const auto ease = ParseEnum<Ease>("Ease" + name)) return ease;
  return reader.As<Ease>();
}

Keyframes Keyframes::Read(const Reader& reader, std::optional<Ease> defaultEase) {
  // The share of 1 puts this key at the full length, though `SwitchTime` answers 0 for it.
  if (!reader.json.IsArray()) return {Form::Single, {{1, reader.json, defaultEase}}};
  const int count = reader.Count();
  if (count == 0) reader.Refuse("one key at least is expected");

  // The first item decides for all: [[0, 5], [2, 7]] is timed, [5, 7] is spread.
  Keyframes frames{reader.Item(0).json.IsArray() ? Form::Timed : Form::Spread};
  for (int i = 0; i < count; ++i) {
    // Three values get 0, 0.5 and 1. A lone value would otherwise divide 0 by 0.
    const float share = i == 0 ? 0 : static_cast<float>(i) / static_cast<float>(count - 1);
    frames.keys.push_back(frames.form == Form::Timed ? ReadTimedKey(reader.Item(i), defaultEase)
                                                     : Key{share, reader.Item(i).json, defaultEase});
  }
  if (!std::ranges::is_sorted(frames.keys, {}, &Key::time)) reader.Refuse("keys must be in order of time");
  return frames;
}

Timeline Timeline::Read(const Reader& reader, std::initializer_list<std::string_view> settings, float leastLength) {
  static constexpr std::string_view kOwnSettings[] = {"length", "ease", "events", "recordId"};
  if (!reader.json.IsObject()) reader.Refuse("an object of tracks is expected");

  Timeline timeline{.cues = ReadCues(reader.Member("events"))};
  const auto ease = reader.json.Find("ease") ? ReadEasing(reader.Member("ease")) : kDefaultEase;
  for (const auto& [name, value] : reader.json.Members()) {
    if (std::ranges::count(kOwnSettings, name) || std::ranges::count(settings, name)) continue;
    timeline.tracks.push_back(ReadTrack(name, reader.Member(name), ease));
  }

  const float lastMoment = LastMoment(timeline);
  // A written length wins even over a longer `leastLength`.
  timeline.length = reader.Member("length").As<std::optional<float>>().value_or(std::max(lastMoment, leastLength));
  if (timeline.length < lastMoment) reader.Refuse("a key or event lies beyond the length");
  for (Track& track : timeline.tracks) {
    if (track.frames.form == Keyframes::Form::Timed) continue;
    if (timeline.length == 0 && track.frames.keys.Count() > 1) reader.Refuse("values without times need a length");
    // At length 2 the shares 0, 0.5 and 1 become 0, 1 and 2 seconds.
    for (Keyframes::Key& key : track.frames.keys) key.time *= timeline.length;
  }
  return timeline;
}

}  // namespace platform
