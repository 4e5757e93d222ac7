// One character's share of the story dialog.
#pragma once

#include "guidance/story/expressions.h"

namespace platform {
class Text;
}

namespace guidance {

/// A speech bubble.
class DialogText final : public Component {
 public:
  static void Describe(Type<DialogText>& type);

  /// Shows the words, at once or a letter each frame. With no words it hides the bubble.
  void Say(const std::string& textToSpeak, bool animated);

 private:
  Ref<Text> dialogText;
  RoutineHandle typing;
};

/// Widens its node's rectangle with the screen.
class SpeechBubbleWidth final : public Component {
 public:
  static void Describe(Type<SpeechBubbleWidth>& type);

 private:
  void Start() override;
};

class CharacterDialog final : public Component {
 public:
  static void Describe(Type<CharacterDialog>& type);

  /// Shows that pose alone; an index that names none hides them all.
  void ActivateSpineWithIndex(int index);

  Ref<Expressions> characterExpression;
  Ref<DialogText> dialogText;
  List<Ref<Node>> spineAnims;
};

}  // namespace guidance
