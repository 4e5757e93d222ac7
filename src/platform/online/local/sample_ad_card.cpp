/*
 * Runs a timed card whose updates advance the clock, redraw it and close it at the end. An early
 * `Close` takes the same path, and elapsed time tells listeners which it was.
 */
#include "platform/online/local/sample_ad_card.h"

#include "platform/audio/mixer.h"
#include "platform/core/time.h"
#include "platform/scene/scene.h"
#include "platform/text/text.h"
#include "platform/ui/image.h"

namespace platform {

REGISTER(SampleAdCard) {
  FIELDS(seconds, progress, countdown);
  OPERATIONS(Close);
  type.Require("a card needs a length, a bar and a label",
               [](const SampleAdCard& card) { return card.seconds > 0 && card.progress && card.countdown; });
}

void SampleAdCard::Awake() {
  onScreen = this;
  Mixer::muted = true;
  ShowTime();
}

void SampleAdCard::OnDestroy() { Mixer::muted = false; }

void SampleAdCard::Update() {
  elapsed += kDeltaTime;
  ShowTime();
  if (elapsed >= seconds) Close();
}

void SampleAdCard::ShowTime() {
  // After 1.2 of 5 seconds the bar stands at 0.24 and the label, rounded up, at 4.
  progress->fillAmount = std::min(elapsed / seconds, 1.f);
  countdown->text = std::to_string(static_cast<int>(std::ceil(seconds - elapsed)));
}

void SampleAdCard::Close() {
  // A second call before the node is gone must not raise `closed` again.
  if (std::exchange(closing, true)) return;
  closed.Raise(elapsed >= seconds);
  Destroy(node());
}

}  // namespace platform
