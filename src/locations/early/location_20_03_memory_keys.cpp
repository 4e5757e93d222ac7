/*
 * Runs a memory game with keys and mirrors it on their copies in the room. A first tap turns a key
 * and remembers its pair; a second decides between removing the pair and turning the open keys
 * back, each after a pause with input blocked. When the last pair has gone, or on a skip, the odd
 * key turns over and gives way to the key to collect. Static events carry key ids to a listener,
 * which flips or hides the matching copies.
 */
#include "locations/early/location_20_03_memory_keys.h"

#include "platform/animation/tween.h"

namespace locations {
namespace {

constexpr int kFinalKeyId = 8;
constexpr float kEdgeOnDegrees = 90;
constexpr float kTurnBlockSeconds = 0.5f;
constexpr float kShowPairSeconds = 1.5f;
constexpr float kShowMismatchSeconds = 1;
constexpr float kRemovalBlockSeconds = 1;
constexpr float kRemovalSeconds = 0.4f;
constexpr float kSwollenScale = 1.5f;
constexpr float kShrunkScale = 0.2f;
constexpr float kRevealSeconds = 0.6f;
constexpr float kSkipStrideSeconds = 0.1f;

/// The node's rotation, with another angle about the vertical axis.
Rotation Swivelled(const Node& node, float degrees) {
  const Vec3 angles = node.WorldRotation().Angles();
  return Rotation::Euler({angles.x, degrees, angles.z});
}

}  // namespace

REGISTER(Location_20_03_Key_Slot) {
  FIELDS(id, pair, keyUp, duration, key, keyShadow, keyTurned, keyTurnedShadow);
  type.Require("a key needs a box collider",
               [](const Location_20_03_Key_Slot& self) { return bool(self.Get<BoxCollider>()); });
}

void Location_20_03_Key_Slot::TurnKeyOver() {
  StartStep(Flip({keyTurned, keyTurnedShadow}, {key, keyShadow}, -kEdgeOnDegrees));
  // With its collider off, an open key cannot be tapped as its own partner.
  Get<BoxCollider>()->SetEnabled(false);
  keyUp = true;
  BlockInputFor(kTurnBlockSeconds);
}

void Location_20_03_Key_Slot::TurnKeyBack() {
  StartStep(Flip({key, keyShadow}, {keyTurned, keyTurnedShadow}, kEdgeOnDegrees));
  Get<BoxCollider>()->SetEnabled(true);
  // The room's copy must flip back too. TurnKeyOver raises nothing of the kind, since Pressed
  // announces the click itself.
  OnKeyTurned->Raise(id);
  keyUp = false;
}

void Location_20_03_Key_Slot::MatchEffect() {
  BlockInputFor(kRemovalBlockSeconds);
  TweenSequence(node())
      .Append(TweenScale(node(), kSwollenScale, kRemovalSeconds / 2))
      .Append(TweenScale(node(), kShrunkScale, kRemovalSeconds / 2));
  StepAfter(kRemovalSeconds, [this] { node().SetActive(false); });
}

Routine Location_20_03_Key_Slot::Flip(Face from, Face to, float edgeOnDegrees) {
  co_await Swivel(from, edgeOnDegrees);
  from.picture->SetActive(false);
  from.shadow->SetActive(false);

  // The new face starts from -90, whichever way the old one left, and turns from there to 0. It is
  // placed before it is shown, so its old angle is not seen.
  const Rotation edgeOn = Swivelled(*to.picture, -kEdgeOnDegrees);
  for (const Ref<Node>& look : {to.picture, to.shadow}) {
    look->SetWorldRotation(edgeOn);
    look->SetActive(true);
  }
  co_await Swivel(to, 0);
}

Routine Location_20_03_Key_Slot::Swivel(Face face, float degrees) {
  const Rotation target = Swivelled(*face.picture, degrees);
  co_await Over(duration, [&](float t) {
    // Blends from the rotation reached so far, not from the starting one, so the turn runs ahead
    // of a linear one; at t = 1 the blend is the target itself.
    const Rotation eased = Lerp(face.picture->WorldRotation(), target, t);
    face.picture->SetWorldRotation(eased);
    face.shadow->SetWorldRotation(eased);
  });
}

REGISTER(Location_20_03_Key) {
  type.Base<Puzzle>();
  FIELDS(keys, pairsRemaining, keyItem, onClick);
  OPERATIONS(RemoveFinalKeyVA, MiniGamaDone);
  type.Require("the keys and the key to collect are needed",
               [](const auto& self) { return !self.keys.empty() && self.keyItem; });
}

void Location_20_03_Key::Pressed(Vec3 position, const Hit& hit) {
  Puzzle::Pressed(position, hit);
  const auto key = PieceAt<Location_20_03_Key_Slot>(hit);
  if (!key) return;

  onClick.InvokeEvents();
  OnKeyClicked->Raise(key->id);
  key->TurnKeyOver();
  if (keysTurned++ == 0) {
    currentPair = key->pair;
    return;
  }
  // The pair is handed over by value and the count is cleared at once, so both are free for the
  // next first tap; the block inside either routine keeps that tap out during the pause.
  StartStep(currentPair == key->pair ? FoundPairCoroutine(currentPair) : TurnAllKeysBackCoroutine());
  keysTurned = 0;
}

void Location_20_03_Key::MiniGameSkipped(const std::string& /*miniGameId*/) {
  if (!IsMiniGameActive()) return;
  StartStep(SkipMinigameDelay());
  RevealFinalKey();
  FinishCurrentMiniGame();
}

void Location_20_03_Key::RemoveFinalKeyVA() { OnKeyMatched->Raise(kFinalKeyId); }

Routine Location_20_03_Key::FoundPairCoroutine(int pair) {
  Log("<color=red> Matching keys </color>");
  BlockInputFor(kShowPairSeconds);
  co_await Seconds(kShowPairSeconds);
  for (const auto& key : keys) {
    // Every key with this pair number goes, so the odd key needs a number that no pair uses.
    if (key->pair == pair) Remove(*key);
  }
  // The count must start at the number of pairs: from 7, the seventh match brings it to 0.
  if (--pairsRemaining != 0) co_return;
  Log("<color=red> Minigame finished </color>");
  RevealFinalKey();
}

Routine Location_20_03_Key::TurnAllKeysBackCoroutine() {
  BlockInputFor(kShowMismatchSeconds);
  co_await Seconds(kShowMismatchSeconds);
  for (const auto& key : keys) {
    // Matched keys keep keyUp set but are inactive by now, so this picks the ones that failed to
    // match.
    if (key->keyUp && key->node().IsActiveSelf()) key->TurnKeyBack();
  }
}

Routine Location_20_03_Key::SkipMinigameDelay() {
  for (const auto& key : keys) {
    // Keys already matched are passed over without a wait, so the remaining ones leave at an even
    // stride.
    if (!key->node().IsActiveSelf()) continue;
    Remove(*key);
    co_await Seconds(kSkipStrideSeconds);
  }
}

void Location_20_03_Key::Remove(Location_20_03_Key_Slot& key) {
  OnKeyMatched->Raise(key.id);
  key.MatchEffect();
}

void Location_20_03_Key::RevealFinalKey() {
  for (const auto& key : keys) {
    if (key->id == kFinalKeyId) key->TurnKeyOver();
  }
  StartStep(ActivateKeyDelay());
}

Routine Location_20_03_Key::ActivateKeyDelay() {
  // At the default duration the two half turns take 0.2 seconds, so the odd key lies open for a
  // while before it is swapped.
  co_await Seconds(kRevealSeconds);
  keyItem->SetActive(true);
  for (const auto& key : keys) {
    if (key->id == kFinalKeyId) key->node().SetActive(false);
  }
}

REGISTER(Location_20_03_VA_Refernce_Holder) { FIELDS(id, key_va, key_turned_va); }

REGISTER(Location_20_03_VA_Event_Listener) {
  FIELDS(va_references);
  OPERATIONS(HandleVA, DisableVA);
}

void Location_20_03_VA_Event_Listener::Subscribe() {
  Hear(Location_20_03_Key::OnKeyClicked, &Location_20_03_VA_Event_Listener::HandleVA);
  Hear(Location_20_03_Key_Slot::OnKeyTurned, &Location_20_03_VA_Event_Listener::HandleVA);
  Hear(Location_20_03_Key::OnKeyMatched, &Location_20_03_VA_Event_Listener::DisableVA);
}

void Location_20_03_VA_Event_Listener::HandleVA(int id) {
  for (const auto& holder : va_references) {
    // The copy flips from the face now showing, not to a stated one, so an extra or a lost event
    // would leave the room out of step with the game.
    if (holder->id == id) ShowEither(holder->key_turned_va->IsActiveSelf(), holder->key_va, holder->key_turned_va);
  }
}

void Location_20_03_VA_Event_Listener::DisableVA(int id) {
  for (const auto& holder : va_references) {
    if (holder->id != id) continue;
    holder->key_va->SetActive(false);
    holder->key_turned_va->SetActive(false);
  }
}

}  // namespace locations
