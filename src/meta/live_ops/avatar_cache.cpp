/*
 * Looks for a member's picture in memory, then in the data directory, and queues a web download
 * when neither has it. Callers fill the queue with TryDownloadIcon, then call
 * ReorderListThenStartDownload, which sorts it and starts up to five chains. Each successful
 * download starts the next. All sources meet in AddToAvatarDictionary, which raises the event that
 * rows listen to.
 */
#include "meta/live_ops/avatar_cache.h"

#include "platform/net/web.h"
#include "platform/storage/data_directory.h"
#include "room/constants.h"

namespace meta {

constexpr int kSectionSize = 5;  // downloads that are started at once

REGISTER(AvatarCache) {
  FIELDS(defaultAvatars, packedAvatars);
  type.Require("a placeholder is needed", [](const AvatarCache& cache) { return !cache.defaultAvatars.empty(); });
}

std::optional<std::string> AvatarCache::FileOf(std::string_view id) {
  // The id becomes part of a path, so dots and slashes are refused. The 0x80 test comes first
  // because std::isalnum depends on the locale.
  const auto isPlain = [](unsigned char c) { return c < 0x80 && (std::isalnum(c) || c == '-' || c == '_'); };
  if (id.empty() || !std::ranges::all_of(id, isPlain)) return std::nullopt;
  return fmt::format("AvatarImages/{}.png", id);
}

Sprite AvatarCache::PackedOrDefaultAvatar(const std::string& address) const {
  const Sprite* packed = packedAvatars.Find([&](const Sprite& avatar) { return avatar.Path() == address; });
  return packed ? *packed : Random::Pick(defaultAvatars);
}

void AvatarCache::TryDownloadIcon(const AvatarDownloadData& request) {
  // The null is never stored: try_emplace keeps the picture already there, and that one is
  // announced.
  if (iconsDictionary.contains(request.id)) return AddToAvatarDictionary(request.id, nullptr);
  const auto file = FileOf(request.id);
  const auto bytes = file ? DataDirectory::Read(*file) : std::nullopt;
  if (const TexturePtr kept = bytes ? Texture::FromPng(*bytes) : nullptr) {
    AddToAvatarDictionary(request.id, kept);
  } else if (Web::IsWebAddress(request.address) && !downloadBuffer.Contains(request)) {
    downloadBuffer.push_back(request);
  }
}

void AvatarCache::AddToAvatarDictionary(const std::string& id, const TexturePtr& texture) {
  room::Constants::liveOpsAvatarTextureReady->Raise(id, iconsDictionary.try_emplace(id, texture).first->second);
}

void AvatarCache::ReorderListThenStartDownload() {
  // From "above, player and below" to "five from the player on, five above, the rest below, the rest above".
  const auto first = downloadBuffer.begin(), last = downloadBuffer.end();
  const auto player = std::ranges::find_if(downloadBuffer, &AvatarDownloadData::isPlayer);
  // With places 1 to 12 queued and the player at 7, the reversal gives 6 5 4 3 2 1 7..12, the
  // first rotation 7..12 6 5 4 3 2 1, and the second 7..11 6 5 4 3 2 12 1.
  std::reverse(first, player);
  const auto above = std::rotate(first, player, last);
  const auto section = [](auto from, auto to) { return from + std::min<std::ptrdiff_t>(kSectionSize, to - from); };
  std::rotate(section(first, above), above, section(above, last));
  for (int i = 0; i < kSectionSize; ++i) ContinueIconsDownload();
}

void AvatarCache::ContinueIconsDownload() {
  if (downloadBuffer.empty()) return;
  StartRoutine(RequestImage(downloadBuffer.front()));
  downloadBuffer.RemoveAt(0);
}

// Takes the request by value, because its queue entry is removed while the download runs.
Routine AvatarCache::RequestImage(AvatarDownloadData request) {
  const TexturePtr texture = co_await Web::GetTexture(request.address);
  if (!texture) co_return;
  AddToAvatarDictionary(request.id, texture);
  ContinueIconsDownload();
  // A failed write is ignored, since the picture is already in memory and announced.
  if (const auto file = FileOf(request.id)) std::ignore = DataDirectory::Write(*file, EncodePng(texture->ToBitmap()));
}

}  // namespace meta
