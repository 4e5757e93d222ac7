#pragma once

#include "game.h"
#include "platform/graphics/sprite.h"

namespace meta {

/// The pictures of a table's members. Those on the web are fetched once, and kept in memory and in the data directory.
/// `Constants::liveOpsAvatarTextureReady` announces each.
class AvatarCache final : public Component {
 public:
  struct AvatarDownloadData {
    std::string address, id;
    bool isPlayer = false;
    bool operator==(const AvatarDownloadData&) const = default;
  };

  static void Describe(Type<AvatarCache>& type);
  static inline Ref<AvatarCache> instance;
  /// Where a member's picture is kept. Nothing unless the id is of letters, digits, "-" and "_".
  static std::optional<std::string> FileOf(std::string_view id);

  /// The avatar that the address names among those packed with the game, else a random placeholder.
  Sprite PackedOrDefaultAvatar(const std::string& address) const;
  /// Announces the picture now if it is cached, else queues it.
  void TryDownloadIcon(const AvatarDownloadData& request);
  /// Starts on the queue, with the player and the nearest rows first.
  void ReorderListThenStartDownload();

 private:
  void Awake() override { instance = this; }
  void AddToAvatarDictionary(const std::string& id, const TexturePtr& texture);
  void ContinueIconsDownload();
  Routine RequestImage(AvatarDownloadData request);

  List<Sprite> defaultAvatars, packedAvatars;
  std::map<std::string, TexturePtr> iconsDictionary;
  List<AvatarDownloadData> downloadBuffer;
};

}  // namespace meta
