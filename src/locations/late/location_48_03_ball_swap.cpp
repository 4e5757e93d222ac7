/*
 * Mirrors the puzzle's tokens in a second set of nodes: when a token arrives, its index and its
 * slot's index go to SetToken on the other object, if there is one. Both objects must therefore
 * list tokens and slots in the same order.
 */
#include "locations/late/location_48_03_ball_swap.h"

namespace locations {

REGISTER(MgLocation_48_03) {
  type.Base<SlidingTokens>();
  type.Field<&MgLocation_48_03::onTap>("onClick");
  FIELDS(tokens, onSkip);
}

void MgLocation_48_03::MiniGameSkipped(const std::string& /*miniGameId*/) {
  if (!IsMiniGameActive()) return;
  onSkip.InvokeEvents();
  ReportWin();
}

void MgLocation_48_03::TokenArrived(Ref<Node> token, int slotIndex) {
  const int tokenIndex = tokens.IndexOf(token);
  // SetToken uses its indices directly, so a token that is not in the list must stop here.
  if (const auto anchor = MgLocation_48_03_Va::instance; anchor && tokenIndex >= 0)
    anchor->SetToken(slotIndex, tokenIndex);
}

REGISTER(MgLocation_48_03_Va) {
  FIELDS(slots, tokens);
  OPERATIONS(SetToken);
}

void MgLocation_48_03_Va::SetToken(int nextSlotIndex, int tokenIndex) {
  tokens[tokenIndex]->SetParent(slots[nextSlotIndex]);
  tokens[tokenIndex]->SetLocalPosition(Vec3(0));
}

}  // namespace locations
