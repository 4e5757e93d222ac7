/*
 * Looks names up from the innermost scope outward, so an inner variable or template hides an outer
 * one of the same name. Templates fall back on the library, variables on nothing. Inner scopes
 * hold a plain pointer to their parent, which must outlive them.
 */
#include "pack/scope.h"

namespace pack {

Scope Scope::Inner(std::string otherFile) const {
  Scope inner(library, std::move(otherFile));
  inner.outer = this;
  return inner;
}

const Json& Scope::Variable(const std::string& name) const {
  for (const Scope* scope = this; scope; scope = scope->outer) {
    if (const auto found = scope->variables.find(name); found != scope->variables.end()) return found->second;
  }
  Refuse("there is no variable or parameter \"{}\"", name);
}

Template Scope::FindTemplate(const std::string& name) const {
  for (const Scope* scope = this; scope; scope = scope->outer) {
    // The file returned is that of the scope holding the template, not of the one asking.
    if (scope->templates && scope->templates->contains(name)) return {&(*scope->templates)[name], scope->file};
  }
  if (const auto found = library.templates.find(name); found != library.templates.end()) return found->second;
  Refuse("there is no template \"{}\"", name);
}

std::string Scope::Resolve(std::string text) const {
  if (AssetName::Fits(text)) return library.Resolve(text, file);
  // Variable refuses an unknown name, so some scope must hold svg, if only as null, before a
  // colour can pass through here.
  if (text.size() < 2 || text[0] != '#' || !Variable("svg").is_string()) return text;
  // Colours and record keys begin the same way, so only an id that exists is taken as one.
  const std::string name = Variable("svg").get<std::string>() + text;
  return library.ShapesMatching(AssetName(name)).empty() ? text : name;
}

std::string Scope::ResolveArt(const std::string& text) const {
  if (!text.starts_with('#')) return library.Resolve(text, file);
  const Json& svg = Variable("svg");
  if (!svg.is_string()) Refuse("\"{}\" needs a picture: name the file, or set the variable svg", text);
  return library.Resolve(svg.get<std::string>() + text, file);
}

}  // namespace pack
