#pragma once

#include "locations/early/pieces.h"

namespace locations {

/// One key of the memory game. It cannot be touched while it lies face up.
class Location_20_03_Key_Slot final : public Piece {
 public:
  static void Describe(Type<Location_20_03_Key_Slot>& type);
  void TurnKeyOver();
  void TurnKeyBack();
  /// Swells, shrinks and goes.
  void MatchEffect();

  /// The key of that id has turned face down again.
  static inline Static<Event<int>> OnKeyTurned;
  int id = 0;
  int pair = 0;
  bool keyUp = false;

 private:
  struct Face {
    Ref<Node> picture, shadow;
  };

  Routine Flip(Face from, Face to, float edgeOnDegrees);
  Routine Swivel(Face face, float degrees);

  float duration = 0.1f;  // of each half of a turn
  Ref<Node> key, keyShadow, keyTurned, keyTurnedShadow;
};

/// Pairs of keys that lie face down. The last pair uncovers the odd key out, and the scene reports the win.
class Location_20_03_Key final : public Puzzle {
 public:
  static void Describe(Type<Location_20_03_Key>& type);
  void Pressed(Vec3 position, const Hit& hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;
  void RemoveFinalKeyVA();
  void MiniGamaDone() { ReportWin(); }

  /// Both give the key's id.
  static inline Static<Event<int>> OnKeyClicked, OnKeyMatched;

 private:
  Routine FoundPairCoroutine(int pair);
  Routine TurnAllKeysBackCoroutine();
  Routine SkipMinigameDelay();
  Routine ActivateKeyDelay();
  void Remove(Location_20_03_Key_Slot& key);
  void RevealFinalKey();

  List<Ref<Location_20_03_Key_Slot>> keys;
  int keysTurned = 0;
  int currentPair = 0;
  int pairsRemaining = 7;
  Ref<Node> keyItem;
  KxEventSystem onClick;
};

/// The two faces of one key in the room.
class Location_20_03_VA_Refernce_Holder final : public Component {
 public:
  static void Describe(Type<Location_20_03_VA_Refernce_Holder>& type);
  int id = 0;
  Ref<Node> key_va, key_turned_va;
};

class Location_20_03_VA_Event_Listener final : public Listening<Component> {
 public:
  static void Describe(Type<Location_20_03_VA_Event_Listener>& type);
  /// Flips that key, whichever way it lies.
  void HandleVA(int id);
  void DisableVA(int id);

 private:
  void Subscribe() override;

  List<Ref<Location_20_03_VA_Refernce_Holder>> va_references;
};

}  // namespace locations
