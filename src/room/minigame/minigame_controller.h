#pragma once

#include "game.h"

namespace room {

class MinigameObject;

/// Knows which mini-game the player is looking at, and reports its win or skip to the rules.
class MinigameController final : public Component {
 public:
  static void Describe(Type<MinigameController>& type);

  static inline Ref<MinigameController> instance;

  /// The usual report of a win: makes it current, then finishes it.
  void SetEndFinish(Ref<MinigameObject> minigameObject);
  /// Reports a win of the current one.
  void Finish();
  /// Makes it current and reports its win, but leaves it open.
  void Finish(Ref<MinigameObject> minigameObject);
  /// Reports a skip of the current one. The puzzles hear of it through the input hub.
  void Skip();
  /// Empty for none.
  void SetMinigame(Ref<MinigameObject> minigameObject);
  /// Opens it for play as soon as it shows.
  void EnableMiniGame(Ref<MinigameObject> minigameObject);

  bool IsMiniGameOpened() const;
  /// Open and not yet finished.
  bool IsMiniGameActive() const;
  bool IsInScene() const;

  Ref<MinigameObject> currentMinigame;
  Event<> onMinigameFinishAction;

 private:
  void Awake() override;
  bool RequireCurrent() const;
  Routine EnableMiniGameCo(Ref<MinigameObject> minigameObject);
};

}  // namespace room
