/*
 * Matches tapped parts in pairs and removes those that belong together. The first tap is
 * remembered and the second leads to Check, which starts either the removal or the deselection.
 * Both run as routines that read the two remembered parts at the end of the frame, so these must
 * stay set until then. A removal ends in the win test.
 */
#include "minigames/board/kx_minigame_pairs.h"

#include "room/input/input_manager.h"
#include "room/minigame/minigame_controller.h"
#include "room/minigame/minigame_object.h"

namespace minigames {

constexpr float kDeselectSeconds = 0.4f;
constexpr Vec3 kShrunkScale{0.01f, 0.01f, 1};

REGISTER(KxMinigamePairs) {
  type.Base<Puzzle>();
  FIELDS(inScene, destroyAnimationDuration, firstPairs, secondPairs, onFoundPairEvent, onClick);
  OPERATIONS(SelectPart, Check, Deselect, Remove, RemoveFromList, CheckWin, CompleteMinigame);
  // Pairing goes by index in the two lists, so a part listed twice would have no clear partner.
  type.Require("every part needs a partner and a highlight, and is listed once", [](const KxMinigamePairs& self) {
    List<Ref<Node>> parts = self.firstPairs;
    parts.insert(parts.end(), self.secondPairs.begin(), self.secondPairs.end());
    return self.firstPairs.Count() == self.secondPairs.Count() && parts.All([&](const Ref<Node>& part) {
      return part->ChildCount() > 0 && std::ranges::count(parts, part) == 1;
    });
  });
}

// The selection is static and outlives the puzzle, so a new one must clear what an earlier one
// left.
void KxMinigamePairs::Awake() {
  firstClicked = secondClicked = {};
  if (inScene) StartRoutine(InitializeGame());
}

Routine KxMinigamePairs::InitializeGame() {
  if (!MinigameController::instance) co_await EndOfFrame();
  if (MinigameController::instance) MinigameController::instance->currentMinigame = Get<MinigameObject>();
}

void KxMinigamePairs::SelectPart(Ref<Node> part) {
  onClick.InvokeEvents();
  if (part == firstClicked) return Deselect();
  part->Child(0)->SetActive(true);
  if (firstClicked) {
    secondClicked = part;
    Check();
  } else {
    firstClicked = part;
  }
}

void KxMinigamePairs::Check() {
  const auto pairs = [this](Ref<Node> first, Ref<Node> second) {
    // The Contains test is needed because two lookups that both fail could compare equal and pass
    // as a pair.
    return firstPairs.Contains(first) && firstPairs.IndexOf(first) == secondPairs.IndexOf(second);
  };
  if (pairs(firstClicked, secondClicked) || pairs(secondClicked, firstClicked)) {
    Remove();
  } else {
    Deselect();
  }
}

Routine KxMinigamePairs::DeselectCor() {
  co_await EndOfFrame();
  for (const Ref<Node>& part : {firstClicked, secondClicked}) {
    if (!part) continue;
    // Each step keeps its own part, since the selection is cleared right away and a new pick may
    // begin before the highlight goes out.
    StepAfter(kDeselectSeconds, [part] {
      if (part) part->Child(0)->SetActive(false);
    });
  }
  firstClicked = secondClicked = {};
}

Routine KxMinigamePairs::RemoveCor() {
  co_await EndOfFrame();
  // The copy keeps the pair at hand through the wait, whatever happens to the shared selection.
  const std::array pair{firstClicked, secondClicked};
  RemoveFromList();
  for (const Ref<Node>& part : pair) StartStep(RemovePartAnimation(part));
  co_await Seconds(destroyAnimationDuration);
  for (const Ref<Node>& part : pair) Destroy(part);
  firstClicked = secondClicked = {};
  CheckWin();
}

void KxMinigamePairs::RemoveFromList() {
  // The taps may come in either order. With pairs A-a, B-b and C-c, tapping b and then B removes B
  // from the first list and b from the second, so C and c both move to index 1 and still match.
  const bool inOrder = firstPairs.Contains(firstClicked);
  firstPairs.Remove(inOrder ? firstClicked : secondClicked);
  secondPairs.Remove(inOrder ? secondClicked : firstClicked);
}

Routine KxMinigamePairs::RemovePartAnimation(Ref<Node> part) {
  if (InputManager::instance) BlockInputFor(destroyAnimationDuration);
  co_await Seconds(destroyAnimationDuration);
  if (!part) co_return;
  const Vec3 from = part->LocalScale();
  co_await Over(destroyAnimationDuration, [&](float t) {
    // The part may be destroyed while this runs, so it is tested again at each step.
    if (part) part->SetLocalScale(Lerp(from, kShrunkScale, t));
  });
}

void KxMinigamePairs::CheckWin() {
  StartRoutine(steps::After(onFoundPairEvent.delayTime, [this] { onFoundPairEvent.eventToTrigger.Raise(); }));
  if (Won()) CompleteMinigame();
}

void KxMinigamePairs::MiniGameSkipped(const std::string& /*miniGameId*/) {
  if (!IsMiniGameActive()) return;
  for (const auto* parts : {&firstPairs, &secondPairs}) {
    // The last index is left out: of three remaining pairs, 0 and 1 shrink and one stays, as after
    // a normal win.
    for (int i = 0; i + 1 < parts->Count(); ++i) StartStep(RemovePartAnimation((*parts)[i]));
  }
  FinishCurrentMiniGame();
}

}  // namespace minigames
