// Decorations that keep the letters or words of their node's text in motion.
#pragma once

#include "game.h"

namespace guidance {

class TextWobble : public Component {
 public:
  static void Describe(Type<TextWobble>& type);

  /// The offset at that phase.
  Vec2 Wobble(float time) const;

 private:
  float x_offset_multiplier = 1, y_offset_multiplier = 1;
  float x_Sin_multiplier = 3.3f, y_Cos_multiplier = 2.5f;
};

class CharacterWobble final : public TextWobble {
 public:
  static void Describe(Type<CharacterWobble>& type);

 private:
  void Update() override;

  float offsetParam = 1;  // the phase from one letter to the next
};

/// Also runs a rainbow through the text. The words are those it had at the start, counted with their markup.
class WordWobble final : public TextWobble {
 public:
  static void Describe(Type<WordWobble>& type);

 private:
  void Start() override;
  void Update() override;
  Color RainbowAt(float share) const;

  List<Color> rainbow;  // spread evenly from 0 to 1
  List<int> wordOf;     // by character; -1 for a space
};

}  // namespace guidance
