/*
 * Describes the promoted games, converts their list to and from JSON, and turns their names into a
 * store address or a cache path. IconFile is the gate for file names: callers get no path for a
 * name it refuses.
 */
#include "services/cross_promo/cross_promo_item.h"

#include "platform/device/host.h"
#include "platform/net/web.h"

namespace services {

constexpr const char* kStorePagePrefix = "https://store.invalid/apps/";
constexpr size_t kLongestFileName = 100;

REGISTER(CrossPromoItem::CrossData) {
  FIELDS(gameNameAndroid, gameNameIos, gameNameSteam, iconUrl, packageName, linkUrl_appstore, urlScheme, steamLink,
         fileName, preRegister);
}

REGISTER(CrossPromoItem) {
  FIELDS(timeLimit, crossDatas);
  type.Require("its time must be from 0 to a year of hours",
               [](const CrossPromoItem& item) { return item.timeLimit >= 0 && item.timeLimit <= 365 * 24; });
}

void CrossPromoItem::CrossData::OpenLink() const {
  // Encoding keeps a character such as "?" or "#" in the name from changing the structure of the
  // address.
  Host::OpenAddress(kStorePagePrefix + Web::PercentEncode(packageName));
}

std::optional<std::string> CrossPromoItem::IconFile(std::string_view fileName) {
  // Taken as unsigned, the bytes of non-ASCII letters lie above the space and pass; control
  // characters and both slashes do not.
  const auto isPlain = [](unsigned char letter) { return letter >= ' ' && letter != '/' && letter != '\\'; };
  if (fileName.empty() || fileName.size() > kLongestFileName || fileName.starts_with('.')) return std::nullopt;
  if (!std::ranges::all_of(fileName, isPlain)) return std::nullopt;
  return fmt::format("IconImages/{}.png", fileName);
}

std::string CrossPromoItem::GetJson() const { return ToJson(*this); }
bool CrossPromoItem::LoadFromJson(std::string_view json) { return OverwriteFromJson(*this, json); }

}  // namespace services
