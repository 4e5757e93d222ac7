/*
 * Turns a ring of labels through a longer ring of entries, the years plus one blank. Start records
 * the look of each slot; Update then blends the labels towards their neighbouring slots while an
 * arrow is held or finishing. When a step's time is up, FinishStep rotates the labels, moves
 * `currentIndex` and rewrites the texts. Confirming turns the index into an age and raises it.
 */
#include "services/consent/neutral_age_screen_controller.h"

#include "platform/text/text.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_rect.h"

namespace services {
namespace {

constexpr float kShortestLerpTime = 0.6f;
constexpr float kSpeedUpPerFrame = 0.015f;

// The remainder of a negative number is negative in C++, hence the added count: for -1 and 5 it
// gives -1 + 5 = 4.
int Wrapped(int index, int count) { return (index % count + count) % count; }

}  // namespace

REGISTER(NeutralAgeScreenController) {
  FIELDS(TransformsArray, confirmBtn, alphaFactor, scaleFactor, initialLerpTime, startYear, initilAge);
  OPERATIONS(ActivateScreen, DeactivateScreen, DownArrowPressed, DownArrowReleased, UpArrowPressed, UpArrowReleased,
             ConfirmBtnClicked);
  type.Require("the wheel needs labels with a Text, and a button", [](const NeutralAgeScreenController& screen) {
    const auto hasText = [](const Ref<UiRect>& label) { return label && label->Get<Text>(); };
    return screen.confirmBtn && !screen.TransformsArray.empty() && screen.TransformsArray.All(hasText);
  });
}

void NeutralAgeScreenController::Start() {
  // With years 1900 to 2020 and `initilAge` 13 there are 122 entries, and the blank is entry 107,
  // between 2006 and 2007.
  currentIndex = BlankIndex();
  lerpTime = initialLerpTime;
  for (int slot = 0; slot < TransformsArray.Count(); ++slot) {
    UiRect& label = *TransformsArray[slot];
    const auto distance = static_cast<float>(std::abs(MiddleSlot() - slot));
    slots.push_back({label.AnchoredPosition(), std::pow(scaleFactor, distance), std::pow(alphaFactor, distance)});
    Blend(label, slots.back(), 1);
  }
  Relabel();
  confirmBtn->onClick.Add(this, &NeutralAgeScreenController::ConfirmBtnClicked);
  if (slots.Count() % 2 == 0) LogError("Scroller has to have odd number of elements!!!");
}

void NeutralAgeScreenController::Press(Arrow& arrow) {
  // A press drops the unfinished step of either arrow. The labels stay where they are, and the new
  // step blends on from there at the starting speed.
  down.finishing = up.finishing = false;
  currentLerpTime = 0;
  lerpTime = initialLerpTime;
  HideWrappingLabel(arrow);
  arrow.held = true;
}

void NeutralAgeScreenController::Release(Arrow& arrow) {
  arrow.finishing = true;
  arrow.held = false;
}

void NeutralAgeScreenController::Update() {
  for (Arrow* arrow : {&down, &up}) {
    if (arrow->held || arrow->finishing) return Turn(*arrow);
  }
}

void NeutralAgeScreenController::Turn(Arrow& arrow) {
  // Covers 1.5% of the remaining gap each frame: from 2 seconds to 1.979, then ever closer to 0.6.
  // Press sets it back.
  lerpTime += (kShortestLerpTime - lerpTime) * kSpeedUpPerFrame;
  if (currentLerpTime >= lerpTime) {
    arrow.finishing = false;
    return FinishStep(arrow);
  }
  for (int slot = 0; slot < slots.Count(); ++slot) {
    const int next = (slot + 1) % slots.Count();
    const auto [from, to] = arrow.step < 0 ? std::pair(next, slot) : std::pair(slot, next);
    currentLerpTime += kDeltaTime;  // once for each label, so a step takes a fraction of `lerpTime`
    Blend(*TransformsArray[from], slots[to], Clamp(currentLerpTime / lerpTime, 0.f, 1.f));
  }
}

void NeutralAgeScreenController::FinishStep(const Arrow& arrow) {
  // Rotates to the left, so with five labels a step of -1 rotates by 1 and sends the first label
  // to the end, while a step of 1 rotates by 4 and brings the last to the front.
  std::ranges::rotate(TransformsArray, TransformsArray.begin() + Wrapped(-arrow.step, slots.Count()));
  for (int slot = 0; slot < slots.Count(); ++slot) {
    Blend(*TransformsArray[slot], slots[slot], 1);
    TransformsArray[slot]->node().SetActive(true);
  }
  HideWrappingLabel(arrow);
  currentLerpTime = 0;
  currentIndex = Wrapped(currentIndex + arrow.step, YearRange());
  Relabel();
}

// It would be seen flying across the others to the far end.
void NeutralAgeScreenController::HideWrappingLabel(const Arrow& arrow) {
  (arrow.step < 0 ? TransformsArray.front() : TransformsArray.back())->node().SetActive(false);
}

void NeutralAgeScreenController::Blend(UiRect& label, const Look& target, float t) {
  // Blends from the label's present look, not from its old slot, so the motion eases out over the
  // frames. A `t` of 1 puts it exactly in place.
  label.SetAnchoredPosition(glm::mix(label.AnchoredPosition(), target.position, t));
  const float scale = Lerp(label.node().LocalScale().x, target.scale, t);
  label.node().SetLocalScale({scale, scale, 1});
  Color& color = label.Get<Text>()->color;
  color.a = Lerp(color.a, target.alpha, t);
}

void NeutralAgeScreenController::Relabel() {
  for (int slot = 0; slot < slots.Count(); ++slot) {
    // With five labels slot 0 shows the entry two above the selected one, slot 4 two below. After
    // a step the rotation has already moved the texts along, so just the wrapped label gets a new
    // one.
    TransformsArray[slot]->Get<Text>()->text = LabelOf(Wrapped(currentIndex + MiddleSlot() - slot, YearRange()));
  }
  confirmBtn->interactable = currentIndex != BlankIndex();
}

std::string NeutralAgeScreenController::LabelOf(int entry) const {
  if (entry == BlankIndex()) return "----";
  return std::to_string(startYear + entry - (entry > BlankIndex() ? 1 : 0));
}

// For 1900 to 2020, entry 106 reads 2006 and gives 14, while entry 108 reads 2007 and gives 12.
void NeutralAgeScreenController::ConfirmBtnClicked() {
  // The years after the blank count one less: the birthday of who turns 13 this year may be still to come.
  const int age = endYear - startYear - currentIndex;
  LogError("User age is {}", age);
  acceptBtnAction.Raise(age);
}

}  // namespace services
