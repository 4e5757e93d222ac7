// Level bundles: the packed files of one stage folder, zipped, and listed in the catalogue with size and SHA-256.
#pragma once

#include "platform/scene/future.h"

namespace platform {

/// Without a server every bundle is built in. With one, a bundle is missing until it has been downloaded into the
/// cache in the data directory.
class Bundles {
 public:
  /// The address of the folder that holds the bundles, for the rest of this launch; empty for none.
  static void UseServer(std::string address);
  static bool HasServer();
  /// The address of one of the server's files.
  static std::string AddressOf(std::string_view file);
  /// That one needs no download, server or not.
  static void KeepBuiltIn(std::string name);

  static bool IsMissing(const std::string& name);
  /// Its last download was answered, but with something other than the bundle that the catalogue lists: cut short,
  /// too long, refused or failing its check. Waiting for a connection does not mend that.
  static bool CameDamaged(const std::string& name);
  /// Of its download, in bytes.
  static int64_t SizeOf(const std::string& name);
  /// Answers whether it is there now. It enters the cache whole and verified, or not at all. A request for one that is
  /// on its way shares that download.
  static Future<bool> Download(const std::string& name);
  /// False, with nothing removed, during a download.
  static bool ClearCache();

  /// Where a packed file lies: in its downloaded bundle, else in the content directory.
  static std::filesystem::path FileOf(std::string_view path);
  /// Writes a zip's files into a new `folder`, all or none. False for one that is damaged or names a path outside it.
  /// Any thread may call this.
  static bool Unpack(std::string_view zip, const std::filesystem::path& folder);
};

}  // namespace platform
