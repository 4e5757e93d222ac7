/*
 * Turns a plain-text outline into nested groups, stories, lines, and face parts. The number of
 * leading dashes tells a row's level, and each row is attached to the newest record of the level
 * above. The parser fills only this tree; the spoken lines in lineStructures are not touched by
 * it.
 */
#include "guidance/story/story_json.h"

#include "platform/content/content.h"
#include "shell/localization/scriptable_text_container.h"

namespace guidance {
namespace {

// Each marker also contains the shorter ones, since two dashes and a space end in one dash and a
// space. ParseOutline must therefore test for the longest first.
constexpr std::string_view kGroup = "— ";
constexpr std::string_view kStory = "—— ";
constexpr std::string_view kLine = "——— ";
constexpr std::string_view kPartsSwitch = "———— ";
constexpr std::string_view kPart = "————— ";

/// The record that an outline's line belongs to.
template <class T>
T& Last(List<T>& records, std::string_view kind, std::string_view line) {
  // A row that comes before its parent has nothing to attach to, so the message quotes it.
  if (records.empty()) Fault(fmt::format("the story outline names no {} before \"{}\"", kind, line));
  return records.back();
}

}  // namespace

REGISTER(StoryDialog) { FIELDS(showingPosition, storyLines); }
REGISTER(StoryDialog::OneLine) { FIELDS(character, text, lineText); }
REGISTER(StoryJson::Line) { FIELDS(lineTitle, cat_delovi, devojcica_delovi, spineID, autoContinueBlockDelay); }
REGISTER(StoryJson::Story) { FIELDS(storyTitle, lines); }
REGISTER(StoryJson::ListOfStories) { FIELDS(storyGroup, stories); }
REGISTER(StoryJson::LineStructure) { FIELDS(groupId, storyId, lineId, character, lineText, option); }

REGISTER(StoryJson) {
  FIELDS(charsToTrim, textAsset, allStories, lineStructures);
  OPERATIONS(ParseText);
}

void StoryDialog::OneLine::Localize() {
  text = shell::ScriptableTextContainer::Instance()->CreateNewScriptableText(lineText);
  if (!text) LogError("cannot create new SText");
}

void StoryJson::Start() {
  // The conversion to JSON is made only when it will be logged.
  if (IsLogging()) Log("JSON FILE:\n{}", ToJson(*this));
}

void StoryJson::ParseText() {
  const auto outline = Content::Text(textAsset);
  if (!outline) Fault(fmt::format("there is no story outline \"{}\"", textAsset));
  ParseOutline(*outline);
}

void StoryJson::ParseOutline(std::string_view outline) {
  // This holds until the next switch row, even across lines and groups; before the first one,
  // parts go to the cat.
  bool catParts = true;
  for (const std::string& line : Split(outline, '\n')) {
    // Both look up the newest record at each call, so a row added a moment ago is already the
    // parent of the next.
    const auto stories = [&]() -> auto& { return Last(allStories, "group", line).stories; };
    const auto lines = [&]() -> auto& { return Last(stories(), "story", line).lines; };

    if (Contains(line, kPart)) {
      Line& current = Last(lines(), "line", line);
      (catParts ? current.cat_delovi : current.devojcica_delovi).push_back(ValueOf(line, kPart));
    } else if (Contains(line, kPartsSwitch)) {
      // Any switch row without this word selects the girl.
      catParts = Contains(line, "cat_delovi");
      Log("{} parts starting", catParts ? "cat" : "girl");
    } else if (Contains(line, kLine)) {
      // The outline gives a line only its title and parts; the pose and the delay keep their
      // defaults.
      lines().push_back({.lineTitle = ValueOf(line, kLine)});
      Log("new line");
    } else if (Contains(line, kStory)) {
      stories().push_back({.storyTitle = ValueOf(line, kStory)});
      Log("new story {}", allStories.Count() - 1);
    } else if (Contains(line, kGroup)) {
      allStories.push_back({.storyGroup = ValueOf(line, kGroup)});
      Log("new group");
    }
  }
}

std::string StoryJson::ValueOf(std::string line, std::string_view marker) const {
  // The carriage return goes before the trimming, or it could shield the characters in front of
  // it.
  line = ReplaceAll(ReplaceAll(std::move(line), marker, ""), "\r", "");
  // If nothing but trimmed characters is left, the search gives npos, and npos + 1 wraps to 0, so
  // the whole text is erased.
  line.erase(line.find_last_not_of(charsToTrim) + 1);
  return line.erase(0, line.find_first_not_of(charsToTrim));
}

}  // namespace guidance
