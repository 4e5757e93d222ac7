// How a script names nodes, and places to touch.
#pragma once

#include "platform/scene/node.h"
#include "session.h"

namespace drive {

/// The nodes, active or not, that a path means, in hierarchy order. In "Drawer/Key" the key may lie any depth below
/// the drawer; "Slot[2]" is the third of the active nodes of that name.
List<Ref<Node>> FindNodes(const std::string& path, Search search = Search::IncludeInactive);
/// The first of them that is active, or else the first. Fails the line if there is none.
Node& NodeAt(const std::string& path);
/// "" for an active node; else which switch hides it.
std::string WhyHidden(const Node& node);
std::string WhyMissing(const std::string& path);

/// A place to touch: "Path", "Path@x,y" (that point of the node's own space), or "x,y" (a fraction of the screen).
class Target {
 public:
  /// Shown: active and on the screen. Touchable: besides, nothing covers it, and the game is listening.
  enum class Need { Shown, Touchable };

  explicit Target(const std::string& word);

  /// The point in screen pixels, or why there is none at this moment.
  struct Aim {
    std::optional<Vec2> point;
    std::string obstacle;
  };
  Aim Find(Need need) const;
  /// The point alone, as `Find` gives it; quicker, since it need not say why there is none.
  std::optional<Vec2> Point(Need need) const;
  /// Waits some seconds for there to be such a point, and a little for it to come to rest; fails the line if not.
  Vec2 Await(Session& session, Need need) const;
  /// The same for one node, which the path of this target need not name.
  Aim AimAt(Node& node, Need need) const;

 private:
  /// The point, or none, from a search of the nodes that are switched on; empty when only a search of all can tell.
  std::optional<std::optional<Vec2>> PointAmongActive(Need need) const;

  std::string path;
  std::optional<Vec2> offset;
};

/// Where a point of a node's own space, in the world or in the interface, is on the screen.
std::optional<Vec2> ScreenPoint(const Node& node, Vec2 local = Vec2(0));
/// "x,y"
std::optional<Vec2> ToPoint(std::string_view text);

}  // namespace drive
