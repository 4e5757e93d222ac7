#pragma once

namespace room {

/// Why a reaction id is broadcast. One id can have other effects for each.
enum class CompletionType {
  Normal,      // a step of the rules happened
  BeforeHint,  // the hand is about to point at the condition with this id
  Undone,      // a completed condition was undone
  Simulation,  // cosmetic: it changes no rule
};

// The reaction ids that mean something in every level.
inline constexpr const char* kLevelLoaded = "Level Loaded";
inline constexpr const char* kFinishLevel = "Finish level";
inline constexpr const char* kLevelSkipped = "Level Skipped";
inline constexpr const char* kMiniGameSkipped = "MiniGame Skipped";
inline constexpr const char* kHintUsed = "Hint Used";
inline constexpr const char* kTutorialStartReaction = "TutorialStartReaction";
inline constexpr const char* kKeypadClick = "KeypadClick";
inline constexpr const char* kWinDialogClosed = "win_dialog_cl";
inline constexpr const char* kNpcEnteredDoor = "NPC_entered_door";

}  // namespace room
