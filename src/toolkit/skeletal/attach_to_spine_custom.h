#pragma once

#include "game.h"

namespace toolkit {

/// Turns `target` as the picture in one slot of its node's skeleton turns.
class AttachToSpineCustom final : public Component {
 public:
  static void Describe(Type<AttachToSpineCustom>& type);

 private:
  void Start() override;
  void Update() override;

  std::string slotName;
  Ref<Node> target;
  std::optional<int> bone;
};

}  // namespace toolkit
