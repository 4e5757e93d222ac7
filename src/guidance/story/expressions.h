#pragma once

#include "game.h"

namespace platform {
class Image;
}

namespace guidance {

/// A face made of layered pictures, the children of `content`, which are called by their names.
class Expressions : public Component {
 public:
  static void Describe(Type<Expressions>& type);

  /// Fades those parts in, to the listener's grey if `hide`, and all others out. With none, the face goes at once.
  void SetSpritesFromStringList(const List<std::string>& spriteIDs, bool hide);

 private:
  Routine SetSpritesFade(List<Ref<Image>> spritesList, bool hide);

  Ref<Node> content;
  Color clearWhite = Color::White().WithAlpha(0);
  Color hideColor{110 / 255.f, 110 / 255.f, 110 / 255.f};
  float time = 0.1f;  // of a fade
  RoutineHandle fade;
};

class GirlExpressions final : public Expressions {
 public:
  static void Describe(Type<GirlExpressions>& type);
};

class CatExpressions final : public Expressions {
 public:
  static void Describe(Type<CatExpressions>& type);
};

}  // namespace guidance
