// Names the outside text that the record reads in a scope take, so that a refusal says where the text came from.
#pragma once

#include <string>

namespace platform {

/// While it lives, `OverwriteFromJson` names `source` in place of the record's type: "The remote value hint_pack_3".
class OutsideSource {
 public:
  explicit OutsideSource(std::string source);
  ~OutsideSource();
  OutsideSource(const OutsideSource&) = delete;

 private:
  std::string previous;
};

}  // namespace platform
