// The shop's frame: its tabs, in the dialog and in the book.
#pragma once

#include "game.h"
#include "shell/dialogs/dialog_ids.h"

namespace platform {
class Animator;
}

namespace meta {

/// The dialog id of each tab.
inline constexpr std::array kShopPages = {shell::DialogIDs::CoinsShopDialog, shell::DialogIDs::HintsShopDialog,
                                          shell::DialogIDs::SkipsShopDialog};

/// A shop with no tabs of its own. While it is in front, the back key leaves it for where it was opened from.
class ShopDialog : public Component {
 public:
  static void Describe(Type<ShopDialog>& type);
  virtual void CloseShop();

 private:
  void Awake() override;
  void LateUpdate() override;

  bool inFront = false;  // as the last tick ended, since the same back key may just have closed a dialog above
};

/// The shop with its pages of coins, hints and skips. It opens on the tab it was left on.
class ShopDialogMain final : public ShopDialog {
 public:
  static void Describe(Type<ShopDialogMain>& type);

  void ShowTab(int index);
  int GetActiveTab() const { return activeTab; }
  void CoinsButton() { TabButton(0); }
  void HintsButton() { TabButton(1); }
  void SkipsButton() { TabButton(2); }
  void ButtonSound() const;
  void CloseShop() override;
  /// Highlights the active tab, once the shop has opened or the tab has risen.
  void ActivateFrontButton(bool onEnable);
  void DeactivateFrontButtons();

 private:
  void OnEnable() override;
  void TabButton(int index);
  Routine Highlight(float after);

  List<Ref<Node>> holders, frontActiveButtons;
  List<Ref<Animator>> tabAnimators;
  Ref<Node> purchaseRemovesAds;
  int activeTab = 0;

  int activeFrontButtonIndex = -1;
  RoutineHandle highlight;
};

/// On the shop's root: a request for one of the pages opens the shop on that tab.
class ShopTabsListener final : public Component {
 public:
  static void Describe(Type<ShopTabsListener>& type);

 private:
  void Start() override;

  Ref<ShopDialogMain> shopDialogMain;
};

/// Tells a tab's animator, as the shop opens, whether it is the active one.
class CoinsTabEnabled final : public Component {
 public:
  static void Describe(Type<CoinsTabEnabled>& type);

 private:
  void OnEnable() override;

  Ref<ShopDialogMain> shopDialogMain;
  int myIndex = 0;
};

/// The tabs of the book's shop page.
class ShopMenuBook final : public Component {
 public:
  static void Describe(Type<ShopMenuBook>& type);
  static inline Ref<ShopMenuBook> instance;

  void ActivateTab(int tab);

 private:
  void Awake() override { instance = this; }

  List<Ref<Node>> activeTabs, inactiveTabs, realTabs;
};

}  // namespace meta
