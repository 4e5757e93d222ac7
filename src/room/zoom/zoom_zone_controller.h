#pragma once

#include "platform/graphics/material.h"
#include "room/interactables/background.h"

namespace room {

class ZoomZoneClickObject;

/// Keeps the stack of open close-up views.
// PENDING: the views themselves. This one never has a view open.
class ZoomZoneController final : public Background {
 public:
  static void Describe(Type<ZoomZoneController>& type);

  static inline Ref<ZoomZoneController> instance;

  void Setup() {}
  void FindZoomZoneAndOpen(std::string /*zoomZoneID*/, Vec3 /*position*/, bool /*closeOthers*/) {}
  void CloseLastZoomZone(bool /*isActiveZoomZone*/) {}
  void CloseAllZoomZones(Ref<ZoomZoneClickObject>, bool /*isActiveZoomZone*/, bool /*closeAllDefault*/) {}
  void BlockClosingZoomZone(bool /*block*/) {}
  void DisableCloseZoomZoneForDuration(float /*seconds*/) {}

  bool isSomethingOpened() const { return false; }
  std::string GetOpenedZoomZoneId() const { return "default"; }
  bool isCraftingZoneOpened() const { return false; }
  Ref<ZoomZoneClickObject> GetZoomZone(std::string_view /*zoomZoneId*/) const { return {}; }
  bool CheckIfCraftingAsset(std::string_view /*interactableName*/) const { return false; }

  Event<> zoomZoneAnimationFinished, zoomZoneClosing;
  Shared<Material> defaultMaterial;

 private:
  void Awake() override { instance = this; }
  void Start() override {}
};

}  // namespace room
