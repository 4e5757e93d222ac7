// What is stored of the tutorial, and which of its variants guides the player.
#pragma once

#include "game.h"

namespace guidance {

// A flag counts by its presence alone.
constexpr const char* kTutorialCompleted = "TutorialCompleted";
constexpr const char* kTutorialDisabled = "TutorialDisabled";  // no automatic hints, though the tutorial still runs
constexpr const char* kTutorialExplained = "tutorialFTUDialogShown";
constexpr const char* kTutorialTypeIndex = "TutorialTypeIndex";

constexpr std::string_view kFirstTutorialLevel = "Location_25_01";
constexpr std::string_view kSecondTutorialLevel = "Location_26_01";
constexpr std::string_view kThirdTutorialLevel = "Location_06_01";

/// A variant, by the number stored under `kTutorialTypeIndex`.
enum class TutorialType {
  None,
  TypeA,              // the hand points at the help button, whose hints are free
  TypeB,              // automatic hints, which keep away for a while after each touch
  DefaultWithButton,  // automatic hints that the player can switch off
  NoTutorial,
};

TutorialType StoredTutorialType();
/// Chooses the variant that every launch begins with.
void StoreDefaultTutorialType();
bool IsVariantAInForce();
bool IsVariantBInForce();
/// The variant has no guidance, or the player has switched it off.
bool IsGuidanceDeclined();

}  // namespace guidance
