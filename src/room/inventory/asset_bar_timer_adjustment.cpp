/*
 * Lays out the asset bar by fixed numbers whenever one of four timer events is raised. Stop,
 * refresh, start and tutorial share one handler, so the result is the same whichever comes first.
 */
#include "room/inventory/asset_bar_timer_adjustment.h"

#include "shell/countdown/timer_controller.h"

namespace room {

using shell::TimerController;

REGISTER(AssetBarTimerAdjustment) {
  FIELDS(TopPosition, BottomPosition, Bar, ScrollView, UpArrowHolder, DownArrowHolder);
}

void AssetBarTimerAdjustment::Start() {
  TimerController::timerStop->Add(this, &AssetBarTimerAdjustment::ApplyLayout);
  TimerController::timerRefresh->Add(this, &AssetBarTimerAdjustment::ApplyLayout);
  TimerController::timerStart->Add(this, &AssetBarTimerAdjustment::ApplyLayout);
  TimerController::timerTutorial->Add(this, &AssetBarTimerAdjustment::ApplyLayout);
}

// The values are absolute, not offsets from the present layout, so a repeated call moves nothing
// further.
void AssetBarTimerAdjustment::ApplyLayout() {
  TopPosition->SetAnchoredPosition({0, 168});
  BottomPosition->SetAnchoredPosition({0, -277});
  Bar->SetOffsets({-89.89f, 180.62f}, {83.09f, -262});
  ScrollView->SetAnchoredPosition({0, -41.9f});
  ScrollView->SetSizeDelta({200, 620});
  UpArrowHolder->SetAnchoredPosition({-3, -324.1f});
  DownArrowHolder->SetAnchoredPosition({0, 209});
}

}  // namespace room
