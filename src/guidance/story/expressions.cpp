/*
 * Cross-fades the layers of a face from one set of named parts to another. The public call picks
 * the pictures by name, and a routine then blends every layer at once. A new call replaces the
 * fade in progress.
 */
#include "guidance/story/expressions.h"

#include "platform/ui/image.h"
#include "shell/dialogs/ui_manager.h"

namespace guidance {

REGISTER(Expressions) {
  FIELDS(content, clearWhite, hideColor, time);
  // The fade divides by this time.
  type.Require("a fade must take time", [](const Expressions& self) { return self.time > 0; });
  type.Require("every part needs an Image", [](const Expressions& self) {
    return self.content && self.content->Children().All([](Ref<Node> part) { return bool(part->Get<Image>()); });
  });
}
REGISTER(GirlExpressions) { type.Base<Expressions>(); }
REGISTER(CatExpressions) { type.Base<Expressions>(); }

void Expressions::SetSpritesFromStringList(const List<std::string>& spriteIDs, bool hide) {
  List<Ref<Image>> shown;
  for (const auto& part : content->Children()) {
    part->SetActive(true);
    if (spriteIDs.empty()) part->Get<Image>()->color = clearWhite;
    if (spriteIDs.Contains(part->name)) shown.push_back(part->Get<Image>());
  }
  if (spriteIDs.empty()) return;
  // Two fades at once would write to the same colors in turn.
  fade.Stop();
  // The hub hosts the fade, so that it ends even if the face is hidden meanwhile.
  fade = shell::UIManager::instance->StartRoutine(SetSpritesFade(std::move(shown), hide));
}

Routine Expressions::SetSpritesFade(List<Ref<Image>> spritesList, bool hide) {
  struct Blend {
    Ref<Image> image;
    Color from, to;
  };
  const Ref<Node> face = node();
  List<Blend> blends;
  for (const auto& part : content->Children()) {
    const Ref<Image> image = part->Get<Image>();
    const bool shown = spritesList.Contains(image);
    // An invisible part takes on the grey before it fades in. From clear white it would pass
    // through lighter shades on its way to 110.
    if (shown && hide && image->color.a <= 0) image->color = hideColor.WithAlpha(0);
    // The blend starts from the present color, so a fade that replaces an unfinished one goes on
    // without a jump.
    blends.push_back({image, image->color, !shown ? clearWhite : hide ? hideColor : Color::White()});
  }
  const auto show = [&](float share) {
    for (const Blend& blend : blends) blend.image->color = Lerp(blend.from, blend.to, share);
  };
  for (float elapsed = 0, length = time; elapsed <= length; elapsed += kDeltaTime) {
    show(elapsed / length);
    co_await NextFrame();
  }
  // The last step of the loop usually falls short of the full share, so the exact target colors
  // are set here.
  show(1);
  face->SetActive(true);
}

}  // namespace guidance
