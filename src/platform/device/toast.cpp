/*
 * Shows one notice at a time: the old one is destroyed, a new one is built from its document, and
 * a tween sequence fades it in, holds it and fades it out, 3.5 seconds in all. Without a main
 * camera the call does nothing, and an earlier notice stays.
 */
#include "platform/device/toast.h"

#include "platform/animation/tween.h"
#include "platform/content/documents.h"
#include "platform/graphics/camera.h"
#include "platform/scene/scene.h"
#include "platform/text/text.h"
#include "platform/ui/canvas.h"

namespace platform {
namespace {

constexpr float kToastFadeSeconds = 0.25f;
constexpr float kShownSeconds = 3;

Ref<Node> toast;

}  // namespace

void ShowToast(std::string_view text) {
  if (!Camera::Main()) return;
  // This must come before the assignment, after which `toast` no longer refers to the old notice.
  // The callback below likewise destroys whatever `toast` holds when it runs.
  DestroyNow(toast);
  toast = Instantiate(Document("ui/toast.json"));
  KeepAcrossScenes(*toast);
  toast->GetInChildren<Text>()->text = text;

  const Ref<CanvasGroup> group = toast->Get<CanvasGroup>();
  TweenSequence(group)
      .Append(TweenField(group, group->alpha, 1.f, kToastFadeSeconds))
      .AppendPause(kShownSeconds)
      .Append(TweenField(group, group->alpha, 0.f, kToastFadeSeconds))
      .OnComplete([] { Destroy(toast); });
}

}  // namespace platform
