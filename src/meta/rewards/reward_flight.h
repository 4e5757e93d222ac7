// How every dialog sends a prize to the wallet: a copy of it flies to its counter while the dialog fades.
#pragma once

#include "game.h"

namespace meta {

/// Starts a `reward_flight` of ui/rewards/templates.json. An empty reference is skipped.
void LaunchRewardFlight(Ref<Node> flight);
/// Fades out a part that carries a `FadeInOutCanvasGroup`, if it is shown. An empty reference is skipped.
void FadeForRewardFlight(Ref<Node> part);

}  // namespace meta
