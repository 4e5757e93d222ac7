/*
 * Flashes a child node whenever the economy reports a spent hint or skip. The base class does the
 * work, and a subclass only names the event to listen to.
 */
#include "guidance/hints/spend_effects.h"

#include "meta/economy/economy_manager.h"
#include "platform/animation/animator.h"

namespace guidance {

constexpr float kFlashSeconds = 0.8f;

REGISTER(SpendEffect) {
  type.Require("the first child must be a flash with an animator", [](const SpendEffect& effect) {
    return effect.node().ChildCount() > 0 && effect.node().Child(0)->Get<Animator>();
  });
}

void SpendEffect::OnEnable() {
  waitThenTurnOff.Stop();
  // Disabling during a flash does not hide the child, so each enabling begins by doing so.
  node().Child(0)->SetActive(false);
  Spent().Add(this, &SpendEffect::Flash);
}

void SpendEffect::OnDisable() { Spent().Remove(this); }

void SpendEffect::Flash() {
  node().Child(0)->SetActive(true);
  node().Child(0)->Get<Animator>()->SetTrigger("fade");
  // Otherwise a second flash at 0.5 seconds would be hidden by the first one's timer at 0.8, after
  // only 0.3.
  waitThenTurnOff.Stop();
  waitThenTurnOff = StartRoutine(WaitThenTurnOff());
}

Routine SpendEffect::WaitThenTurnOff() {
  co_await Seconds(kFlashSeconds);
  node().Child(0)->SetActive(false);
}

REGISTER(HintEffect) {
  type.Base<SpendEffect>();
  OPERATIONS(ActivateHintEffect);
}

Event<>& HintEffect::Spent() const { return *meta::EconomyManager::spentHint; }

REGISTER(SkipEffect) {
  type.Base<SpendEffect>();
  OPERATIONS(ActivateSkipEffect);
}

Event<>& SkipEffect::Spent() const { return *meta::EconomyManager::spentSkip; }

}  // namespace guidance
