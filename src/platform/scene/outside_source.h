// Names the outside text that the record reads in a scope take, so that a refusal says where the text came from.
#pragma once

#include <string>

namespace platform {

/// While it lives, `OverwriteFromJson` names `source` in place of the record's type: "the remote value shop_item".
class OutsideSource {
 public:
  explicit OutsideSource(std::string source);
  ~OutsideSource();
  OutsideSource(const OutsideSource&) = delete;

  /// Empty outside any scope.
  static const std::string& Current();

 private:
  std::string previous;
};

}  // namespace platform
