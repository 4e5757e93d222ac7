#pragma once

#include "minigames/core/puzzle.h"

namespace locations {

/// The component by which a touched piece is recognised; empty for any other hit.
template <class T>
Ref<T> PieceAt(const Hit& hit) {
  return hit ? hit.node->Get<T>() : Ref<T>();
}

/// Of two alternative looks, shows the first or else the second.
inline void ShowEither(bool first, Ref<Node> firstLook, Ref<Node> secondLook) {
  firstLook->SetActive(first);
  secondLook->SetActive(!first);
}

/// Shows a look for a moment. Run it as a step.
inline Routine Flash(Ref<Node> look, float seconds) {
  look->SetActive(true);
  co_await Seconds(seconds);
  look->SetActive(false);
}

/// A puzzle that a skip ends just as it stands.
class PlainSkipPuzzle : public Puzzle {
 public:
  void MiniGameSkipped(const std::string& /*miniGameId*/) override {
    if (IsMiniGameActive()) FinishCurrentMiniGame();
  }
};

/// A component that hears static events only while it is enabled.
template <class Base>
class Listening : public Base {
 protected:
  /// Calls `Hear` for each event. It runs at every enable.
  virtual void Subscribe() = 0;

  template <class Self, class... Args, class... Parameters>
  void Hear(Static<Event<Args...>>& event, void (Self::*handler)(Parameters...)) {
    event->Add(static_cast<Self*>(this), handler);
    leaves.push_back([this, &event] { event->Remove(this); });
  }

  void OnEnable() override {
    Base::OnEnable();
    Subscribe();
  }
  void OnDisable() override {
    Base::OnDisable();
    for (const auto& leave : std::exchange(leaves, {})) leave();
  }

 private:
  List<std::function<void()>> leaves;
};

}  // namespace locations
