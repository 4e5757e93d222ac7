#pragma once

#include <map>

#include "pack/common.h"
#include "pack/drawing.h"

namespace pack {

/// An asset's name, "file#id". While a document is being expanded, a leading slash marks one that is already resolved.
struct AssetName {
  explicit AssetName(std::string_view text);
  /// Whether text has the form of an asset's name.
  static bool Fits(std::string_view text);

  std::string file;  // without the leading slash
  std::string id;
};

struct Template {
  const Json* body;
  std::string file;
};

/// All the source content, by path from the content root. It is only read while documents are expanded.
struct Library {
  /// Turns a name written in the file `from` into a resolved one, and refuses it if there is no such asset. The id
  /// may be a pattern.
  std::string Resolve(std::string_view name, const std::string& from) const;
  const Drawing& DrawingOf(const std::string& file) const;
  const Shape& ShapeOf(std::string_view name) const;
  /// The sprites and markers whose ids match "x.svg#pattern"; all of them for "x.svg".
  std::vector<const Shape*> ShapesMatching(const AssetName& pattern) const;
  /// The resolved name of the only SVG in a file's folder, or null.
  Json SvgBeside(const std::string& file) const;

  std::map<std::string, fs::path> files;
  std::map<std::string, Drawing> drawings;
  std::map<std::string, Json> documents;
  std::map<std::string, Template> templates;
};

/// The path from the content root of `relative`, as written in the file `from`.
std::string PathFrom(const std::string& from, const std::string& relative);

}  // namespace pack
