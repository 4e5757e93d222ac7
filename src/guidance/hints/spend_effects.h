// The short flashes that acknowledge a spent hint or skip.
#pragma once

#include "game.h"

namespace guidance {

/// Shows its first child, whose animator has the trigger "fade", for a moment. It listens only while enabled.
class SpendEffect : public Component {
 public:
  static void Describe(Type<SpendEffect>& type);

 protected:
  /// A second flash restarts the first.
  void Flash();

 private:
  virtual Event<>& Spent() const = 0;

  void OnEnable() override;
  void OnDisable() override;
  Routine WaitThenTurnOff();

  RoutineHandle waitThenTurnOff;
};

class HintEffect final : public SpendEffect {
 public:
  static void Describe(Type<HintEffect>& type);
  void ActivateHintEffect() { Flash(); }

 private:
  Event<>& Spent() const override;
};

class SkipEffect final : public SpendEffect {
 public:
  static void Describe(Type<SkipEffect>& type);
  void ActivateSkipEffect() { Flash(); }

 private:
  Event<>& Spent() const override;
};

}  // namespace guidance
