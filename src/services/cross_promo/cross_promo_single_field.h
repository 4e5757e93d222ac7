#pragma once

#include "services/cross_promo/cross_promo_item.h"

namespace platform {
class Button;
class Image;
class Text;
}  // namespace platform

namespace services {

/// A tile with a promoted game's name and icon, which opens its store page. Without an icon it hides.
class CrossPromoSingleField final : public Component {
 public:
  static void Describe(Type<CrossPromoSingleField>& type);

  /// Shows `crossData`.
  void SetUp();
  void SetUpGameName(const std::string& text);
  void SetUpFileName(const std::string& name);
  void SetUpIcon();
  void ClickButton() { crossData.OpenLink(); }

  CrossPromoItem::CrossData crossData;

 private:
  void OnEnable() override;
  void OnDisable() override;

  Ref<Text> gameName;
  Ref<Image> icon;
  Ref<Button> button;
  std::string fileName;
};

}  // namespace services
