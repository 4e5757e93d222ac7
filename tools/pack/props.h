#pragma once

#include <map>
#include <pugixml.hpp>

#include "pack/common.h"

namespace pack {

/// The paints and things of `props/*.svg`, which any picture may refer to by id as if they were its own.
class Props {
 public:
  /// Refuses an id that an earlier file has too.
  void Add(const std::string& svg);
  /// The picture with a copy of each prop that it needs, and no others: so it is redrawn only when one of those
  /// changes.
  std::string Complete(const std::string& svg) const;

 private:
  std::vector<std::unique_ptr<pugi::xml_document>> files;
  std::map<std::string, pugi::xml_node> byId;
};

}  // namespace pack
