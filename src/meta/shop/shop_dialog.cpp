/*
 * Keeps the shop's tabs in step with the dialog that was asked for. A tab button closes the other
 * pages and shows its own through the dialog system; `ShopTabsListener` hears that request and
 * calls `ShowTab`, so buttons and requests from elsewhere take the same path. `ShowTab` stores the
 * tab, which outlives the closing of the shop and is read again when it opens.
 */
#include "meta/shop/shop_dialog.h"

#include "platform/animation/animator.h"
#include "services/analytics/event_logging_controller.h"
#include "shell/audio/sound_manager.h"
#include "shell/dialogs/back_key.h"
#include "shell/dialogs/ui_manager.h"

namespace meta {
namespace {

using shell::DialogIDs;
using shell::UIManager;

constexpr float kHighlightAfterOpening = 0.6f, kHighlightAfterSwitch = 0.4f;
constexpr const char* kTabFlag = "Enabled";

// A tab's number is its place in `kShopPages`: `HintsShopDialog` gives 1, and `MainShopDialog`
// gives no value.
std::optional<int> TabOf(DialogIDs id) {
  const auto page = std::ranges::find(kShopPages, id);
  return page == kShopPages.end() ? std::nullopt : std::optional<int>(page - kShopPages.begin());
}

}  // namespace

REGISTER(ShopDialog) { OPERATIONS(CloseShop); }

void ShopDialog::Awake() {
  shell::ListenToBackKey(this, [this] {
    if (inFront) CloseShop();
  });
}

void ShopDialog::LateUpdate() {
  const List<DialogIDs>& open = UIManager::instance->openedDialogs;
  // The last entry is the dialog on top. `TabOf` is tested for having a value, so tab 0 counts as
  // a page too.
  inFront = !open.empty() && (open.back() == DialogIDs::MainShopDialog || TabOf(open.back()));
}

void ShopDialog::CloseShop() { UIManager::instance->CloseShop(); }

REGISTER(ShopDialogMain) {
  type.Base<ShopDialog>();
  FIELDS(holders, tabAnimators, frontActiveButtons, purchaseRemovesAds, activeTab);
  OPERATIONS(ShowTab, CoinsButton, HintsButton, SkipsButton, ButtonSound, ActivateFrontButton, DeactivateFrontButtons);
}

void ShopDialogMain::OnEnable() {
  Log("The shop opens on tab {}", activeTab);
  shell::SoundManager::instance->PlaySound(shell::SoundItem::Gameplay_Shop_Enter);
  // No tab has this number, so the highlight runs even when the shop opens on the tab it was left
  // on.
  activeFrontButtonIndex = -1;
  ActivateFrontButton(true);
  services::EventLoggingController::LogujFirebase("shop_imp");
}

void ShopDialogMain::ShowTab(int index) {
  // Stored first, because `ActivateFrontButton` reads it.
  activeTab = index;
  purchaseRemovesAds->SetActive(index == 0);
  // While the shop is closed the tab is just remembered, and `OnEnable` starts the highlight.
  if (IsActiveAndEnabled()) ActivateFrontButton(false);
  for (int i = 0; i < holders.Count(); ++i) holders[i]->SetActive(i == index);
  for (int i = 0; i < tabAnimators.Count(); ++i) tabAnimators[i]->SetBool(kTabFlag, i == index);
}

void ShopDialogMain::TabButton(int index) {
  ButtonSound();
  for (const DialogIDs page : kShopPages) {
    if (page != kShopPages[index]) shell::CloseDialog(page);
  }
  shell::ShowDialog(kShopPages[index]);
}

void ShopDialogMain::ButtonSound() const { shell::SoundManager::instance->PlaySound(shell::SoundItem::ButtonRegular); }

void ShopDialogMain::CloseShop() {
  DeactivateFrontButtons();
  ShopDialog::CloseShop();
}

void ShopDialogMain::ActivateFrontButton(bool onEnable) {
  // Stores the new tab and compares the old one; asking for the same tab again leaves a running
  // highlight alone.
  if (std::exchange(activeFrontButtonIndex, activeTab) == activeTab) return;
  // `Highlight` reads `activeTab` after its wait. With switches at 0 s and 0.2 s, an old routine
  // left running would light the second tab at 0.4 s instead of 0.6 s.
  highlight.Stop();
  highlight = StartRoutine(Highlight(onEnable ? kHighlightAfterOpening : kHighlightAfterSwitch));
}

Routine ShopDialogMain::Highlight(float after) {
  DeactivateFrontButtons();
  co_await Seconds(after);
  frontActiveButtons[activeTab]->SetActive(true);
}

void ShopDialogMain::DeactivateFrontButtons() {
  for (const Ref<Node>& button : frontActiveButtons) button->SetActive(false);
}

REGISTER(ShopTabsListener) { FIELDS(shopDialogMain); }

void ShopTabsListener::Start() {
  UIManager::instance->showDialog.Add(this, [this](DialogIDs id) {
    if (const auto tab = TabOf(id)) shopDialogMain->ShowTab(*tab);
  });
}

REGISTER(CoinsTabEnabled) { FIELDS(shopDialogMain, myIndex); }

// The same flag as in `ShowTab`, taken here from the stored tab.
void CoinsTabEnabled::OnEnable() { Get<Animator>()->SetBool(kTabFlag, shopDialogMain->GetActiveTab() == myIndex); }

REGISTER(ShopMenuBook) {
  FIELDS(activeTabs, inactiveTabs, realTabs);
  OPERATIONS(ActivateTab);
}

// The three lists run in parallel, so the first two must be at least as long as `realTabs`. A
// number outside them leaves no page shown.
void ShopMenuBook::ActivateTab(int tab) {
  for (int i = 0; i < realTabs.Count(); ++i) {
    activeTabs[i]->SetActive(i == tab);
    inactiveTabs[i]->SetActive(i != tab);
    realTabs[i]->SetActive(i == tab);
  }
}

}  // namespace meta
