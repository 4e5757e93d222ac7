#pragma once

#include "game.h"

namespace services {

/// The offer to do without the banner. Both of its answers only close it.
class RemoveBannerDialog final : public Component {
 public:
  static void Describe(Type<RemoveBannerDialog>& type);

  void EscapeButton();
  void BuyButton();
  void CloseSpecialOfferDialog();

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace services
