/*
 * Moves tokens along upright tracks, pulls linked tokens with them, and tests every slider when
 * one is let go. A press picks the slider, Holding moves it and its dependents, and Released
 * compares the heights. Each move made by dragging goes through Raise, which clamps it and copies
 * it to the room's anchor, if there is one. Dragging works in world heights, whereas the win test
 * and the anchor use local ones.
 */
#include "minigames/slide/sliders.h"

namespace minigames {
namespace {

void SetLocalHeight(Node& token, float height) {
  const Vec3 place = token.LocalPosition();
  token.SetLocalPosition({place.x, height, place.z});
}

}  // namespace

REGISTER(SlidersAnchor::DragElements) {
  FIELDS(token);
  type.Shorthand("token");
}

REGISTER(SlidersAnchor) {
  FIELDS(elements, topPosition);
  OPERATIONS(SetPositon);
  type.Require("topPosition must not lie at height 0",
               [](const SlidersAnchor& self) { return self.topPosition && self.topPosition->LocalPosition().y != 0; });
}

// Turns a puzzle height into the anchor's own scale. With topLimit at local height 4 and
// topPosition at 1, `differenceYPos` is 4, so a token at height 2 shows at 0.5.
void SlidersAnchor::SetPositon(int mainIndex, float yPos, float differenceYPos) {
  SetLocalHeight(*elements[mainIndex].token, yPos / differenceYPos);
}

REGISTER(Sliders::Dependents) { FIELDS(dependetnToken, speed); }
REGISTER(Sliders::DragElements) { FIELDS(token, correctYPosition, dependentTokens); }

REGISTER(Sliders) {
  type.Base<Puzzle>();
  FIELDS(allowedDiff, elements, topLimit, lowerLimit);
  type.Require("allowedDiff must be above zero", [](const auto& self) { return self.allowedDiff > 0; });
  type.Require("there must be sliders, with distinct names", [](const auto& self) {
    return !self.elements.empty() && HaveDistinctNames(self.elements, &DragElements::token);
  });
  // Raise clamps between the two world heights, which must be in order for that, and divides by a
  // scale that a topLimit at local height 0 would make 0.
  type.Require("topLimit must lie above lowerLimit, and not at height 0", [](const Sliders& self) {
    return self.topLimit && self.lowerLimit && self.topLimit->LocalPosition().y != 0 &&
           self.topLimit->Position().y > self.lowerLimit->Position().y;
  });
}

void Sliders::Pressed(Vec3 position, const Hit& hit) {
  Puzzle::Pressed(position, hit);
  const int index = IndexOfHitByName(elements, hit, &DragElements::token);
  if (!canPlay || index < 0) return;
  onGrab.InvokeEvents();
  holdingBallIndex = index;
  canHolding = true;
}

void Sliders::Holding(Vec3 position) {
  if (!canPlay || !canHolding) return;
  const DragElements& held = elements[holdingBallIndex];
  const float before = held.token->Position().y;
  Raise(*held.token, WorldPoint(position).y);
  // Taken after the clamp, so dependents follow the real move. With the token at 1, the pointer at
  // 3 and the limit at 2, diff is -1, and a dependent of speed 0.5 rises by 0.5.
  const float diff = before - held.token->Position().y;
  for (const auto& [token, speed] : held.dependentTokens) Raise(*token, token->Position().y - diff * speed);
}

void Sliders::Released(Vec3 /*position*/, bool /*isClick*/, const Hit& /*hit*/) {
  if (!canPlay) return;
  canHolding = false;
  onLetGo.InvokeEvents();
  const auto isCorrect = [&](const DragElements& slider) {
    return std::abs(slider.token->LocalPosition().y - slider.correctYPosition) < allowedDiff;
  };
  if (elements.All(isCorrect)) ReportWin();
}

void Sliders::MiniGameSkipped(const std::string& /*miniGameId*/) {
  StartStep(SkipMove());
  canPlay = false;
  if (IsMiniGameActive()) FinishCurrentMiniGame();
}

void Sliders::Raise(Node& token, float height) {
  const Vec3 place = token.Position();
  token.SetPosition({place.x, std::clamp(height, lowerLimit->Position().y, topLimit->Position().y), place.z});

  const Ref<SlidersAnchor> anchor = LiveAnchor();
  // A dependent may be a slider itself and is then mirrored too; one that is not in `elements`
  // moves in the puzzle alone.
  const int index = elements.FindIndex([&](const DragElements& slider) { return slider.token->name == token.name; });
  if (!anchor || index < 0) return;
  anchor->SetPositon(index, elements[index].token->LocalPosition().y,
                     topLimit->LocalPosition().y / anchor->topPosition->LocalPosition().y);
}

Routine Sliders::SkipMove() {
  for (const DragElements& slider : elements) {
    SetLocalHeight(*slider.token, slider.correctYPosition);
    co_await EndOfFrame();
  }
}

REGISTER(KxSlideVA) { type.Base<SlidersAnchor>(); }

REGISTER(KxSlide) {
  type.Base<Sliders>();
  // The base does not register its two events, so they get their authored names here.
  type.Field<&KxSlide::onGrab>("startHolding");
  type.Field<&KxSlide::onLetGo>("stopHolding");
}

}  // namespace minigames
