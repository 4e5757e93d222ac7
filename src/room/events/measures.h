// Components that take their measure from something else.
#pragma once

#include "game.h"

namespace platform {
class SpriteRenderer;
}

namespace room {

/// A designer's aid: sits on a corner of a sprite and records how far that has strayed.
class WorldPointTracker final : public Component {
 public:
  static void Describe(Type<WorldPointTracker>& type);

  enum class Corner { top_right, top_left, bot_right, bot_left };

 private:
  void Start() override;
  void Update() override;
  void Place();

  Ref<SpriteRenderer> sprite;
  Corner corner = Corner::top_right;
  Vec3 startPosition{0}, worldPosition{0}, maxMovement{0}, minMovement{0};
};

/// Makes an interface element's box collider cover its rectangle, once, as it starts.
class BoxColliderSizeRectangle final : public Component {
 public:
  static void Describe(Type<BoxColliderSizeRectangle>& type);

 private:
  void Start() override;
};

}  // namespace room
