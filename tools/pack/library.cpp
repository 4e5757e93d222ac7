/*
 * Looks up assets by name among the loaded content. Resolve turns a name as written into
 * "/file#id", and the other lookups pick drawings and shapes by such names. What they return
 * points into `drawings`, so it holds only while that map keeps its entries.
 */
#include "pack/library.h"

namespace pack {

AssetName::AssetName(std::string_view text) {
  if (text.starts_with('/')) text.remove_prefix(1);
  const size_t mark = text.find('#');
  file = text.substr(0, mark);
  if (mark != text.npos) id = text.substr(mark + 1);
}

bool AssetName::Fits(std::string_view text) {
  const std::string_view file = text.substr(0, text.find('#'));
  const auto isPlain = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-' || c == '.' || c == '/'; };
  const auto hasExtension = [&](std::string_view extension) { return file.ends_with(extension) && file != extension; };
  // A bare ".svg" is no name. Only the part before '#' is checked, so the id may hold pattern
  // characters.
  return std::ranges::any_of(std::array{".svg", ".json", ".xml", ".txt", ".html"}, hasExtension) &&
         std::ranges::all_of(file, isPlain);
}

std::string PathFrom(const std::string& from, const std::string& relative) {
  // "../picture.svg" written in "worlds/a/b/room.svg" gives "worlds/a/picture.svg".
  return (fs::path(from).parent_path() / relative).lexically_normal();
}

std::string Library::Resolve(std::string_view name, const std::string& from) const {
  AssetName asset(name);
  // A file found relative to `from` wins over one at the same path from the root; a leading slash
  // skips the relative lookup.
  if (const std::string nearby = PathFrom(from, asset.file); !name.starts_with('/') && files.contains(nearby)) {
    asset.file = nearby;
  }
  if (!files.contains(asset.file)) Refuse("there is no file \"{}\"", asset.file);
  if (asset.id.empty()) return "/" + asset.file;
  // Only pictures have their ids checked; an id after another kind of file passes as it is.
  if (drawings.contains(asset.file) && ShapesMatching(asset).empty()) {
    Refuse("{} has no sprite or marker \"{}\"", asset.file, asset.id);
  }
  return "/" + asset.file + "#" + asset.id;
}

const Drawing& Library::DrawingOf(const std::string& file) const {
  const auto found = drawings.find(file);
  if (found == drawings.end()) Refuse("\"{}\" is not a picture", file);
  return found->second;
}

const Shape& Library::ShapeOf(std::string_view name) const {
  const AssetName asset(name);
  const Shape* shape = asset.id.empty() ? nullptr : DrawingOf(asset.file).Find(asset.id);
  if (!shape) Refuse("\"{}\" does not name one sprite or marker", name);
  return *shape;
}

std::vector<const Shape*> Library::ShapesMatching(const AssetName& pattern) const {
  std::vector<const Shape*> shapes;
  for (const Shape& shape : DrawingOf(pattern.file).shapes) {
    if (pattern.id.empty() || Matches(pattern.id, shape.id)) shapes.push_back(&shape);
  }
  return shapes;
}

Json Library::SvgBeside(const std::string& file) const {
  const std::string namesake = fs::path(file).replace_extension(".svg");
  if (drawings.contains(namesake)) return "/" + namesake;
  const std::string pattern = PathFrom(file, "*.svg");
  Json only;
  for (const auto& [path, drawing] : drawings) {
    if (!Matches(pattern, path)) continue;
    // A second match leaves no single answer, so the result is null, as it is with no match.
    if (!only.is_null()) return nullptr;
    only = "/" + path;
  }
  return only;
}

}  // namespace pack
