/*
 * Turns the "art" and "place" names in an expanded document into positions, sprites, sorting
 * orders and collider sizes. PlaceNodes first lets RestFiller replace each rest by nodes, then
 * Placer goes down the tree. Anchors pass from parent to child by value, one for each SVG, and
 * make a child's drawn position relative to its parent's. Bounds pass back up, so that a collider
 * can enclose what the descendants draw. Resolved names keep their leading slash until the very
 * end.
 */
#include "pack/placement.h"

#include <optional>
#include <set>

#include "pack/expander.h"
#include "pack/expression.h"

namespace pack {
namespace {

constexpr double kDepthPerOrder = -0.001;

using Vector = std::array<double, 3>;

// Order 5 gives a z of -0.005, so a higher order means a lower z.
Vector PositionOf(const Shape& shape) { return {shape.at[0], shape.at[1], shape.order * kDepthPerOrder}; }
Json ToJson(const Point& point) { return {Number(point[0]), Number(point[1])}; }

// Starts inside out, with infinite limits, so that including a first box yields that box and
// including an empty one changes nothing.
struct Bounds {
  static Bounds Around(const Shape& shape, const Vector& origin) {
    Bounds bounds;
    for (const int axis : {0, 1}) {
      // A center of 4, a size of 2 and an origin of 1 give 2 to 4.
      bounds.low[axis] = shape.center[axis] - shape.size[axis] / 2 - origin[axis];
      bounds.high[axis] = bounds.low[axis] + shape.size[axis];
    }
    return bounds;
  }
  void Include(const Bounds& other) {
    for (const int axis : {0, 1}) {
      low[axis] = std::min(low[axis], other.low[axis]);
      high[axis] = std::max(high[axis], other.high[axis]);
    }
  }
  bool IsEmpty() const { return low[0] > high[0]; }
  Point Size() const { return {high[0] - low[0], high[1] - low[1]}; }
  Point Center() const { return {(high[0] + low[0]) / 2, (high[1] + low[1]) / 2}; }

  Point low{HUGE_VAL, HUGE_VAL}, high{-HUGE_VAL, -HUGE_VAL};
};

/// How an SVG lies in a node's own space.
struct Anchor {
  Vector origin{};  // the point of the SVG that the node is at
  // The node's final order less its drawn one. A node drawn at 3 and written as 10 has a shift of
  // 7, so its child drawn at 5 gets 12.
  int orderShift = 0;
};
using Anchors = std::map<std::string, Anchor>;

/// A sprite or marker that a node names.
struct Art {
  std::string name, file;
  const Shape* shape;
};

// The cast is needed because std::isupper is undefined for negative values, which a plain char may
// hold.
bool IsComponentKey(const std::string& key) { return !key.empty() && std::isupper(static_cast<unsigned char>(key[0])); }
bool IsRest(const Json& value) {
  return value.contains("rest") && value["rest"].is_string() && AssetName::Fits(ToText(value["rest"]));
}

bool NamesArt(const Json& object, const char* key) {
  return object.contains(key) && object[key].is_string() && AssetName::Fits(ToText(object[key]));
}

bool LooksLikeNode(const Json& value) {
  return NamesArt(value, "art") || NamesArt(value, "place") ||
         (value.contains("children") && value["children"].is_array());
}

/// Calls `visit` for a value and then for everything in it.
void Walk(Json& value, const auto& visit) {
  // Visiting comes first, so whatever `visit` puts in place is walked too.
  visit(value);
  if (!value.is_structured()) return;
  for (Json& inner : value) Walk(inner, visit);
}

void SetDefault(Json& object, const char* key, Json value) {
  if (!object.contains(key)) object[key] = std::move(value);
}

/// Replaces each {"rest": ...} by nodes for the sprites that it stands for.
class RestFiller {
 public:
  RestFiller(Json& document, const Library& library) : library(library) {
    // All names and patterns are gathered before any rest is filled, because a node further on may
    // name a sprite that an earlier rest would otherwise take.
    NoteNames(document);
    Walk(document, [&](Json& value) {
      if (IsRest(value) && !AssetName(ToText(value["rest"])).id.empty()) patterns.push_back(value["rest"]);
    });
    Walk(document, [&](Json& value) {
      if (value.is_array() && std::any_of(value.begin(), value.end(), IsRest)) value = Filled(std::move(value));
    });
  }

 private:
  /// A likeness only borrows sprites: they are still scenery where they belong.
  void NoteNames(const Json& value) {
    // Any string counts, so a sprite named in a component's field is taken too.
    if (value.is_string()) named.insert(value.get<std::string>());
    if (!value.is_structured() || (value.contains("tag") && value["tag"] == "Likeness")) return;
    for (const Json& inner : value) NoteNames(inner);
  }

  Json Filled(Json list) const {
    Json filled = Json::array();
    for (Json& element : list) {
      if (!IsRest(element)) {
        filled.push_back(std::move(element));
        continue;
      }
      const AssetName pattern(ToText(Take(element, "rest")));
      for (const Shape* shape : library.ShapesMatching(pattern)) {
        const std::string name = "/" + pattern.file + "#" + shape->id;
        // A rest with a plain id is itself noted in `named`; the second test keeps it from
        // shutting out its own sprite.
        const bool isTaken = named.contains(name) && shape->id != pattern.id;
        // A rest for a whole file leaves out what a narrower one matches: beside
        // "/room.svg#Leaf*", the rest "/room.svg" skips Leaf1.
        if (!shape->isSprite || shape->isSpare || isTaken || (pattern.id.empty() && IsInPattern(name))) continue;
        // Copying the element gives each sprite's node the other members written beside the rest.
        filled.push_back(element);
        filled.back()["art"] = name;
      }
    }
    return filled;
  }

  bool IsInPattern(const std::string& name) const {
    return std::ranges::any_of(patterns, [&](const std::string& pattern) { return Matches(pattern, name); });
  }

  const Library& library;
  std::set<std::string> named;
  std::vector<std::string> patterns;
};

class Placer {
 public:
  explicit Placer(const Library& library) : library(library) {}

  void Document(Json& document) {
    const bool hasCollider =
        document.contains("BoxCollider") || document.contains("CircleCollider") || document.contains("PolygonCollider");
    if (hasCollider || LooksLikeNode(document)) return void(Node(document, {}, ""));
    if (document.contains("items") && document["items"].is_array()) {
      for (Json& item : document["items"]) {
        // Labelled items are placed here, and NodesWithin passes over whatever has labels, so no
        // item is placed twice.
        if (item.contains("labels")) Node(item, {}, "");
      }
    }
    NodesWithin(document, "");
  }

 private:
  /// Finds the nodes that are not children: templates in records and in the fields of components.
  void NodesWithin(Json& value, const std::string& path) {
    if (!value.is_structured()) return;
    for (Json& inner : value) {
      if (LooksLikeNode(inner) && !inner.contains("labels")) {
        // There is no parent node to measure from, so it starts without anchors and its art lies
        // where it was drawn.
        Node(inner, {}, path);
      } else if (!inner.contains("labels")) {
        NodesWithin(inner, path);
      }
    }
  }

  /// Returns what the node and its descendants draw, in its parent's space.
  Bounds Node(Json& node, Anchors anchors, std::string path) {
    std::optional<Art> art, place;
    Within(path + "/" + NameInErrors(node), [&] {
      if (!node.is_object()) Refuse("{} is not a node", node.dump());
      art = TakeArt(node, "art");
      place = TakeArt(node, "place");
      if (art) SetDefault(node, "name", art->shape->id);
      if (Json origin = Take(node, kOriginKey); !origin.is_null()) node["source"] = origin;
      // Only now is the name settled, as it may come from the art; errors up to here show the one
      // that was written.
      path += "/" + NameInErrors(node);
      // Changes this call's own copy of the anchors, so the children see it and the siblings do
      // not.
      Place(node, art, place, anchors);
    });

    Bounds drawn;
    for (auto& member : node.items()) {
      if (member.key() == "children") {
        for (Json& child : member.value()) drawn.Include(Node(child, anchors, path));
      } else {
        NodesWithin(member.value(), path);
      }
    }
    return Within(path, [&] {
      const std::optional<Art>& own = art ? art : place;
      // Unless a collider says "around", the node's own art or place alone sizes it; descendants
      // count only when it has neither.
      const Bounds bounds = own ? Bounds::Around(*own->shape, PositionOf(*own->shape)) : drawn;
      for (auto& member : node.items()) {
        if (IsComponentKey(member.key())) SizeCollider(member.key(), member.value(), bounds, anchors);
      }
      // Comes after the loop because it needs the center that SizeCollider may have set.
      AimAtCollider(node);
      // A place gives a position but no picture, so only art adds to what is drawn.
      if (art) drawn.Include(bounds);
      return InParentSpace(drawn, node);
    });
  }

  static std::string NameInErrors(const Json& node) {
    return node.contains("name") && node["name"].is_string() ? ToText(node["name"]) : "(unnamed)";
  }

  std::optional<Art> TakeArt(Json& object, const char* key) const {
    const Json name = Take(object, key);
    if (name.is_null()) return std::nullopt;
    return Art{name, AssetName(ToText(name)).file, &library.ShapeOf(ToText(name))};
  }

  /// Sets the node's position and sprite, and turns its parent's anchors into its own.
  static void Place(Json& node, const std::optional<Art>& art, const std::optional<Art>& place, Anchors& anchors) {
    // The interface is laid out by rectangles, not by where its pictures are drawn.
    const bool isImage = node.contains("Image");
    // A place wins over the art, and an image without a place gets no drawn position.
    const std::optional<Art>& placed = place || isImage ? place : art;
    std::optional<Vector> position;
    int order = 0;
    if (placed) {
      // An SVG new to this branch gets a zero origin, which leaves the node where it was drawn.
      // With a parent drawn at (2, 1), a child drawn at (5, 3) lies at (3, 2).
      Anchor& anchor = anchors[placed->file];
      const Vector drawnAt = PositionOf(*placed->shape);
      position = {drawnAt[0] - anchor.origin[0], drawnAt[1] - anchor.origin[1], drawnAt[2] - anchor.origin[2]};
      order = placed->shape->order + anchor.orderShift;
    }
    SetPosition(node, position);
    // A written order replaces the drawn one for sorting but leaves the z set above.
    if (const Json written = Take(node, "order"); !written.is_null()) {
      order = static_cast<int>(ToNumber(written));
      if (!art && node.contains("SpriteRenderer")) SetDefault(node["SpriteRenderer"], "sortingOrder", order);
    }
    // When both come from one SVG, the place is noted last and its anchor stays.
    for (const auto& named : {art, place}) {
      if (named) anchors[named->file] = {PositionOf(*named->shape), order - named->shape->order};
    }

    if (!art) return;
    if (!art->shape->isSprite) Refuse("\"{}\" is a marker, which has no picture: use \"place\"", art->shape->id);
    SetDefault(node[isImage ? "Image" : "SpriteRenderer"], "sprite", art->name);
    if (!isImage) SetDefault(node["SpriteRenderer"], "sortingOrder", order);
  }

  static void SetPosition(Json& node, const std::optional<Vector>& placed) {
    const Json offset = Take(node, "offset"), z = Take(node, "z");
    // With nothing to work out, an "at" stays just as written.
    if (!placed && offset.is_null() && z.is_null()) return;
    Vector position = placed.value_or(Vector{});
    const Json at = node.value("at", Json());
    for (const Json& vector : {at, offset}) {
      if (!vector.is_null() && (!vector.is_array() || vector.size() < 2 || vector.size() > 3))
        Refuse("{} is not a position", vector.dump());
    }
    // A written "at" replaces the drawn position axis by axis, so one with two numbers keeps the
    // drawn z. A drawn (3, 2, -0.002) with an offset of [0, 1] and a z of 5 gives (3, 3, 5).
    for (size_t axis = 0; axis < at.size(); ++axis) position[axis] = ToNumber(at[axis]);
    for (size_t axis = 0; axis < offset.size(); ++axis) position[axis] += ToNumber(offset[axis]);
    if (!z.is_null()) position[2] = ToNumber(z);
    node["at"] = {Number(position[0]), Number(position[1]), Number(position[2])};
  }

  static Bounds InParentSpace(const Bounds& bounds, const Json& node) {
    // Infinite limits times a scale of zero would give NaN.
    if (bounds.IsEmpty()) return bounds;
    const Json at = node.value("at", Json{0, 0}), scale = node.value("scale", Json(1));
    Bounds moved;
    for (const int axis : {0, 1}) {
      const double factor = ToNumber(scale.is_array() ? scale.at(axis) : scale), shift = ToNumber(at.at(axis));
      // A negative scale swaps the limits: 1 to 3 at scale -1, shifted by 5, becomes 2 to 4.
      std::tie(moved.low[axis], moved.high[axis]) =
          std::minmax({bounds.low[axis] * factor + shift, bounds.high[axis] * factor + shift});
    }
    return moved;
  }

  void SizeCollider(const std::string& key, Json& collider, Bounds bounds, Anchors& anchors) const {
    const std::string type = key.substr(0, key.find('#'));
    if (!type.ends_with("Collider") || !collider.is_object()) return;
    const std::optional<Art> around = TakeArt(collider, "around");
    const Vector origin = around ? anchors[around->file].origin : Vector{};
    if (type == "PolygonCollider") {
      if (!around) return;
      if (around->shape->points.empty()) Refuse("{} takes a <polygon> with no transform", key);
      for (const Point& point : around->shape->points)
        collider["points"].push_back(ToJson({point[0] - origin[0], point[1] - origin[1]}));
      return;
    }
    const char* sizeKey = type == "CircleCollider" ? "radius" : "size";
    if (around) bounds = Bounds::Around(*around->shape, origin);
    const double least = collider.value("atLeast", 0.0);
    collider.erase("atLeast");
    // A written size is kept, and then no center is added either.
    if (collider.contains(sizeKey) || bounds.IsEmpty()) return;
    auto size = bounds.Size();
    // With an "atLeast" of 1, a box of 0.4 by 3 becomes 1 by 3; a circle takes half the longer
    // side, 1.5.
    for (auto& side : size) side = std::max<double>(side, least);
    collider[sizeKey] = type == "CircleCollider" ? Number(std::ranges::max(size) / 2) : ToJson(size);
    SetDefault(collider, "center", ToJson(bounds.Center()));
  }

  /// A thing whose hint offset is not written gets its collider's middle, so that the hand points at what it shows
  /// rather than at its pivot, which may be a hinge or a hook.
  static void AimAtCollider(Json& node) {
    const auto marker = node.find("InteractablePivotOffset");
    if (marker == node.end() || !marker->is_object() || marker->contains("pivotOffset")) return;
    // The box is tried first; a collider without a center passes the turn to the next.
    for (const char* key : {"BoxCollider", "CircleCollider"}) {
      const auto collider = node.find(key);
      if (collider == node.end() || !collider->is_object() || !collider->contains("center")) continue;
      const Json& center = (*collider)["center"];
      const Json scale = node.value("scale", Json(1));
      Json offset = Json::array();
      for (const size_t axis : {0u, 1u}) {
        // The center is in the node's unscaled space, so 0.5 at a scale of 2 gives an offset of 1.
        offset.push_back(Number(ToNumber(center.at(axis)) * ToNumber(scale.is_array() ? scale.at(axis) : scale)));
      }
      (*marker)["pivotOffset"] = offset;
      return;
    }
  }

  const Library& library;
};

}  // namespace

void PlaceNodes(Json& document, const std::string& file, const Library& library) {
  // Placer::Node turns this into the root's "source".
  if (document.contains("children")) SetDefault(document, kOriginKey, file);
  // Must come before Placer, so that the nodes it adds are placed too.
  RestFiller(document, library);
  Placer(library).Document(document);
  // Drops the origins that no node took and turns a resolved "/a.svg#b" into "a.svg#b". Strings
  // that do not have the form of an asset's name keep their slash.
  Walk(document, [](Json& value) {
    if (value.is_object()) value.erase(kOriginKey);
    if (!value.is_string()) return;
    auto& text = value.get_ref<std::string&>();
    if (text.starts_with('/') && AssetName::Fits(text)) text.erase(0, 1);
  });
}

}  // namespace pack
