/*
 * Applies overrides to JSON objects by recursion: Override handles one member, and Merge passes
 * each member of an object back to it. A key with a leading slash first moves the target to a
 * descendant.
 */
#include "pack/overrides.h"

#include <deque>

#include "pack/library.h"

namespace pack {
namespace {

/// A node's name, which is that of its art unless it has its own.
std::string NameOf(const Json& node) {
  if (!node.is_object()) return "";
  return node.contains("name") ? node.value("name", "") : AssetName(node.value("art", "")).id;
}

Json& NearestDescendant(Json& node, const std::string& name) {
  // Searches level by level, so a child wins over a grandchild of the same name, and among equals
  // the first listed wins.
  for (std::deque<Json*> parents{&node}; !parents.empty(); parents.pop_front()) {
    if (!parents.front()->contains("children")) continue;
    for (Json& child : (*parents.front())["children"]) {
      if (NameOf(child) == name) return child;
      parents.push_back(&child);
    }
  }
  Refuse("there is no descendant \"{}\" to override", name);
}

void Merge(Json& object, Json changes) {
  if (!changes.is_object()) Refuse("{} cannot override a node", changes.dump());
  for (auto& change : changes.items()) Override(object, change.key(), std::move(change.value()));
}

}  // namespace

void Override(Json& object, const std::string& key, Json value) {
  // This comes before the null check, so a null for "/Door" is refused by Merge and removes
  // nothing.
  if (key.starts_with('/')) {
    Json* node = &object;
    for (const std::string& name : Split(key, "/")) node = &NearestDescendant(*node, name);
    Merge(*node, std::move(value));
  } else if (value.is_null()) {
    object.erase(key);
  } else if (key == "children" || key.ends_with('+')) {
    Json& list = object[key.ends_with('+') ? key.substr(0, key.size() - 1) : key];
    list = AsList(std::move(list));
    // "tags+": ["b"] over "tags": ["a"] gives ["a", "b"].
    for (Json& element : AsList(std::move(value))) list.push_back(std::move(element));
  } else if (value.is_object() && object[key].is_object()) {
    Merge(object[key], std::move(value));
  } else {
    object[key] = std::move(value);
  }
}

}  // namespace pack
