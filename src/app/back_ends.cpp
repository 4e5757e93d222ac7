#include "app/back_ends.h"

#include "platform/online/local/local_analytics.h"
#include "platform/online/local/local_review.h"

namespace app {

using namespace platform;

void InstallBackEnds() {
  Analytics::Install(std::make_unique<LocalAnalytics>());
  Review::Install(std::make_unique<LocalReview>());
}

}  // namespace app
