// What the local game services draw, from content/online/game_services/. One screen is up at a time.
#pragma once

#include "platform/core/json.h"
#include "platform/online/game_services.h"

namespace platform {

/// Answers whether the player agreed to sign in.
Future<bool> ShowSignInScreen(const std::string& playerName);
/// `progress` holds a percentage for each achievement id that has any.
void ShowAchievementsScreen(const Json& progress);
void ShowLeaderboardScreen(const std::string& playerName, int64_t score);
Future<GameServices::Selection> ShowSavedGamesScreen(const GameServices::Picker& picker);

}  // namespace platform
