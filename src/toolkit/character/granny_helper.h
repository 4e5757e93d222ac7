#pragma once

#include "game.h"

namespace toolkit {

class KxSkeletonPlayer;

/// Lets a room's events change the clothes of a figure other than the main character.
class Granny_Helper final : public Component {
 public:
  static void Describe(Type<Granny_Helper>& type);

  void SetSkin(const std::string& skin);

 private:
  Ref<KxSkeletonPlayer> Granny_skeleton;
};

}  // namespace toolkit
