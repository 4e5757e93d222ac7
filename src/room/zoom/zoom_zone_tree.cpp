/*
 * Builds a tree of close-up views by following the triggers among each view's direct children into
 * the content they open, then searches it depth first for the way to one id. The tree is a
 * snapshot of ids, so views that change later need a new one.
 */
#include "room/zoom/zoom_zone_tree.h"

#include "platform/physics/collider.h"
#include "room/zoom/zoom_zone_click_object.h"
#include "room/zoom/zoom_zone_controller.h"

namespace room {

ZoomZoneTree::ZoomZoneTree(const ZoomZoneController& zones) : top(LinksIn(*zones.contentObj, zones, {})) {}

List<ZoomZoneTree::Link> ZoomZoneTree::LinksIn(const Node& content, const ZoomZoneController& zones,
                                               List<std::string> enclosing) {
  List<Link> links;
  for (const Ref<Node>& child : content.Children()) {
    const Ref<ZoomZoneClickObject> trigger = child->Get<ZoomZoneClickObject>();
    // A trigger counts only if it has a crafting object or a box collider.
    if (!trigger || !(trigger->craftingObject || child->Get<BoxCollider>())) continue;
    const std::string& id = trigger->zoomZoneId;
    // `enclosing` holds the ids from the top down to this content, so a repeat means a cycle that
    // the recursion would never leave.
    if (enclosing.Contains(id)) Fault(fmt::format("the close-up view \"{}\" lies inside itself", id));

    Link& link = links.emplace_back(Link{.id = id});
    const Ref<ZoomZoneClickObject> view = zones.GetZoomZone(id);
    // A view that is not found or has no children stays in the tree as a leaf, so PathTo can still
    // reach it.
    if (!view || view->node().ChildCount() == 0) continue;
    enclosing.push_back(id);
    link.inner = LinksIn(view->Content(), zones, enclosing);
    // Taken off again so that a sibling may lead to the same view without counting as a cycle.
    enclosing.pop_back();
  }
  return links;
}

List<std::string> ZoomZoneTree::PathTo(std::string_view zoomZoneId) const { return PathIn(top, zoomZoneId); }

List<std::string> ZoomZoneTree::PathIn(const List<Link>& links, std::string_view zoomZoneId) {
  for (const Link& link : links) {
    if (link.id == zoomZoneId) return {link.id};
    if (List<std::string> path = PathIn(link.inner, zoomZoneId); !path.empty()) {
      // Each level puts its own id in front as the recursion unwinds: with c inside b inside a,
      // {c} becomes {b, c} and then {a, b, c}.
      path.Insert(0, link.id);
      return path;
    }
  }
  return {};
}

}  // namespace room
