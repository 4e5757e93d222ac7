#pragma once

#include "game.h"

namespace services {

/// The other games that are advertised. Remote configuration overwrites it.
struct CrossPromoItem {
  struct CrossData {
    static void Describe(Type<CrossData>& type);

    const std::string& GetName() const { return gameNameAndroid; }
    /// Opens its page in the app store.
    void OpenLink() const;

    std::string gameNameAndroid, gameNameIos, gameNameSteam;
    std::string iconUrl, packageName, linkUrl_appstore, urlScheme, steamLink;
    std::string fileName;  // of the cached icon, and of the built-in one
    bool preRegister = false;
  };

  static void Describe(Type<CrossPromoItem>& type);
  /// Where an icon is cached in the data directory. Nothing unless `fileName` is a plain base name.
  static std::optional<std::string> IconFile(std::string_view fileName);

  std::string GetJson() const;
  /// False, with nothing changed, when the text is refused.
  bool LoadFromJson(std::string_view json);

  int timeLimit = 24;
  List<CrossData> crossDatas;
};

}  // namespace services
