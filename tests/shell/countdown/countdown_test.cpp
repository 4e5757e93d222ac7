/*
 * Runs the level countdown in a scene with one level of 90 seconds and collects each time it
 * displays as text. StartLevel() raises the level's start with a chosen set of open dialogs, since
 * the clock runs only while the gameplay menu is the sole one.
 */
#include "room/constants.h"
#include "shell/countdown/timer_controller.h"
#include "shell/shell_test.h"

namespace shell {
namespace {

class CountdownTest : public ShellTest {
 protected:
  CountdownTest() {
    room::Constants::timerActive = true;
    Build(R"({"TimerController": {"timerData": {"levelDurations": [{"levelName": "HALL", "levelDuration": 90}]}}})");
    RunTicks();
    TimerController::timerRefresh->Add(
        [this](int minutes, int seconds) { shown.push_back(fmt::format("{:02}:{:02}", minutes, seconds)); });
  }

  static void StartLevel(std::initializer_list<DialogIDs> open) {
    // The open dialogs are set before the event is raised, because the timer looks at them when
    // the level starts.
    UIManager::instance->openedDialogs = open;
    const auto level = MakeShared<room::SingleLevel>();
    level->levelName = "Hall";
    TimerController::levelStart->Raise(level);
  }
  static double Remaining() { return TimerController::instance->GetRemainingSeconds(); }

  List<std::string> shown;
};

TEST_F(CountdownTest, ALevelThatStartsBehindAMenuWaitsForTheHudAlone) {
  StartLevel({DialogIDs::GamePlayMenu, DialogIDs::SettingsDialog});
  RunSeconds(3);
  EXPECT_GT(Remaining(), 89.9);

  UIManager::instance->openedDialogs = {DialogIDs::GamePlayMenu};
  // Assigning the list directly tells nobody, so the timer is asked to look again. It then runs
  // from the full 90, and three seconds leave 87.
  TimerController::instance->CheckGameplay();
  RunSeconds(3);
  EXPECT_NEAR(Remaining(), 87, 0.1);
}

TEST_F(CountdownTest, ALevelListedInAnotherCaseCountsDownItsOwnDuration) {
  StartLevel({DialogIDs::GamePlayMenu});
  // With 9.5 seconds left the display says 00:10, so it rounds up. The half second keeps the check
  // away from the moment the text changes.
  RunSeconds(80.5f);
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.front(), "01:30");
  EXPECT_EQ(shown.back(), "00:10");
}

}  // namespace
}  // namespace shell
