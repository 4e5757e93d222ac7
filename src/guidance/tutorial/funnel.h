// The funnel reports how far players get through the early levels: each step once per install, and only after the
// step before it. The chains of steps are content, in records/funnel.json.
#pragma once

#include "game.h"

namespace guidance {

// Triggers that no room broadcasts.
constexpr std::string_view kLevelStartedStep = "level_started_event";
constexpr std::string_view kCompletionShownStep = "tut_completed_imp";
constexpr std::string_view kCompletionClickedStep = "tut_completed_click";

/// Offers a reaction or zone id to the chain of that level and, in the game's very first run, to the first-run events.
void ReactionStep(std::string_view reactionId, std::string_view levelName);
/// Sends the first-run event of the loading screen, once.
void ReportFirstLoad();

}  // namespace guidance
