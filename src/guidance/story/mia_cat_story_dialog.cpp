/*
 * Steps through the lines of a story group and shows each on the characters' dialogs. ShowStory
 * picks the group, SetStoryInfo draws the current line, and NextButtonClicked moves on, whether
 * pressed or called by the timer. Finishing and skipping both end in SkipStory, which sends the
 * reaction and brings the gameplay menu back.
 */
#include "guidance/story/mia_cat_story_dialog.h"

#include "room/reactions/reaction_controller.h"
#include "shell/dialogs/ui_manager.h"
#include "shell/localization/scriptable_text_container.h"
#include "shell/screens/gameplay_screen.h"

namespace guidance {
namespace {

using Character = StoryDialog::OneLine::Character;

std::string WordsOf(const StoryJson::LineStructure& speech) {
  // The line's text serves as the key, and is shown itself when no translation is found.
  const auto translated = shell::ScriptableTextContainer::Instance()->Find(speech.lineText);
  return translated ? translated->textData : speech.lineText;
}

}  // namespace

REGISTER(MiaCatStoryDialog) {
  FIELDS(allCharacters, storyJson);
  OPERATIONS(ShowStory, NextButtonClicked, SkipStory);
}

void MiaCatStoryDialog::ShowStory(const std::string& group) {
  currentLine = currentStep = 0;
  const auto* found = storyJson->allStories.Find(
      [&](const StoryJson::ListOfStories& stories) { return stories.storyGroup == group && !stories.stories.empty(); });
  if (!found) return;
  currentStory = *found;
  SetStoryInfo();
}

void MiaCatStoryDialog::SetStoryInfo() {
  const auto& lines = currentStory->stories[currentLine].lines;
  // A story without lines draws nothing; the next press moves past it, since step 1 is already
  // beyond its 0 lines.
  if (!lines.HasIndex(currentStep)) return;
  const StoryJson::Line& line = lines[currentStep];
  const auto* speech =
      storyJson->lineStructures.Find([&](const auto& structure) { return structure.lineId == line.lineTitle; });
  if (!speech) return;

  // Zero still starts the timer; only a negative delay leaves the line to the button alone.
  if (line.autoContinueBlockDelay >= 0) {
    autoContinue.Stop();
    autoContinue = StartRoutine(ContinueAfter(line.autoContinueBlockDelay));
  }
  for (int slot = 0; slot < allCharacters.Count(); ++slot) {
    CharacterDialog& character = *allCharacters[slot];
    // The slot's number becomes the character, so the order of the list must follow the enum.
    const auto who = static_cast<Character>(slot);
    const bool speaks = who == speech->character;
    character.ActivateSpineWithIndex(speaks ? line.spineID : -1);
    if (who == Character::Cat || who == Character::Mia) {
      const auto& parts = who == Character::Cat ? line.cat_delovi : line.devojcica_delovi;
      character.characterExpression->SetSpritesFromStringList(parts, /*hide=*/!speaks);
    }
    character.dialogText->Say(speaks ? WordsOf(*speech) : "", /*animated=*/false);
  }
}

Routine MiaCatStoryDialog::ContinueAfter(float delay) {
  co_await Seconds(delay);
  // The handle must be emptied first: this routine is still running, and NextButtonClicked would
  // take it for a block and return.
  autoContinue = {};
  NextButtonClicked();
}

void MiaCatStoryDialog::NextButtonClicked() {
  if (autoContinue.IsRunning()) return;
  if (!currentStory) return SkipStory();

  const auto& stories = currentStory->stories;
  // With 3 lines, a press at step 2 makes it 3, which leads to step 0 of the next story.
  if (stories.HasIndex(currentLine) && ++currentStep >= stories[currentLine].lines.Count()) {
    ++currentLine;
    currentStep = 0;
  }
  if (stories.HasIndex(currentLine)) return SetStoryInfo();
  // Listeners hear of the end before the reaction is sent and the dialog closes.
  storyFinishedEvent->Raise();
  SkipStory();
}

void MiaCatStoryDialog::SkipStory() {
  autoContinue.Stop();
  if (currentStory) room::ReactionController::instance->InvokeReaction(currentStory->storyGroup);
  if (const auto hud = shell::GameplayScreen::instance) hud->AfterTutorialDialog();
  shell::CloseDialog(shell::DialogIDs::TutorialDialog);
  shell::UIManager::instance->UnblockGameplay();
  shell::ShowDialog(shell::DialogIDs::GamePlayMenu);
}

}  // namespace guidance
