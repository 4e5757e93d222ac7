/*
 * Links one set of sliders to its anchor through a static reference: the anchor stores itself
 * there when it starts, and the puzzle reads that reference whenever LiveAnchor is called.
 */
#pragma once

#include "minigames/slide/sliders.h"

namespace locations {

class KxSlide_Location_25_03_VA final : public SlidersAnchor {
 public:
  static void Describe(Type<KxSlide_Location_25_03_VA>& type);
  static inline Ref<SlidersAnchor> instance;

 private:
  // If several anchors start, the last one replaces the others.
  void Start() override { instance = this; }
};

/// Sliders whose skip finishes their own mini-game, whichever was current.
class KxSlide_Location_25_03 final : public Sliders {
 public:
  static void Describe(Type<KxSlide_Location_25_03>& type);
  void MiniGameSkipped(const std::string& miniGameId) override;

 private:
  Ref<SlidersAnchor> LiveAnchor() const override { return KxSlide_Location_25_03_VA::instance; }
};

}  // namespace locations
