/*
 * Puts a character's words and pose on screen. Say fills the bubble at once or hands the words to
 * a typing routine that appends to the label. The bubble's width is worked out once, at the start,
 * from the screen's aspect.
 */
#include "guidance/story/character_dialog.h"

#include "platform/graphics/screen.h"
#include "platform/text/text.h"
#include "platform/ui/ui_rect.h"
#include "shell/dialogs/ui_manager.h"

namespace guidance {
namespace {

constexpr float kWidthPerAspect = 846.7742f;
constexpr float kWidthOffset = -429.0322f;

// Bytes after the first in a UTF-8 character have the form 10xxxxxx: "é" is C3 A9, and A9 & C0 is
// 80.
bool ContinuesUtf8Character(char byte) { return (byte & 0xC0) == 0x80; }

Routine TypeText(Ref<Text> label, std::string textToType) {
  for (size_t i = 0; i < textToType.size(); ++i) {
    // Waiting only before a character's first byte keeps half a character from being shown.
    if (i > 0 && !ContinuesUtf8Character(textToType[i])) co_await NextFrame();
    label->text += textToType[i];
  }
}

}  // namespace

REGISTER(DialogText) {
  FIELDS(dialogText);
  OPERATIONS(Say);
}

REGISTER(SpeechBubbleWidth) {
  type.Require("its node needs a UiRect", [](const Component& self) { return bool(self.Get<UiRect>()); });
}

REGISTER(CharacterDialog) {
  FIELDS(characterExpression, dialogText, spineAnims);
  OPERATIONS(ActivateSpineWithIndex);
}

void DialogText::Say(const std::string& textToSpeak, bool animated) {
  if (textToSpeak.empty()) return node().SetActive(false);
  // A typing still under way would add its remaining letters to the new words.
  typing.Stop();
  dialogText->text = animated ? "" : textToSpeak;
  // The hub hosts the typing, so that it outlives a hidden bubble.
  if (animated) typing = shell::UIManager::instance->StartRoutine(TypeText(dialogText, textToSpeak));
  node().SetActive(true);
}

void SpeechBubbleWidth::Start() {
  const auto rect = Get<UiRect>();
  // An aspect of 2 gives about 1264.5 units; the height stays.
  rect->SetSize({Screen::Aspect() * kWidthPerAspect + kWidthOffset, rect->Size().y});
}

void CharacterDialog::ActivateSpineWithIndex(int index) {
  for (int i = 0; i < spineAnims.Count(); ++i) spineAnims[i]->SetActive(i == index);
}

}  // namespace guidance
