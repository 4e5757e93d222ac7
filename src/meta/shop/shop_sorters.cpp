/*
 * Two families of sorter put the shop's cards in order by moving their nodes among their siblings.
 * Both walk the wanted order backwards and move each match to the front, so the first id ends up
 * first. `SortChildShopItems` takes its order from a record and spreads its work over frames: fill
 * the cards, reorder, lay out, then set the dividers. `BuiltInShopSort` takes its order from one
 * of the static lists below and moves only the first match for each id.
 */
#include "meta/shop/shop_sorters.h"

#include <ranges>

#include "meta/shop/shop_cards.h"
#include "platform/animation/animator.h"
#include "platform/ui/layout.h"

namespace meta {
namespace {

using Item = PurchasableItem::ItemType;

Static<List<std::string>> coinsOrder{List<std::string>{"money_pack_video", "special_offer_tavrick", "money_pack_5",
                                                       "money_pack_4", "money_pack_3", "money_pack_2", "money_pack_1",
                                                       "money_pack_0"}};
Static<List<std::string>> hintsOrder{List<std::string>{"starter_pack", "special_offer_tavrick", "hint_pack_video",
                                                       "hint_pack_4", "hint_pack_3", "hint_pack_2", "hint_pack_1",
                                                       "hint_pack_0"}};

// Null for a child without a card of this kind, which both sorters pass over. A kind other than
// these three is a fault.
Ref<ShopCard> CardOf(const Node& child, Item kind) {
  if (kind == Item::Coins) return child.Get<CoinsShopCard>();
  if (kind == Item::Hints) return child.Get<HintsShopCard>();
  if (kind == Item::Skips) return child.Get<SkipsShopCard>();
  Fault(fmt::format("childType is out of range: {}", EnumName(kind)));
}

bool Sells(const ShopCard& card, std::string_view id) {
  return card.purchasableItem && EqualsIgnoringCase(card.purchasableItem->remoteConfigId, id);
}

}  // namespace

REGISTER(SortChildShopItems) {
  FIELDS(shopItemSort, startChild, childType);
  OPERATIONS(RefreshCards, SortChildren);
}

void SortChildShopItems::OnEnable() {
  RefreshCards();
  StartRoutine(SortChildren());
}

// The cards are gathered into a list first, so callers can move or hide nodes while they walk it.
List<Ref<ShopCard>> SortChildShopItems::CardsFrom(int first) const {
  List<Ref<ShopCard>> cards;
  for (int i = first; i < node().ChildCount(); ++i) {
    if (const auto card = CardOf(*node().Child(i), childType)) cards.push_back(card);
  }
  return cards;
}

void SortChildShopItems::RefreshCards() {
  for (const auto& card : CardsFrom(startChild)) {
    card->node().SetActive(true);
    card->SetCard();
  }
}

// The first wait puts the reordering a frame after the cards were filled. The second lets the
// rebuilt layout and the rebound animator settle before the dividers are set and the animator is
// enabled.
Routine SortChildShopItems::SortChildren() {
  co_await NextFrame();
  Reorder();
  for (int i = 0; i < node().ChildCount(); ++i) node().Child(i)->name = fmt::format("ShopItem ({})", i + 1);
  RebuildLayout(node());
  const auto animator = Get<Animator>();
  if (animator) animator->Rebind();
  co_await NextFrame();
  SetDividers();
  if (animator) animator->SetEnabled(true);
}

void SortChildShopItems::Reorder() {
  // With the order {A, B} and `startChild` 1, B moves to place 1, then A takes place 1 and pushes
  // B to 2. Cards that are not in the order end up behind those that are.
  for (const std::string& id : std::views::reverse(shopItemSort->Order)) {
    for (const auto& card : CardsFrom(startChild)) {
      if (card->node().IsActiveSelf() && Sells(*card, id)) card->node().SetSiblingIndex(startChild);
    }
  }
  // Gathered again, since the moves above changed the order. A card without an item stays shown; a
  // hidden one becomes active again in the next `RefreshCards`.
  const auto cards = CardsFrom(startChild);
  for (const auto& card : std::views::reverse(cards)) {
    if (!card->purchasableItem || card->purchasableItem->enabled) continue;
    card->node().SetSiblingIndex(node().ChildCount() - 1);
    card->node().SetActive(false);
  }
}

void SortChildShopItems::SetDividers() {
  // Counting starts at 0, so a card before `startChild` gets a divider too. If no card is shown,
  // the loop never asks for `back()`.
  auto shown = CardsFrom(0);
  shown.RemoveIf([](const auto& card) { return !card->node().IsActiveSelf(); });
  for (const auto& card : shown) card->EnableDivider(card != shown.back());
}

REGISTER(BuiltInShopSort) { OPERATIONS(SetChildIndex, SetOrderJson); }

void BuiltInShopSort::SetChildIndex() {
  // Coins cards are moved even while hidden; for other kinds a hidden card is skipped, and the
  // search goes on to the next match.
  const bool hiddenToo = kind == Item::Coins;
  for (const std::string& id : std::views::reverse(*trueItemsOrder)) {
    const auto children = node().Children();
    const auto* match = children.Find([&](const Ref<Node>& child) {
      const auto card = CardOf(*child, kind);
      return card && (hiddenToo || child->IsActiveSelf()) && Sells(*card, id);
    });
    if (match) (*match)->SetSiblingIndex(0);
  }
}

std::string BuiltInShopSort::GetCurrentOrderJson() const {
  return Json(Json::Object{{"Order", Json::Array(trueItemsOrder->begin(), trueItemsOrder->end())}}).Dump();
}

void BuiltInShopSort::SetOrderJson(const std::string& json) {
  // The list is a reference to the static one, so the new order holds for every sorter built on
  // it. Nothing moves until `SetChildIndex` runs again.
  if (ShopItemSort sort; sort.LoadFromJson(json)) trueItemsOrder = sort.Order;
}

REGISTER(CoinsShopItemsSort) { type.Base<BuiltInShopSort>(); }

CoinsShopItemsSort::CoinsShopItemsSort() : BuiltInShopSort(Item::Coins, coinsOrder) {}

REGISTER(HintsShopItemsSort) {
  type.Base<BuiltInShopSort>();
  OPERATIONS(SetChildIndexAfter1Frame);
}

HintsShopItemsSort::HintsShopItemsSort() : BuiltInShopSort(Item::Hints, hintsOrder) {}

Routine HintsShopItemsSort::SetChildIndexAfter1Frame() {
  co_await NextFrame();
  SetChildIndex();
}

}  // namespace meta
