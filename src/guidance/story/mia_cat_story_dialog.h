#pragma once

#include "guidance/story/character_dialog.h"
#include "guidance/story/story_json.h"

namespace guidance {

/// Plays a group of stories between the cat and Mia, line by line, and then broadcasts the group's name as a reaction.
/// It begins with "Onboarding", once.
class MiaCatStoryDialog final : public Component {
 public:
  static void Describe(Type<MiaCatStoryDialog>& type);
  /// The last line has been passed, not skipped.
  static inline Static<Event<>> storyFinishedEvent;

  /// Starts the first group of that name that has a story, if there is one.
  void ShowStory(const std::string& group);
  void NextButtonClicked();
  void SkipStory();

 private:
  void Start() override { ShowStory("Onboarding"); }
  void SetStoryInfo();
  Routine ContinueAfter(float delay);

  List<Ref<CharacterDialog>> allCharacters;  // the cat, then the girl
  Ref<StoryJson> storyJson;
  std::optional<StoryJson::ListOfStories> currentStory;
  int currentLine = 0;         // the story within the group
  int currentStep = 0;         // the line within the story
  RoutineHandle autoContinue;  // Next is ignored while it runs
};

}  // namespace guidance
