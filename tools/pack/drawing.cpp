/*
 * Turns the text of an SVG into atlas pages and an index, and gives the shapes of that index back
 * as a Drawing. The callback passed to the cache does the rendering; everything after it works
 * from the folder that the cache returns.
 */
#include "pack/drawing.h"

#include <map>

#include "pack/output.h"
#include "pack/svg.h"

namespace pack {
namespace {

// Part of the cache key: change it whenever the same SVG would be packed differently.
constexpr char kFormat[] = "drawing 8\n";

// An entry must have a size even where drawnSize replaces it, because the size is looked up as the
// fallback either way.
Shape ReadShape(const std::string& id, const Json& entry) {
  return {.id = id,
          .isSprite = entry.contains("page"),
          .isSpare = entry.contains("spare"),
          .order = entry["order"],
          .at = entry["at"],
          .center = entry["center"],
          .size = entry.value("drawnSize", entry["size"]),
          .points = entry.value("points", std::vector<Point>{})};
}

}  // namespace

// The pointer leads into `shapes`, so it lasts until that vector is changed or destroyed.
const Shape* Drawing::Find(std::string_view id) const {
  const auto found = std::ranges::find(shapes, id, &Shape::id);
  return found == shapes.end() ? nullptr : &*found;
}

Drawing PackDrawing(const std::string& path, const std::string& svg, const Cache& cache, Output& output) {
  const fs::path folder = cache.Folder(
      kFormat + svg, [&](const fs::path& draft) { WriteFile(draft / "index", RenderSvg(svg, draft).dump()); });

  Json index = Json::parse(ReadFile(folder / "index"));
  for (Json& page : index["pages"]) {
    for (const char* scale : {"file", "half"}) {
      // Kept apart because page[scale] is about to become the output name, while the file in the
      // folder still has this one.
      const std::string name = page[scale];
      page[scale] = path + "." + name;
      output.Copy(page[scale], folder / name);
    }
  }
  output.Write(path + ".json", index.dump());

  // Merges both kinds by order. Equal orders stay as inserted, so sprites come before markers.
  std::multimap<int, Shape> byOrder;
  for (const char* kind : {"sprites", "markers"}) {
    for (const auto& entry : index[kind].items())
      byOrder.emplace(entry.value()["order"].get<int>(), ReadShape(entry.key(), entry.value()));
  }
  Drawing drawing;
  for (auto& [order, shape] : byOrder) drawing.shapes.push_back(std::move(shape));
  return drawing;
}

}  // namespace pack
