#pragma once

#include "game.h"
#include "platform/ui/ui_rect.h"

namespace room {

/// Moves the bar's parts to where they leave room for the level countdown, at any sign of life from it.
class AssetBarTimerAdjustment final : public Component {
 public:
  static void Describe(Type<AssetBarTimerAdjustment>& type);

 private:
  void Start() override;
  void ApplyLayout();

  Ref<UiRect> TopPosition, BottomPosition, Bar, ScrollView, UpArrowHolder, DownArrowHolder;
};

}  // namespace room
