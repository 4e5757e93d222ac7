#pragma once

#include "toolkit/events/kx_event_system.h"

namespace locks {

/// One display of a password lock or of its anchor.
struct Numbers {
  static constexpr int kBlank = -1;
  static void Describe(Type<Numbers>& type);

  /// Switches on that digit alone.
  void Show(int number) const;
  /// The first digit that is switched on.
  int Shown() const;

  Ref<Node> numberContainer;  // child k shows digit k
  KxEventSystem onReset, onCorrect;
  int currentNumber = kBlank;
  int startNumberId = kBlank;  // every reset returns to it
};

}  // namespace locks
