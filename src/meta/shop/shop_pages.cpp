/*
 * Scrolls a row of shop cards with two arrows and moves between pages. `SetUpArrows` shows the
 * arrows when there are more cards than fit and schedules `CalculateStep`, which turns a distance
 * in pixels into a share of the scroll bar.
 */
#include "meta/shop/shop_pages.h"

#include "meta/shop/shop_dialog.h"
#include "platform/ui/button.h"
#include "platform/ui/scroll_view.h"
#include "shell/dialogs/ui_manager.h"

namespace meta {
namespace {

constexpr int kCardsThatFit = 5;
constexpr float kGlideSeconds = 0.5f;

}  // namespace

REGISTER(CardScroller) {
  FIELDS(leftArrow, rightArrow, scrollBar, content, step);
  OPERATIONS(Increment, Decrement);
}

bool CardScroller::SetUpArrows() {
  const bool scrolls = content->node().ChildCount() > kCardsThatFit;
  leftArrow->SetActive(scrolls);
  rightArrow->SetActive(scrolls);
  if (scrolls) CallAfter(measureAfter, [this] { CalculateStep(); });
  return scrolls;
}

void CardScroller::CalculateStep() {
  // A step of 300 pixels in content 1500 wide is 0.2 of the bar. A width of zero keeps the earlier
  // step and avoids a division by zero.
  if (const float width = content->Size().x; width > 0) step = stepPixels / width;
}

Routine CardScroller::Glide(float by) {
  // At 0.9, a step of 0.2 stops at 1.
  const float target = Clamp(scrollBar->Value() + by, 0.f, 1.f);
  for (float elapsed = 0; elapsed < kGlideSeconds; elapsed += kDeltaTime) {
    // Starts from the bar's present value, so halfway through the time it covers half of what is
    // left, not half of the whole way.
    scrollBar->SetValue(Lerp(scrollBar->Value(), target, elapsed / kGlideSeconds));
    co_await NextFrame();
  }
}

REGISTER(ShopPage) {
  type.Base<CardScroller>();
  FIELDS(tempField);
  OPERATIONS(CoinsButton, HintsButton, SkipsButton);
  type.Operation("CalculateStepFroScroll", &ShopPage::CalculateStep);
}

void ShopPage::OnEnable() {
  if (!SetUpArrows() && tempField) tempField->SetActive(true);
}

void ShopPage::SwitchTo(int other) const {
  // Without this, the page would close and reopen itself.
  if (other == tab) return;
  shell::CloseDialog(kShopPages[tab]);
  shell::ShowDialog(kShopPages[other]);
}

REGISTER(ShopDialogCoins) { type.Base<ShopPage>(); }
REGISTER(ShopDialogHints) { type.Base<ShopPage>(); }
REGISTER(ShopDialogSkips) { type.Base<ShopPage>(); }

REGISTER(ScrollControllShop) {
  type.Base<CardScroller>();
  type.Operation("CalculateStepForScroll", &ScrollControllShop::CalculateStep);
}

void ScrollControllShop::Awake() {
  // `SetUpArrows` reads `content`, so this must have run first.
  scrollBar = Get<ScrollView>()->horizontalBar;
  content = Get<ScrollView>()->content;
  leftArrow->Get<Button>()->onClick.Add(this, &ScrollControllShop::Decrement);
  rightArrow->Get<Button>()->onClick.Add(this, &ScrollControllShop::Increment);
}

}  // namespace meta
