// The shop's pages: rows of cards, with arrows when there are more than fit.
#pragma once

#include "game.h"

namespace platform {
class ScrollBar;
class UiRect;
}  // namespace platform

namespace meta {

/// Glides a row of cards along by `step` for each press of an arrow.
class CardScroller : public Component {
 public:
  static void Describe(Type<CardScroller>& type);

  void Increment() { StartRoutine(Glide(step)); }
  void Decrement() { StartRoutine(Glide(-step)); }
  void CalculateStep();

 protected:
  CardScroller(float stepPixels, float measureAfter) : stepPixels(stepPixels), measureAfter(measureAfter) {}
  /// Shows the arrows, and answers true, if there are more cards than fit.
  bool SetUpArrows();

  Ref<Node> leftArrow, rightArrow;
  Ref<ScrollBar> scrollBar;
  Ref<UiRect> content;

 private:
  Routine Glide(float by);

  float step = 0.1f;

  const float stepPixels, measureAfter;
};

/// One tab of the shop dialog.
class ShopPage : public CardScroller {
 public:
  static void Describe(Type<ShopPage>& type);

  void CoinsButton() { SwitchTo(0); }
  void HintsButton() { SwitchTo(1); }
  void SkipsButton() { SwitchTo(2); }

 protected:
  explicit ShopPage(int tab) : CardScroller(400, 0.1f), tab(tab) {}

 private:
  void OnEnable() override;
  void SwitchTo(int other) const;

  Ref<Node> tempField;  // fills a page that has no arrows

  const int tab;
};

class ShopDialogCoins final : public ShopPage {
 public:
  static void Describe(Type<ShopDialogCoins>& type);
  ShopDialogCoins() : ShopPage(0) {}
};

class ShopDialogHints final : public ShopPage {
 public:
  static void Describe(Type<ShopDialogHints>& type);
  ShopDialogHints() : ShopPage(1) {}
};

class ShopDialogSkips final : public ShopPage {
 public:
  static void Describe(Type<ShopDialogSkips>& type);
  ShopDialogSkips() : ShopPage(2) {}
};

/// Gives arrows to the scroll view beside it, and listens to them itself.
class ScrollControllShop final : public CardScroller {
 public:
  static void Describe(Type<ScrollControllShop>& type);
  ScrollControllShop() : CardScroller(420, 0.05f) {}

 private:
  void Awake() override;
  void OnEnable() override { SetUpArrows(); }
};

}  // namespace meta
