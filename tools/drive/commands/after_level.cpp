// What comes between two levels.
#include "platform/online/local/sample_ad_card.h"
#include "room/constants.h"
#include "room/levels/level_manager.h"
#include "session.h"
#include "shell/dialogs/ui_manager.h"
#include "target.h"

namespace drive {
namespace {

using enum shell::DialogIDs;

constexpr double kLongestWait = 60;

/// A dialog that may follow a level, and the buttons that leave it, of which one is shown.
struct WayOn {
  // Dialogs with a single button leave the second pointer null, and TapOn skips it.
  shell::DialogIDs dialog;
  std::array<const char*, 2> buttons;
};
constexpr WayOn kWaysOn[] = {{SpecialOfferRewardedVideo, {"Close"}}, {SpecialOfferDialog, {"Close"}},
                             {SpecialOfferStarterDialog, {"Close"}}, {TutorialCompleteDialog, {"Continue"}},
                             {LevelDoneBattlePass, {"Continue"}},    {LevelDone, {"Continue", "PlayNext"}}};

enum class Pass { On, Off, Doubling };
Pass pass = Pass::On;

bool IsOpen(shell::DialogIDs dialog) { return shell::UIManager::instance->IsOpen(dialog); }

/// Taps the way out of the dialog that is open, if that can be touched now.
void TapOn(Session& session) {
  for (const auto& [dialog, buttons] : kWaysOn) {
    for (const char* button : buttons) {
      if (!button || !IsOpen(dialog)) continue;
      const std::string path = fmt::format("{}/{}", EnumName(dialog), button);
      // The first touchable button in table order is tapped and ends the call, so one call makes
      // at most one tap. If none can be touched yet, nothing happens and the caller tries again.
      if (Target(path).Point(Target::Need::Touchable)) return session.Run("tap " + path);
    }
  }
}

}  // namespace

// Set again after every tick, so a value the game writes during a tick doesn't last. On forces
// nothing here.
AFTER_TICK() {
  if (pass == Pass::Off) room::Constants::battlePassEnabled = false;
  if (pass == Pass::Doubling) room::Constants::freeRewardBattlePassEnabled = true;
}

COMMAND("battle-pass", "on|off|doubling",
        "holds its remote switches: off gives the plain level-complete dialog; doubling offers a video that doubles a "
        "free reward") {
  pass = args.Choice<Pass>({{"on", Pass::On}, {"off", Pass::Off}, {"doubling", Pass::Doubling}});
  // Sets the switch at once in a running game, without waiting for the next tick; this is also
  // what turns it back on after off.
  if (session.IsRunning()) room::Constants::battlePassEnabled = pass != Pass::Off;
}

COMMAND("next-level", "", "taps through what follows a finished level, declining offers, until the next has loaded") {
  // The condition acts as well as checks: each time it is evaluated it may tap one dialog away,
  // until loading starts or the dialog for having completed all levels opens.
  session.WaitUntil(kLongestWait, [&] {
    TapOn(session);
    return Finding{*room::LevelManager::isCurrentlyLoadingLevel || IsOpen(AllLevelsCompletedDialog),
                   "no next level is loading"};
  });
  // Loading must have been seen to start before its end means anything. If all levels are
  // completed, nothing loads and this holds as soon as no advert is up.
  session.WaitUntil(kLongestWait, [] {
    return Finding{!*room::LevelManager::isCurrentlyLoadingLevel && !SampleAdCard::onScreen, "it has not loaded"};
  });
}

}  // namespace drive
