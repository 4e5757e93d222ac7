#pragma once

#include "game.h"
#include "shell/localization/scriptable_text.h"

namespace guidance {

/// A story as a plain list of lines, for authoring.
struct StoryDialog {
  enum class ShowingPosition { PRE_GAMEPLAY, POST_GAMEPLAY };

  struct OneLine {
    /// Also the index of the character's slot in the story dialog.
    enum class Character { Cat, Mia };

    static void Describe(Type<OneLine>& type);
    /// Sets `text` to the translatable text that reads as `lineText`.
    void Localize();

    Character character = Character::Cat;
    Shared<shell::ScriptableText> text;
    std::string lineText;
  };

  static void Describe(Type<StoryDialog>& type);

  ShowingPosition showingPosition = ShowingPosition::PRE_GAMEPLAY;
  List<OneLine> storyLines;
};

/// The game's stories: groups of stories of lines, each line with the faces that go with it, and the words of each
/// line.
class StoryJson final : public Component {
 public:
  struct Line {
    static void Describe(Type<Line>& type);

    std::string lineTitle;                           // its id
    List<std::string> cat_delovi, devojcica_delovi;  // the parts of the cat's face, and of the girl's
    int spineID = -1;                                // the speaker's pose, if any
    float autoContinueBlockDelay = -1;               // from 0 up, the line passes by itself after so many seconds
  };

  struct Story {
    static void Describe(Type<Story>& type);

    std::string storyTitle;
    List<Line> lines;
  };

  struct ListOfStories {
    static void Describe(Type<ListOfStories>& type);

    std::string storyGroup;
    List<Story> stories;
  };

  struct LineStructure {
    static void Describe(Type<LineStructure>& type);

    std::string groupId, storyId, lineId;
    StoryDialog::OneLine::Character character = StoryDialog::OneLine::Character::Cat;
    std::string lineText;  // the key of a translated text, or the words themselves
    int option = 0;
  };

  static void Describe(Type<StoryJson>& type);

  /// For authoring: appends the outline in `textAsset` to `allStories`.
  void ParseText();
  /// A line of the outline counts by its run of em dashes and a space: one begins a group, two a story, three a line,
  /// four say whose parts follow ("cat_delovi", else the girl's), five name a part. A line out of order is a fault.
  void ParseOutline(std::string_view outline);

  std::string charsToTrim = "* '\n\r";  // from both ends of a value
  std::string textAsset;                // a path below content/
  List<ListOfStories> allStories;
  List<LineStructure> lineStructures;

 private:
  void Start() override;
  std::string ValueOf(std::string line, std::string_view marker) const;
};

}  // namespace guidance
