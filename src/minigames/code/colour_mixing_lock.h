#pragma once

#include "minigames/core/puzzle.h"

namespace minigames {

class ColorGameButton2_3 final : public Component {
 public:
  static void Describe(Type<ColorGameButton2_3>& type);
  void Pressed() { Show(true); }
  void Released() { Show(false); }

  int buttonId = 0;  // 1 confirms; 2 to 4 are the primary colours
  bool pressed = false;

 private:
  void Show(bool down);

  Ref<Node> normalPart, pressedPart;
};

/// Seven colours to be mixed from one or two primaries and confirmed in order. A wrong one starts over.
class ColorMiniGameController2_3 final : public Puzzle {
 public:
  /// A mix is the sum of its primaries.
  enum class ColorId { None, None2, Red, Blue, Yellow, Purple, Orange, Green };

  static void Describe(Type<ColorMiniGameController2_3>& type);
  void Released(Vec3 position, bool isClick, const Hit& hit) override;
  void MiniGameSkipped(const std::string& /*miniGameId*/) override { Finish(); }

 private:
  void Toggle(ColorGameButton2_3& button);
  Routine MoveToNext(Ref<ColorGameButton2_3> confirm);
  void Finish();

  List<ColorId> solutionColors;
  List<Ref<Node>> currentCombinationColors;  // the preview, from red on
  List<Ref<ColorGameButton2_3>> colorButtons;
  List<Ref<Node>> colorHolders;  // one for each position; its children are the colours from red on
  Ref<Node> pivotObject;         // turns a step for each position solved
  int selectedColor = static_cast<int>(ColorId::Red);
  int numberOfSelected = 1;

  int currentPosition = 0;
  bool animationOn = false;
};

}  // namespace minigames
