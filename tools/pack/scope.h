#pragma once

#include "pack/library.h"

namespace pack {

/// What a piece of JSON can see while it is expanded: variables and templates, its own and those of the places around
/// it.
class Scope {
 public:
  Scope(const Library& library, std::string file) : library(library), file(std::move(file)) {}
  /// A scope inside this one, for text of the same file or of another.
  Scope Inner() const { return Inner(file); }
  Scope Inner(std::string otherFile) const;

  const Json& Variable(const std::string& name) const;
  Template FindTemplate(const std::string& name) const;

  /// Resolves text that is an asset's name or the "#id" of something in `$svg`. Other text stays as it is.
  std::string Resolve(std::string text) const;
  /// Resolves text that has to name something in a picture.
  std::string ResolveArt(const std::string& text) const;

  const Library& library;
  const std::string file;  // where the text is written
  std::map<std::string, Json> variables;
  const Json* templates = nullptr;

 private:
  const Scope* outer = nullptr;
};

}  // namespace pack
