// Content that is found by its labels, such as the objects and sounds of a level. Answers come on a later tick.
#pragma once

#include "platform/scene/future.h"

namespace platform {

/// One entry of the catalogue.
struct ContentLocation {
  enum class Kind { Node, Sound };

  std::string key;
  Kind kind = Kind::Node;
  /// The level bundle that holds it; empty for what is always built in.
  std::string bundle;
};

class Content {
 public:
  enum class Match { All, Any };
  /// Nothing when the look-up failed, which an empty list is not.
  using Locations = std::optional<List<ContentLocation>>;

  /// What carries all or any of the labels, each once, in catalogue order: by file, then as written.
  static Future<Locations> Find(const List<std::string>& labels, Match match = Match::All,
                                std::optional<ContentLocation::Kind> kind = {});

  /// The bytes still to be downloaded before all of them can be used. See bundles.h.
  static int64_t DownloadSize(const List<ContentLocation>& locations);
  /// Answers whether all of them are there now.
  static Future<bool> Download(const List<ContentLocation>& locations);

  /// Builds an item under `parent`, placed locally. The answer is empty when that failed, or it is not downloaded.
  /// The node is there from this call on, so whoever empties the parent meanwhile leaves no latecomer behind.
  static Future<Ref<Node>> Instantiate(const ContentLocation& location, Ref<Node> parent = {});
  /// Destroys an instance at the end of the tick. Its pictures go with their last user.
  static void Release(Ref<Node> instance);
  /// Lets go of the packed trees of these once their instances are built; they are read again if built again.
  static void LetGoOfTrees(const List<ContentLocation>& locations);

  /// A built-in text file, by its path below content/; nothing when there is none.
  static std::optional<std::string> Text(std::string_view path);

  // For checks and tests.

  static List<ContentLocation> Everything();
  /// The packed tree of a `Kind::Node` location.
  static const Json& TreeOf(const ContentLocation& location);
  /// Makes look-ups and loads fail until told otherwise or the app ends.
  static void SetFailing(bool failing);
  static bool IsFailing();
};

}  // namespace platform
