// Walks through the interface languages that the game offers, as a player picks them from its list.
#include "shell/localization/scriptable_text_container.h"
#include "target.h"

namespace drive {
namespace {

/// A language further down the list than its first screenful is scrolled to as a player would.
constexpr std::string_view kScrollLine = "swipe Languages up 0.4";
constexpr int kMostScrolls = 5;
constexpr double kScrollSettleSeconds = 1;

bool IsTouchable(const std::string& name) { return Target(name).Point(Target::Need::Touchable).has_value(); }

/// Brings a language's button into view: the list is shown first, then swiped up until the button can be touched.
void ScrollTo(Session& session, const std::string& name) {
  Target("Languages").Await(session, Target::Need::Touchable);
  for (int scrolls = 0; scrolls < kMostScrolls && !IsTouchable(name); ++scrolls) {
    session.Run(kScrollLine);
    for (int64_t ticks = TicksFor(kScrollSettleSeconds); ticks > 0 && !IsTouchable(name); --ticks) session.Tick();
  }
}

/// The first and one past the last of the `part.index`th of `part.count` even shares of `count` things.
std::pair<size_t, size_t> ShareOf(size_t count, Part part) {
  return {count * (part.index - 1) / part.count, count * part.index / part.count};
}

}  // namespace

COMMAND("each-language", "FILE",
        "on the list of languages, for each that the game lists: taps it, expects it chosen and plays FILE, which "
        "ends on the list again; with --part K/N only the Kth of N even shares of the list") {
  const std::string piece = args.Word();
  session.EnsureRunning();
  // A copy: the piece may launch the game again, which makes the list anew.
  const List<shell::LanguagesSO> languages = shell::ScriptableTextContainer::Instance()->languagesSos;
  if (languages.empty()) Fail("the game lists no language");
  const auto [first, end] = ShareOf(languages.size(), session.options.part);
  for (size_t i = first; i < end; ++i) {
    const std::string id = languages[i].languageID;
    const std::string name = fmt::format("\"{}\"", id);
    try {
      ScrollTo(session, id);
      session.Run("tap " + name);
      session.Run("expect pref CurrentLanguage " + name);
      session.Run("include " + piece);
    } catch (const std::exception& error) {
      Fail("in {}: {}", id, error.what());
    }
  }
}

}  // namespace drive
