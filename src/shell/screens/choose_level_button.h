// The parts of the level select's strip.
#pragma once

#include "game.h"
#include "room/levels/single_level.h"

namespace platform {
class Button;
class ScrollView;
class Text;
}  // namespace platform

namespace shell {

/// One level: its state, the picture of its world and its number.
class ChooseLevelButton final : public Component {
 public:
  static void Describe(Type<ChooseLevelButton>& type);

  void SetupLevelButton(int levelIndex, const room::SingleLevel& shownLevel);
  /// Takes its place in the strip while showing nothing and taking no touch, until it is set up: a button's first
  /// showing is the costly part of it.
  void Blank();
  bool IsBlank() const { return blank; }
  /// Shows that one of `buttonStates`.
  void SetState(int index);
  void Select() { Mark(true); }
  void Deselect() { Mark(false); }
  void ClickedOnLevel();
  void ScrollerPositionChanged(bool visible);
  static int GetWorldIndex(const room::SingleLevel& level) { return static_cast<int>(level.levelWorld); }

 private:
  void Mark(bool selected);

  List<Ref<Node>> buttonStates;        // locked, completed, skipped, active
  List<Ref<Node>> worldsImageHolders;  // each has a picture for every world, from world 1
  List<Ref<Text>> levelTexts;

  int level = 0;  // counted from 1
  room::SingleLevel::LevelState levelState{};
  int currentState = 0;
  bool blank = false;
  List<Ref<Node>> hiddenParts;  // while blank
};

/// The two arrows that move the `ScrollView` beside it by a column.
class ScrollControllChooseLevel final : public Component {
 public:
  static void Describe(Type<ScrollControllChooseLevel>& type);

  void Increment() { Scroll(step); }
  void Decrement() { Scroll(-step); }
  void CalculateStepForScroll();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Scroll(float by);
  Routine GlideTo(float target);

  Ref<Button> leftArrow, rightArrow;

  float step = 0.1f;  // of the scroll bar
  RoutineHandle glide;
};

}  // namespace shell
