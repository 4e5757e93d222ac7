/*
 * Shows the countdown on the HUD by following `TimerController`'s events. A started or changed
 * time goes through `ShowTime`, which sets the looks, the background colour and the digits. When
 * `TimerRefreshUI` finds `Constants::timerActive` off, it hides the clock and the tutorial object
 * and moves the pause button to the place it has alone.
 */
#include "shell/countdown/timer_gameplay.h"

#include "platform/text/text.h"
#include "platform/ui/ui_rect.h"
#include "room/constants.h"
#include "shell/countdown/timer_controller.h"

namespace shell {
namespace {

using room::Constants;

constexpr int kYellowFrom = 30, kRedFrom = 10;  // seconds left
const Vec2 kPauseAlone{36, 154}, kPauseBesideTimer{68.7f, 138.9f};

}  // namespace

REGISTER(TimerGameplay) {
  FIELDS(green, yellow, red, tutorialGameObject, pauseButton, timerText);
  OPERATIONS(TimerRefresh, TimerStop, TimerTutorial, TimerRefreshUI, SetTimer, SetBckGrnd);
}

void TimerGameplay::Start() {
  TimerController::timerStop->Add(this, &TimerGameplay::TimerStop);
  TimerController::timerRefresh->Add(this, &TimerGameplay::TimerRefresh);
  TimerController::timerStart->Add(this, &TimerGameplay::TimerStart);
  TimerController::timerTutorial->Add(this, &TimerGameplay::TimerTutorial);
  TimerController::timerUIRefresh->Add(this, &TimerGameplay::TimerRefreshUI);
}

void TimerGameplay::OnEnable() {
  timerText->text.clear();
  // Events raised before `Start` has subscribed are not heard, so the look is taken from the
  // recorded state.
  if (*TimerController::stateOnLevelStart == TimerController::TimerState::inTutorial) {
    SetTimer(false, true);
  } else {
    SetTimer(false, false);
    // One minute is above 30 seconds, which gives green until a real time arrives.
    SetBckGrnd(1, 0);
    ShowLooks(true, false);
  }
  TimerRefreshUI();
}

void TimerGameplay::TimerStart(TimeSpan duration) {
  LogError("TimerStart, timer active: {}", *Constants::timerActive);
  ShowTime(*Constants::timerActive, duration.Minutes(), duration.Seconds());
}

void TimerGameplay::TimerRefresh(int minutes, int seconds) { ShowTime(minutes != 0 || seconds != 0, minutes, seconds); }

void TimerGameplay::ShowTime(bool active, int minutes, int seconds) {
  SetTimer(active, false);
  SetBckGrnd(minutes, seconds);
  timerText->text = fmt::format("{:02}:{:02}", minutes, seconds);
}

void TimerGameplay::TimerRefreshUI() {
  if (*Constants::timerActive) return;
  for (const Ref<Node>& background : {green, yellow, red}) background->SetActive(false);
  ShowLooks(false, false);
  pauseButton->SetAnchoredPosition(kPauseAlone);
}

void TimerGameplay::SetTimer(bool active, bool tutorial) {
  if (!*Constants::timerActive) return TimerRefreshUI();
  pauseButton->SetAnchoredPosition(kPauseBesideTimer);
  // With both false the looks stay as they are, so `TimerStop` leaves the clock and its last
  // digits on screen.
  if (tutorial || active) ShowLooks(!tutorial, tutorial);
}

void TimerGameplay::SetBckGrnd(int minutes, int seconds) {
  // 31 seconds left is green, 30 and 11 are yellow, 10 and 0 are red; exactly one background is
  // on.
  const int total = minutes * 60 + seconds;
  green->SetActive(total > kYellowFrom);
  yellow->SetActive(total <= kYellowFrom && total > kRedFrom);
  red->SetActive(total <= kRedFrom);
}

void TimerGameplay::ShowLooks(bool clock, bool tutorial) {
  node().Child(0)->SetActive(clock);
  node().Child(1)->SetActive(clock);
  tutorialGameObject->SetActive(tutorial);
}

}  // namespace shell
