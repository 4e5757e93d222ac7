#pragma once

#include "services/cross_promo/cross_promo_item.h"

namespace platform {
class Texture;
}

namespace services {

/// Downloads the icons of the promoted games, each once.
class CrossPromoController final : public Component {
 public:
  static void Describe(Type<CrossPromoController>& type);
  static inline Ref<CrossPromoController> instance;

  /// Remote configuration has been applied, or has failed.
  void SetUpCrossPromo() { canInitialize = true; }
  /// Fetches the missing icons, if the list is settled and that has not been done in this run.
  void GetCrossPromo();
  void LoadCrossPromoData();
  static void SaveTextureToFile(const Texture& texture, std::string_view fileName);

  Shared<CrossPromoItem> crossPromoData;

 private:
  void Awake() override { instance = this; }
  Routine GetTexture();

  bool canInitialize = false, loaded = false;
  RoutineHandle iconPass;
};

}  // namespace services
