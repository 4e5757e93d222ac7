#pragma once

#include "game.h"
#include "platform/core/date_time.h"
#include "room/levels/single_level.h"

namespace shell {

/// How long each level may take. Its JSON is also its form in the remote configuration.
struct TimerData {
  struct LevelTimerDuration {
    static void Describe(Type<LevelTimerDuration>& type);
    std::string levelName;
    float levelDuration = 0;  // seconds
  };

  static void Describe(Type<TimerData>& type);
  std::string GetJson() const;
  /// False, with nothing changed, when the text is refused.
  bool LoadFromJson(std::string_view json);

  List<LevelTimerDuration> levelDurations;
};

/// The level's countdown, when the remote configuration asks for one. It runs only while the HUD alone is open.
class TimerController final : public Component {
 public:
  enum class TimerState { inTutorial, started, stopped, undefined };

  static void Describe(Type<TimerController>& type);
  static inline Ref<TimerController> instance;
  static inline Static<TimerState> stateOnLevelStart{TimerState::undefined};

  /// The minutes and seconds to show have changed.
  static inline Static<Event<int, int>> timerRefresh;
  static inline Static<Event<TimeSpan>> timerStart;
  /// With true it runs, with false it waits.
  static inline Static<Event<bool>> timerPause;
  static inline Static<Event<>> timerReset, timerStop;
  static inline Static<Event<Shared<room::SingleLevel>>> levelStart;
  /// Another minute has been bought.
  static inline Static<Event<>> timerContinueLevel;
  static inline Static<Event<>> activateDialogCheck, timerTutorial;
  /// `Constants::timerActive` has been written.
  static inline Static<Event<>> timerUIRefresh;

  void LevelStarted(const Shared<room::SingleLevel>& level);
  void StartTimer(TimeSpan duration);
  void PauseResumeTimer(bool running);
  void StopTimer() { pauseEnabled = timerIsRunning = false; }
  /// Back to the duration that was last started, without running.
  void ResetTimer() { timeRemaining = startTimeRemaining; }
  void TimerContinue();
  /// Gives the player that much time, and takes them back into the room.
  void LevelContinue(TimeSpan duration);
  void TimerRanOut();
  void DisplayTime(double seconds);
  /// Runs or pauses, by the dialogs that are open two frames from now.
  void CheckGameplay();
  /// Lets a stopped countdown go on when the HUD is next alone.
  void ActivateDialogCheckAfterIntro();

  double GetRemainingSeconds() const { return timeRemaining; }
  TimeSpan GetRemainingTime() const { return TimeSpan::FromSeconds(timeRemaining); }

  Shared<TimerData> timerData = MakeShared<TimerData>();

 private:
  void Awake() override { instance = this; }
  void Start() override;
  void Update() override;
  void OnBackground(bool inBackground) override;
  Routine CheckDialogs();

  double timeRemaining = 0, startTimeRemaining = 0;  // seconds
  bool timerIsRunning = false;
  bool pauseEnabled = false;  // dialogs may pause and resume it
  int tempMinutes = 0, tempSeconds = 0;
  RoutineHandle checkDialogsCoroutine;
};

}  // namespace shell
