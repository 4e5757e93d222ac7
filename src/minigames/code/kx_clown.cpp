/*
 * Cycles the variants of the tapped part and wins when each part shows its correct one. Pressed
 * finds the part by collider name and calls ChangePosition, which advances it and runs WinCheck.
 * Both a win and a skip clear canPlay, which ends tapping.
 */
#include "minigames/code/kx_clown.h"

#include "minigames/core/switching.h"
#include "room/minigame/minigame_object.h"

namespace minigames {

constexpr int kVariants = 3;

REGISTER(KxClown::ClownPart) {
  FIELDS(colliderObject, parts, correctIndex, currentIndex);
  type.Require("a part has three variants, and shows the current one", [](const ClownPart& self) {
    return self.parts.Count() == kVariants && self.parts.HasIndex(self.correctIndex) &&
           ShownIndex(self.parts) == self.currentIndex;
  });
}

REGISTER(KxClown) {
  type.Base<Puzzle>();
  FIELDS(clownParts, onFinish, onSkip, onClick);
  OPERATIONS(ChangePosition, WinCheck);
}

void KxClown::Pressed(Vec3 position, const Hit& hit) {
  Puzzle::Pressed(position, hit);
  if (!canPlay) return;
  for (int part = 0; part < clownParts.Count(); ++part) {
    if (!IsHitByName(hit, clownParts[part].colliderObject)) continue;
    onClick.InvokeEvents();
    ChangePosition(part);
  }
}

void KxClown::ChangePosition(int index) {
  ClownPart& part = clownParts[index];
  // Counts on from the node that is visible: 2 gives (2 + 1) % 3 = 0, back to the first.
  part.currentIndex = (ShownIndex(part.parts) + 1) % kVariants;
  ShowOnly(part.parts, part.currentIndex);
  WinCheck();
}

void KxClown::WinCheck() {
  if (clownParts.Any([](const ClownPart& part) { return part.currentIndex != part.correctIndex; })) return;
  canPlay = false;
  if (!Get<MinigameObject>()) return;
  onFinish.InvokeEvents();
  ReportWin();
}

void KxClown::MiniGameSkipped(const std::string& /*miniGameId*/) {
  canPlay = false;
  // A skip outside an active mini-game still stops play, but reports nothing and fires no events.
  if (!IsMiniGameActive()) return;
  ReportWin();
  onSkip.InvokeEvents();
  onFinish.InvokeEvents();
}

}  // namespace minigames
