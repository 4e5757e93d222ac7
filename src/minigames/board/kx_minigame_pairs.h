#pragma once

#include "minigames/core/event_to_invoke.h"
#include "minigames/core/puzzle.h"

namespace minigames {

/// Matching pairs. Data binds each part's tap to `SelectPart`; a part's first child is its highlight.
/// The last pair need not be found.
class KxMinigamePairs final : public Puzzle {
 public:
  static void Describe(Type<KxMinigamePairs>& type);
  void MiniGameSkipped(const std::string& miniGameId) override;
  void SelectPart(Ref<Node> part);
  void Check();
  void Deselect() { StartStep(DeselectCor()); }
  void Remove() { StartStep(RemoveCor()); }
  void RemoveFromList();
  void CheckWin();
  bool Won() const { return firstPairs.Count() <= 1; }
  void CompleteMinigame() { ReportWin(); }

 private:
  void Awake() override;
  Routine InitializeGame();
  Routine DeselectCor();
  Routine RemoveCor();
  Routine RemovePartAnimation(Ref<Node> part);

  static inline Ref<Node> firstClicked, secondClicked;
  bool inScene = false;
  float destroyAnimationDuration = 0.25f;
  List<Ref<Node>> firstPairs, secondPairs;  // equal indexes make a pair
  EventToInvoke onFoundPairEvent;           // its reactions are not raised
  KxEventSystem onClick;
};

}  // namespace minigames
