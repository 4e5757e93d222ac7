/*
 * Fills the icon cache from the list of promoted games. GetCrossPromo waits for SetUpCrossPromo,
 * then starts a routine that fetches icons one after another, and the handle keeps a second pass
 * from running beside it.
 */
#include "services/cross_promo/cross_promo_controller.h"

#include "platform/net/web.h"
#include "platform/storage/data_directory.h"
#include "room/constants.h"

namespace services {

constexpr float kPauseSeconds = 1;

REGISTER(CrossPromoController) {
  FIELDS(crossPromoData);
  OPERATIONS(SetUpCrossPromo, GetCrossPromo, LoadCrossPromoData);
}

void CrossPromoController::GetCrossPromo() {
  if (canInitialize && !loaded) LoadCrossPromoData();
}

void CrossPromoController::LoadCrossPromoData() {
  std::error_code ignored;  // writing an icon reports it
  std::filesystem::create_directories(room::Constants::dirPathCrossPromo(), ignored);
  if (!iconPass.IsRunning()) iconPass = StartRoutine(GetTexture());
}

Routine CrossPromoController::GetTexture() {
  // Walks a copy, because the list may be overwritten while the routine is suspended at a
  // `co_await`.
  for (const auto& game : List<CrossPromoItem::CrossData>(crossPromoData->crossDatas)) {
    const auto file = CrossPromoItem::IconFile(game.fileName);
    if (!file || DataDirectory::Exists(*file)) continue;
    const TexturePtr texture = co_await Web::GetTexture(game.iconUrl);
    co_await Seconds(kPauseSeconds);
    if (texture) SaveTextureToFile(*texture, game.fileName);
  }
  // Set even if an icon failed to download, so GetCrossPromo starts no further pass in this run.
  // The file check above finds the gap in the next.
  loaded = true;
}

void CrossPromoController::SaveTextureToFile(const Texture& texture, std::string_view fileName) {
  const auto file = CrossPromoItem::IconFile(fileName);
  if (!file || !DataDirectory::Write(*file, EncodePng(texture.ToBitmap()))) LogError("No icon kept for {}", fileName);
}

}  // namespace services
