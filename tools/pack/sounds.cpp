/*
 * Turns a JSON recipe into an Ogg file and its length, both kept in a cache folder. A recipe is a
 * string of sox effects, an array of recipes to mix, or an object with a mix or notes and further
 * processing; Render recurses through these forms and hands mono float samples upward. Sox runs as
 * a child process that trades files with the studio's folder. Their names are fixed, so each run
 * must end and its output be read before the next one starts.
 */
#include "pack/sounds.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <map>

#include "pack/expression.h"
#include "pack/output.h"

namespace pack {
namespace {

// Part of the cache key: change it whenever the same recipe would sound different.
constexpr char kSoundFormat[] = "sound 1\n";
constexpr int kRate = 44100, kLongestSeconds = 180;
constexpr float kLoudestPeak = 0.95f;

using Samples = std::vector<float>;

// Rounds to the nearest sample, so 0.5 seconds give 22050. Zero is allowed here; Looped refuses it
// for itself.
size_t SamplesIn(double seconds) {
  if (seconds < 0 || seconds > kLongestSeconds) Refuse("a time must lie between 0 and {} seconds", kLongestSeconds);
  return std::lround(seconds * kRate);
}

// Lengthens the mix with silence where the sound ends later, and never shortens it. Peaks may pass
// 1 here, as Input turns them down before sox reads them.
void MixInto(Samples& mix, const Samples& sound, size_t start) {
  mix.resize(std::max(mix.size(), start + sound.size()));
  for (size_t i = 0; i < sound.size(); ++i) mix[start + i] += sound[i];
}

void Amplify(Samples& sound, float factor) {
  for (float& sample : sound) sample *= factor;
}

/// Folds what sounds after `length` back onto the start, so that the sound loops without a seam.
Samples Looped(const Samples& sound, size_t length) {
  if (length == 0) Refuse("\"loop\" must be above 0");
  Samples loop(length);
  // With a length of 3, samples 3 and 4 of a five-sample sound are added to samples 0 and 1. A
  // shorter sound is followed by silence.
  for (size_t i = 0; i < sound.size(); ++i) loop[i % length] += sound[i];
  return loop;
}

std::string Replace(std::string text, std::string_view mark, const std::string& with) {
  // The search goes on behind the inserted text, so a replacement that holds the mark itself
  // cannot keep the loop going.
  for (size_t at = text.find(mark); at != text.npos; at = text.find(mark, at + with.size()))
    text.replace(at, mark.size(), with);
  return text;
}

/// Mixes recipes, using a folder for the files that it trades with sox.
class Studio {
 public:
  explicit Studio(fs::path directory) : folder(std::move(directory)) { fs::create_directories(folder); }
  ~Studio() {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }

  Samples Render(const Json& recipe) {
    if (recipe.is_string()) return Synthesize(recipe);
    if (recipe.is_object()) return Track(recipe);
    if (!recipe.is_array()) Refuse("{} is not a recipe", recipe.dump());
    Samples mix;
    for (const Json& layer : recipe) MixInto(mix, Render(layer), 0);
    return mix;
  }

  void Encode(const Samples& sound, const fs::path& file) { Sox(Input(sound), {"-C", "3", file}, ""); }

 private:
  using Words = std::vector<std::string>;

  // Takes the keys it knows out of its own copy of the recipe, so whatever is left over is unknown
  // and refused. The order matters: effects hear the sound after the gain, and the delay of "at"
  // counts toward the length of the loop.
  Samples Track(Json recipe) {
    Samples sound = recipe.contains("notes") ? Tune(recipe) : Render(Take(recipe, "mix"));
    // The gain is in decibels: 20 multiplies the samples by 10, and -20 divides them by 10.
    if (const Json gain = Take(recipe, "gain"); !gain.is_null()) Amplify(sound, std::pow(10, ToNumber(gain) / 20));
    if (const Json effects = Take(recipe, "effects"); !effects.is_null())
      sound = Process(Input(sound), ToText(effects));
    if (const Json at = Take(recipe, "at"); !at.is_null()) sound.insert(sound.begin(), SamplesIn(ToNumber(at)), 0.0f);
    if (const Json loop = Take(recipe, "loop"); !loop.is_null()) sound = Looped(sound, SamplesIn(ToNumber(loop)));
    if (!recipe.empty()) Refuse("a recipe has no \"{}\"", recipe.begin().key());
    return sound;
  }

  // A step is one or more notes parted by + or -, which start together, and optionally a colon and
  // a number of beats. With a beat of 0.5, "A:3" lasts 1.5 seconds and "A" lasts 0.5.
  Samples Tune(Json& recipe) {
    if (!recipe.contains("voice") || !recipe.contains("beat")) Refuse("\"notes\" need a \"voice\" and a \"beat\"");
    const Words steps = Split(ToText(Take(recipe, "notes")), " |");
    const Json voice = Take(recipe, "voice"), times = Take(recipe, "times");
    const double beat = ToNumber(Take(recipe, "beat"));
    Samples tune;
    double time = 0;
    for (int round = 0; round < (times.is_null() ? 1 : ToNumber(times)); ++round) {
      for (const std::string& step : steps) {
        const size_t colon = step.find(':');
        const double seconds = beat * (colon == step.npos ? 1 : std::stod(step.substr(colon + 1)));
        for (const std::string& note : Split(step.substr(0, colon), "+-")) {
          // The voice is a recipe used as a pattern: its JSON text gets the note and the seconds
          // filled in, and is parsed anew for each note.
          const std::string played =
              Replace(Replace(voice.dump(), "{note}", note), "{seconds}", Number(seconds).dump());
          MixInto(tune, Render(Json::parse(played)), SamplesIn(time));
        }
        // Time moves on by the step's length, not by that of its sound, so a voice that rings on
        // overlaps the next step.
        time += seconds;
      }
    }
    return tune;
  }

  const Samples& Synthesize(const std::string& effects) {
    // Sox runs once for each distinct string, which spares repeated notes the work. "-n" is its
    // empty input, for effects that make their own sound.
    if (!synthesized.contains(effects)) synthesized[effects] = Process(Mono("-n"), effects);
    return synthesized[effects];
  }

  Samples Process(const Words& input, const std::string& effects) {
    const fs::path file = folder / "out.f32";
    // The trim ends an endless effect at the longest length, so a result that reaches this length
    // is taken as one that never ends.
    Sox(input, Mono(file), fmt::format("{} trim 0 {}", effects, kLongestSeconds));
    const std::string bytes = ReadFile(file);
    Samples sound(bytes.size() / sizeof(float));
    if (sound.empty() || sound.size() >= SamplesIn(kLongestSeconds)) Refuse("\"{}\" is empty or never ends", effects);
    std::memcpy(sound.data(), bytes.data(), sound.size() * sizeof(float));
    return sound;
  }

  /// Writes a sound for sox to read, turned down if it would clip.
  Words Input(Samples sound) const {
    // Starting from the permitted peak leaves quieter sounds alone: the factor is 1 for peaks up
    // to 0.95, and 0.5 for a peak of 1.9.
    float peak = kLoudestPeak;
    for (const float sample : sound) peak = std::max(peak, std::abs(sample));
    Amplify(sound, kLoudestPeak / peak);
    const fs::path file = folder / "in.f32";
    WriteFile(file, {reinterpret_cast<const char*>(sound.data()), sound.size() * sizeof(float)});
    return Mono(file);
  }

  static Words Mono(const std::string& file) { return {"-r", std::to_string(kRate), "-c", "1", file}; }

  void Sox(const Words& input, const Words& output, const std::string& effects) const {
    Words words = {"sox", "-R", "-V1"};  // repeatable noise; only failures
    // No shell is involved, so effects are split at spaces and quotes do not group words.
    for (const Words& more : {input, output, Split(effects, " ")}) words.insert(words.end(), more.begin(), more.end());
    // These pointers lead into `words`, which must stay unchanged until the process is spawned.
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    const fs::path log = folder / "log";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t process = 0;
    const int failure = posix_spawnp(&process, "sox", &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failure) Refuse("cannot run sox: {}", std::strerror(failure));
    int status = 0;
    // A nonzero status covers both an error exit and an end by signal.
    if (waitpid(process, &status, 0) < 0 || status != 0)
      Refuse("\"{}\": {}", effects, fmt::join(Split(ReadFile(log), "\n"), " "));
  }

  fs::path folder;
  std::map<std::string, Samples> synthesized;
};

}  // namespace

double PackSound(const std::string& path, const Json& recipe, const Cache& cache, Output& output) {
  const fs::path folder = cache.Folder(kSoundFormat + recipe.dump(), [&](const fs::path& draft) {
    // The studio removes its folder when the lambda ends, so only the Ogg file and the length stay
    // in the draft.
    Studio studio(draft / "studio");
    const Samples sound = studio.Render(recipe);
    if (sound.empty()) Refuse("the recipe makes no sound");
    studio.Encode(sound, draft / "sound.ogg");
    WriteFile(draft / "seconds", Number(static_cast<double>(sound.size()) / kRate).dump());
  });
  output.Copy(path, folder / "sound.ogg");
  return std::stod(ReadFile(folder / "seconds"));
}

}  // namespace pack
