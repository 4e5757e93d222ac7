/*
 * Renders the sprites of an SVG onto atlas pages and describes them in JSON. The Renderer parses
 * the document, sizes it to its viewBox and loads it into librsvg; Add then walks the tree and
 * makes sprites of top-level groups and uses, and markers of other elements with ids, before the
 * atlas packs the bitmaps. The pugixml tree supplies the attributes, while librsvg measures and
 * draws by id. Sprites, bitmaps and page groups belong together by position, so they must grow in
 * step. Boxes stay in user units until Geometry turns them into world units.
 */
#include "pack/svg.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <sstream>

#include "pack/atlas.h"

namespace pack {
namespace {

constexpr double kUnitsPerWorldUnit = 100;
// Measured bounds leave out what a blur or a mitred corner adds, so a wider area is drawn and then trimmed.
constexpr double kBleed = 96;

using Box = RsvgRectangle;  // user units, y downward
template <class T, auto release>
using Owned = std::unique_ptr<T, decltype([](T* object) { release(object); })>;

/// The numbers of an attribute; none when it is absent. `counts` are the lengths allowed, if any are given.
std::vector<double> Numbers(pugi::xml_node element, const char* name, std::set<size_t> counts = {}) {
  std::vector<double> numbers;
  for (const std::string& word : Split(element.attribute(name).value(), " ,\t\r\n")) {
    char* end = nullptr;
    numbers.push_back(std::strtod(word.c_str(), &end));
    // strtod stops at the first character it cannot use, so "12px" is refused and not read as 12.
    if (*end) Refuse("{} holds \"{}\", which is not a number", name, word);
  }
  if (!numbers.empty() && !counts.empty() && !counts.contains(numbers.size())) {
    Refuse("{} takes {} numbers", name, fmt::join(counts, " or "));
  }
  return numbers;
}

// Flips y as well as scaling: the user point (250, 100) becomes (2.5, -1).
Json WorldPoint(double x, double y) { return {Number(x / kUnitsPerWorldUnit), Number(-y / kUnitsPerWorldUnit)}; }

bool IsOneOf(pugi::xml_node element, std::set<std::string_view> names) { return names.contains(element.name()); }

// Also true of nodes that are not elements, such as text, so that walks over children pass them
// by.
bool IsDefinition(pugi::xml_node element) {
  return element.type() != pugi::node_element ||
         IsOneOf(element, {"defs", "style", "title", "desc", "metadata", "linearGradient", "radialGradient", "pattern",
                           "clipPath", "mask", "filter", "symbol", "marker"});
}

// Boxes that do not meet give a width or height of 0 or less, which Draw refuses.
Box Intersection(const Box& a, const Box& b) {
  const double x = std::max(a.x, b.x), y = std::max(a.y, b.y);
  return {x, y, std::min(a.x + a.width, b.x + b.width) - x, std::min(a.y + a.height, b.y + b.height) - y};
}

/// Cuts off the empty margins of a picture, and of the box that it covers.
void Trim(Bitmap& picture, Box& box, double density) {
  // The limits start inside out, so `right` is still -1 if no pixel is set.
  int left = picture.width, right = -1, top = picture.height, bottom = -1;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      if (picture.At(x, y) == 0) continue;
      left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = y;
    }
  }
  if (right < 0) Refuse("it draws nothing inside the viewBox");
  Bitmap trimmed(right - left + 1, bottom - top + 1);
  for (int y = 0; y < trimmed.height; ++y) std::copy_n(&picture.At(left, top + y), trimmed.width, &trimmed.At(0, y));
  // Pixels become user units again: at a density of 2, cutting 6 empty columns on the left moves
  // the box 3 units to the right.
  box = {box.x + left / density, box.y + top / density, trimmed.width / density, trimmed.height / density};
  picture = std::move(trimmed);
}

/// Whether it fills its box, as a backdrop, tile or swatch does, which must meet its neighbours without a seam.
bool IsBlock(const Bitmap& picture) {
  const int right = picture.width - 1, bottom = picture.height - 1;
  return picture.At(0, 0) && picture.At(right, 0) && picture.At(0, bottom) && picture.At(right, bottom);
}

/// Adds a clear pixel, into which a turned sprite's edge can fade, on each side that `view` has not cut off.
void AddMargin(Bitmap& picture, Box& box, const Box& view, double density) {
  // Half a pixel of room or less counts as none, so a fraction left by rounding adds no margin at
  // the edge of the view. A 10 by 10 picture that touches only the left edge becomes 11 by 12.
  const auto margin = [&](double room) { return room * density > 0.5 ? 1 : 0; };
  const int left = margin(box.x - view.x), right = margin(view.x + view.width - box.x - box.width);
  const int top = margin(box.y - view.y), bottom = margin(view.y + view.height - box.y - box.height);
  Bitmap wider(left + picture.width + right, top + picture.height + bottom);
  for (int y = 0; y < picture.height; ++y) std::copy_n(&picture.At(0, y), picture.width, &wider.At(left, top + y));
  box = {box.x - left / density, box.y - top / density, wider.width / density, wider.height / density};
  picture = std::move(wider);
}

/// Refuses a pivot that lies well off the art it turns, as one written in a transformed group's own coordinates does:
/// the thing would swing round a far point. Half the art's larger side is allowed, for a hook above a thin cord.
void CheckPivot(pugi::xml_node element, const Box& art) {
  const auto pivot = Numbers(element, "data-pivot", {2});
  if (pivot.empty()) return;
  // How far the pivot lies past each side, negative for a side that it is within. For art 40 wide
  // and 100 high that starts at x 100, a pivot at x 30 lies 70 to the left, which is over the 50
  // allowed.
  const double beyond[] = {art.x - pivot[0], pivot[0] - art.x - art.width, art.y - pivot[1],
                           pivot[1] - art.y - art.height};
  if (std::ranges::max(beyond) <= std::max(art.width, art.height) / 2) return;
  constexpr const char* kWays[] = {"left of", "right of", "above", "below"};
  std::vector<std::string> where;
  for (int i = 0; i < 4; ++i) {
    if (beyond[i] > 0) where.push_back(fmt::format("{:.0f} {}", beyond[i], kWays[i]));
  }
  Refuse(
      "data-pivot \"{:g} {:g}\" lies {} its art, which spans x {:.0f} to {:.0f} and y {:.0f} to {:.0f}; "
      "a pivot is in the document's coordinates, whatever the group's transform",
      pivot[0], pivot[1], fmt::join(where, " and "), art.x, art.x + art.width, art.y, art.y + art.height);
}

class Renderer {
 public:
  explicit Renderer(const std::string& svg) : document(ParseSvg(svg)) {
    root = document.child("svg");
    const auto numbers = Numbers(root, "viewBox", {4});
    if (numbers.empty()) Refuse("it needs an <svg> with a viewBox");
    view = {numbers[0], numbers[1], numbers[2], numbers[3]};
    // Load reads `view`, so it has to come after the viewBox.
    Load();
  }

  Json Render(const fs::path& folder) {
    int order = 0;
    for (const pugi::xml_node element : root.children()) {
      if (IsDefinition(element)) continue;
      if (!element.attribute("id")) Refuse("a top-level <{}> has no id, so it would never be seen", element.name());
      // Everything beneath a top-level element shares its order number, and definitions use up
      // none.
      Add(element, order++);
    }

    Atlas atlas(pictures, pageGroups);
    // The index fits only while `sprites` keeps the order in which Add inserted them, the same as
    // that of `pictures`.
    for (size_t i = 0; Json & sprite : sprites) {
      sprite["page"] = atlas.slots[i].page;
      sprite["rect"] = {atlas.slots[i].x, atlas.slots[i].y, pictures[i].width, pictures[i].height};
      ++i;
    }
    Json pages = Json::array();
    for (Bitmap& page : atlas.pages) {
      const std::string name = fmt::format("{}.png", pages.size()), halfName = fmt::format("{}.half.png", pages.size());
      pages.push_back({{"file", name}, {"size", {page.width, page.height}}, {"half", halfName}});
      // The half-size page comes first, because the full one is moved away in the next step.
      WriteSmallestPng(folder / halfName, Halved(page));
      WritePng(folder / name, std::move(page));
    }
    return {{"pages", pages}, {"sprites", sprites}, {"markers", markers}};
  }

 private:
  /// Sizes the picture to its viewBox, so that one user unit is one pixel whatever the file says.
  void Load() {
    // Appending does not replace an attribute, so old ones must go first or the element would have
    // two widths.
    root.remove_attribute("width");
    root.remove_attribute("height");
    root.append_attribute("width") = view.width;
    root.append_attribute("height") = view.height;
    const std::string text = SvgText(document);
    GError* error = nullptr;
    handle.reset(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error));
    Check(error);
  }

  // Takes ownership of the error and frees it however the function is left. Null means success.
  static void Check(GError* error) {
    if (const Owned<GError, g_error_free> owned{error}) Refuse("{}", error->message);
  }

  // Nothing inside a definition gets an entry, even if it has an id. Other elements are searched
  // whether or not they have one, so a sprite may contain markers.
  void Add(pugi::xml_node element, int order) {
    if (IsDefinition(element)) return;
    if (const std::string id = element.attribute("id").value(); !id.empty()) {
      Within("#" + id, [&] {
        // Sprites and markers share one set of ids, because Selector tells elements apart by id
        // alone.
        if (sprites.contains(id) || markers.contains(id)) Refuse("two elements have this id");
        if (IsSprite(element)) {
          sprites[id] = Sprite(element, order);
        } else {
          markers[id] = Marker(element, order);
        }
      });
    }
    for (const pugi::xml_node child : element.children()) Add(child, order);
  }

  Json Marker(pugi::xml_node element, int order) const {
    const Box box = Measure(element).outline;
    Json marker = Geometry(element, box, order);
    const auto numbers = Numbers(element, "points");
    for (size_t i = 0; i + 1 < numbers.size(); i += 2)
      marker["points"].push_back(WorldPoint(numbers[i], numbers[i + 1]));
    // The box needs no such care, since librsvg measures with the transforms applied, whereas
    // these numbers are read as written.
    for (pugi::xml_node above = element; above && !numbers.empty(); above = above.parent()) {
      if (above.attribute("transform")) marker.erase("points");  // they would be in another space
    }
    return marker;
  }

  Json Sprite(pugi::xml_node element, int order) {
    // Pixels per user unit: the element's own value, else that of the root, else 1.
    const double density = element.attribute("data-density").as_double(root.attribute("data-density").as_double(1));
    if (density <= 0) Refuse("data-density must be above 0");
    const auto fixed = Numbers(element, "data-bounds", {4});
    // Fixed bounds are kept as given, with their empty edges. Otherwise a generous area is drawn
    // first and cut down to the pixels that were set.
    Box box = fixed.empty() ? AreaAround(Measure(element).ink) : Box{fixed[0], fixed[1], fixed[2], fixed[3]};
    Bitmap picture = Draw(element, box, density);
    if (fixed.empty()) Trim(picture, box, density);
    // This and the first Geometry come after the trim and before the margin, so both go by the
    // visible art.
    CheckPivot(element, box);
    Json sprite = Geometry(element, box, order);
    // A sliced sprite gets no margin, as its borders are counted from the edge of the picture.
    if (fixed.empty() && !element.attribute("data-slice") && !IsBlock(picture)) AddMargin(picture, box, view, density);
    // The limit applies to the final bitmap, so the margin counts toward it.
    if (std::max(picture.width, picture.height) > Atlas::kLargestPicture) {
      Refuse("it is over {} pixels across; lower its data-density", Atlas::kLargestPicture);
    }
    pictures.push_back(std::move(picture));
    pageGroups.push_back(element.attribute("data-page").as_string());

    // Documents measure what is drawn; only the quad has the margin.
    const Json quad = Geometry(element, box, order);
    sprite["drawnSize"] = sprite["size"];
    sprite["size"] = quad["size"];
    // Where "at" lies along the quad, from 0 at the left or bottom to 1 at the right or top. In a
    // quad 2 wide with its center at 1, a point at 1.5 gives 0.5 + 0.5 / 2 = 0.75.
    const auto fraction = [&](int axis) {
      const double fromCenter = sprite["at"][axis].get<double>() - quad["center"][axis].get<double>();
      return Number(0.5 + fromCenter / sprite["size"][axis].get<double>());
    };
    sprite["pivot"] = Json{fraction(0), fraction(1)};
    // The attribute runs left, top, right, bottom, and the border left, bottom, right, top, hence
    // the odd order. "10 20 30 40" gives 0.1, 0.4, 0.3, 0.2; a single number serves all four sides
    // through the remainder.
    if (const auto slice = Numbers(element, "data-slice", {1, 4}); !slice.empty()) {
      for (const size_t side : {0, 3, 2, 1})
        sprite["border"].push_back(Number(slice[side % slice.size()] / kUnitsPerWorldUnit));
    }
    if (element.attribute("data-spare")) sprite["spare"] = true;
    return sprite;
  }

  static Json Geometry(pugi::xml_node element, const Box& box, int order) {
    const Json center = WorldPoint(box.x + box.width / 2, box.y + box.height / 2);
    const auto pivot = Numbers(element, "data-pivot", {2});
    // The height goes in negated because WorldPoint flips y, so the size comes out positive.
    return {{"order", order},
            {"at", pivot.empty() ? center : WorldPoint(pivot[0], pivot[1])},
            {"center", center},
            {"size", WorldPoint(box.width, -box.height)}};
  }

  struct Bounds {
    Box ink, outline;
  };
  // The ink box includes strokes, which a sprite has to show; the outline box is that of the bare
  // shapes, which markers use.
  Bounds Measure(pugi::xml_node element) const {
    Bounds bounds{};
    GError* error = nullptr;
    rsvg_handle_get_geometry_for_layer(handle.get(), Selector(element).c_str(), &view, &bounds.ink, &bounds.outline,
                                       &error);
    Check(error);
    return bounds;
  }

  Box AreaAround(const Box& ink) const {
    // Ink that starts at x 200.4 and is 50.2 wide gives an area from 104 to 347, unless the view
    // ends sooner.
    return Intersection(view, {std::floor(ink.x) - kBleed, std::floor(ink.y) - kBleed,
                               std::ceil(ink.width) + 2 * kBleed, std::ceil(ink.height) + 2 * kBleed});
  }

  Bitmap Draw(pugi::xml_node element, const Box& box, double density) const {
    if (box.width <= 0 || box.height <= 0) Refuse("it draws nothing inside the viewBox");
    // Rounds up so that a partly covered last pixel is kept: 10.2 units at a density of 2 make 21
    // pixels.
    Bitmap picture(std::ceil(box.width * density), std::ceil(box.height * density));
    // Cairo draws straight into the bitmap's memory, so the bitmap must stay in place while the
    // surface is in use.
    const Owned<cairo_surface_t, cairo_surface_destroy> surface{cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(picture.pixels.data()), CAIRO_FORMAT_ARGB32, picture.width, picture.height,
        picture.width * sizeof(uint32_t))};
    const Owned<cairo_t, cairo_destroy> context{cairo_create(surface.get())};
    // Cairo applies the later call first: a point is moved by the box's corner, then scaled. With
    // the box at x 50 and a density of 2, x 60 lands on pixel 20.
    cairo_scale(context.get(), density, density);
    cairo_translate(context.get(), -box.x, -box.y);
    GError* error = nullptr;
    rsvg_handle_render_layer(handle.get(), context.get(), Selector(element).c_str(), &view, &error);
    Check(error);
    cairo_surface_flush(surface.get());
    return picture;
  }

  static std::string Selector(pugi::xml_node element) { return std::string("#") + element.attribute("id").value(); }

  pugi::xml_document document;
  pugi::xml_node root;
  Box view{};
  Owned<RsvgHandle, g_object_unref> handle;
  Json sprites = Json::object(), markers = Json::object();
  std::vector<Bitmap> pictures;         // one for each sprite
  std::vector<std::string> pageGroups;  // of each sprite: which sprites may share its page
};

}  // namespace

pugi::xml_document ParseSvg(const std::string& svg) {
  pugi::xml_document document;
  if (const auto parsed = document.load_buffer(svg.data(), svg.size()); !parsed) {
    // The parser reports a byte offset; the line breaks before it, plus one, give the line.
    Refuse("line {}: {}", std::count(svg.begin(), svg.begin() + parsed.offset, '\n') + 1, parsed.description());
  }
  return document;
}

std::string SvgText(const pugi::xml_document& document) {
  std::ostringstream text;
  // Raw output adds no indentation, which could otherwise show as spaces in drawn text.
  document.save(text, "", pugi::format_raw);
  return std::move(text).str();
}

bool IsSprite(pugi::xml_node element) {
  // The document node is the parent of the svg element, so this holds only for elements directly
  // inside the latter.
  return element.parent().parent() == element.root() && IsOneOf(element, {"g", "use"});
}

Json RenderSvg(const std::string& svg, const fs::path& folder) { return Renderer(svg).Render(folder); }

}  // namespace pack
