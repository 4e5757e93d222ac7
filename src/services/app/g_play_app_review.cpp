/*
 * Runs the store's review flow as a routine in two steps, a ticket and then the launch, and falls
 * back to the store page when the player asked from the settings. Other callers get no fallback,
 * and a failure is just logged for them.
 */
#include "services/app/g_play_app_review.h"

#include "platform/device/device.h"
#include "platform/device/host.h"
#include "platform/online/review.h"
#include "services/analytics/event_logging_controller.h"

namespace services {

/// A flow that ends sooner showed no prompt.
constexpr float kShortestPromptSeconds = 1.5f;

REGISTER(GPlayAppReview) {
  FIELDS(storePagePrefix);
  OPERATIONS(CallAppRate, RateFunct, LogRateImpression);
}

void GPlayAppReview::CallAppRate(bool fromSettings) {
  request.Stop();
  request = StartRoutine(CallAppRateCor(fromSettings));
}

Routine GPlayAppReview::CallAppRateCor(bool isFromSettings) {
  const float rateTime = Time::Real();
  const auto giveUp = [&](const char* operation, ServiceStatus status) {
    Log("{} error : {}", operation, EnumName(status));
    if (isFromSettings) RateFunct();
  };

  Log("CallAppRateCor called");
  const Review::Ticket ticket = co_await Review::Get().RequestFlow();
  if (ticket.status != ServiceStatus::Ok) co_return giveUp("requestFlowOperation", ticket.status);
  const ServiceStatus launched = co_await Review::Get().LaunchFlow(ticket);
  if (launched != ServiceStatus::Ok) co_return giveUp("launchFlowOperation", launched);

  if (!isFromSettings) LogRateImpression();
  // An Ok status does not tell whether a prompt appeared, so the time since the call began has to.
  // A flow from the settings that is over after 0.4 seconds opens the store page, one of 6 seconds
  // does not.
  const float seconds = Time::Real() - rateTime;
  Log("The review flow took {} seconds", seconds);
  if (isFromSettings && seconds < kShortestPromptSeconds) RateFunct();
}

void GPlayAppReview::RateFunct() const {
  const std::string address = storePagePrefix + Device::PackageName();
  if (!Host::OpenAddress(address)) Log("EXCEPTION IN RATE: {} cannot be opened", address);
}

void GPlayAppReview::LogRateImpression() const { EventLoggingController::LogujFirebase("rate_dialog_impr"); }

}  // namespace services
