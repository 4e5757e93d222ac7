/*
 * Counts the differences found by tapping matching areas on two pictures. Both area lists share
 * one index, which also selects the mark to play and the flag that stops a second count. Reaching
 * diffNum wins, and a skip ends through the same Win.
 */
#include "minigames/board/kx_differences.h"

namespace minigames {

REGISTER(KX_Differences::Differences) { FIELDS(differencesPointers, differencesPointersLeft, indicators); }

REGISTER(KX_Differences) {
  type.Base<Puzzle>();
  FIELDS(diffNum, differences, differencesMarks, onFinish, onSkip);
  type.Require(
      "each of the diffNum differences needs two areas, a mark and an indicator", [](const KX_Differences& self) {
        const Differences& all = self.differences;
        return all.differencesPointers.Count() == self.diffNum && all.differencesPointersLeft.Count() == self.diffNum &&
               all.indicators.Count() >= self.diffNum && self.differencesMarks.Count() >= self.diffNum;
      });
  type.AfterLoad([](KX_Differences& self) { self.differences.selected.resize(self.diffNum); });
}

void KX_Differences::Pressed(Vec3 position, const Hit& hit) {
  Puzzle::Pressed(position, hit);
  // A miss is negative, so the larger result is the picture that was hit: -1 and 2 give difference
  // 2.
  const int index =
      std::max(IndexOfHit(differences.differencesPointers, hit), IndexOfHit(differences.differencesPointersLeft, hit));
  if (!canPlay || index < 0 || differences.selected[index]) return;
  differencesMarks[index].InvokeEvents();
  differences.selected[index] = true;
  // Lights go on in the order of finding, so finding difference 4 first lights indicator 0.
  differences.indicators[diffCnt++]->SetActive(true);
  if (diffCnt == diffNum) Win();
}

void KX_Differences::MiniGameSkipped(const std::string& /*miniGameId*/) {
  onSkip.InvokeEvents();
  Win();
}

void KX_Differences::Win() {
  onFinish.InvokeEvents();
  ReportWin();
}

}  // namespace minigames
