#pragma once

#include "game.h"

namespace room {

class ZoomZoneController;

/// Which close-up view lies inside which, by id.
class ZoomZoneTree {
 public:
  ZoomZoneTree() = default;
  /// Reads it from the views of the room that is loaded.
  explicit ZoomZoneTree(const ZoomZoneController& zones);

  /// The views to open, from one in the room down to the wanted one. Empty for an id that no view has.
  List<std::string> PathTo(std::string_view zoomZoneId) const;

 private:
  struct Link {
    std::string id;
    List<Link> inner;
  };

  static List<Link> LinksIn(const Node& content, const ZoomZoneController& zones, List<std::string> enclosing);
  static List<std::string> PathIn(const List<Link>& links, std::string_view zoomZoneId);

  List<Link> top;
};

}  // namespace room
