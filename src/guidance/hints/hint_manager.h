#pragma once

#include "game.h"

namespace guidance {

// PENDING: the hint search.
class HintManager : public Component {
 public:
  static void Describe(Type<HintManager>& type);
  static inline Ref<HintManager> instance;

  enum class HintBlockReason { MouseDown, DialogOpen, Default };

  void Setup() {}
  std::string GetNextCondition() const { return {}; }
  void TasksChanged(bool /*tut*/) {}
  void StopAndHoldHint(HintBlockReason) {}
  void RemoveBlockReason(HintBlockReason) {}
  void CheckIfVisible(const List<std::string>& /*interactableNames*/, const std::optional<std::string>& /*zoomZone*/,
                      bool /*isDrag*/, bool /*forceDontZoom*/) {}

 private:
  void Awake() override { instance = this; }
};

}  // namespace guidance
