#pragma once

#include "game.h"
#include "platform/core/date_time.h"

namespace platform {
class Button;
class UiRect;
}  // namespace platform

namespace services {

/// Asks for the year of birth without suggesting one: an endless wheel of years that starts on a blank. Two arrows
/// turn it, faster the longer they are held.
class NeutralAgeScreenController final : public Component {
 public:
  static void Describe(Type<NeutralAgeScreenController>& type);

  void ActivateScreen() { node().SetActive(true); }
  void DeactivateScreen() { node().SetActive(false); }
  /// Towards earlier years. A release lets the running step finish.
  void DownArrowPressed() { Press(down); }
  void DownArrowReleased() { Release(down); }
  /// Towards later years.
  void UpArrowPressed() { Press(up); }
  void UpArrowReleased() { Release(up); }
  void ConfirmBtnClicked();

  /// Gives the age.
  Event<int> acceptBtnAction;

 private:
  /// How a label looks in one slot.
  struct Look {
    Vec2 position;
    float scale, alpha;
  };
  struct Arrow {
    int step;  // of the selection, and of every label's slot
    bool held = false, finishing = false;
  };

  void Start() override;
  void Update() override;
  void Press(Arrow& arrow);
  static void Release(Arrow& arrow);
  void Turn(Arrow& arrow);
  void FinishStep(const Arrow& arrow);
  void HideWrappingLabel(const Arrow& arrow);
  void Relabel();
  std::string LabelOf(int entry) const;
  static void Blend(UiRect& label, const Look& target, float t);

  /// Every year, and the blank.
  int YearRange() const { return endYear - startYear + 2; }
  int BlankIndex() const { return YearRange() - initilAge - 2; }
  int MiddleSlot() const { return TransformsArray.Count() / 2; }

  List<Ref<UiRect>> TransformsArray;  // the labels, by the slot they are in now; the latest year first
  Ref<Button> confirmBtn;
  float alphaFactor = 1, scaleFactor = 1;  // for each slot of distance from the middle
  float initialLerpTime = 2;
  int startYear = 1900;
  int endYear = DateTime::Now().Year();
  int initilAge = 13;  // where the blank stands

  List<Look> slots;
  int currentIndex = 0;
  float lerpTime = 0, currentLerpTime = 0;
  Arrow down{-1}, up{1};
};

}  // namespace services
