#pragma once

#include "minigames/core/puzzle.h"

namespace minigames {

/// A picture whose parts are shuffled. Two clicks or a drag exchange two of them, until it is whole again.
class PuzzleSwitchPlacesController final : public Puzzle {
 public:
  static void Describe(Type<PuzzleSwitchPlacesController>& type);
  void Pressed(Vec3 position, const Hit& hit) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, const Hit& hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

 private:
  void Start() override;
  List<Vec3> Places() const;
  List<Vec3> ShufflePositions() const;
  bool IsDraging(Vec3 position) const;
  void PartClicked();
  void CheckClosestPosition();
  /// Sends the pressed part to the place of `other`, and that to where the press began. With no other it returns.
  Routine Exchange(Ref<Node> part, Ref<Node> other);
  void CheckFinish();

  List<Ref<Node>> allParts;  // authored in their solved places
  bool switchPlacesOnClick = false, switchPlacesOnDrag = false;
  float distanceFromOtherPosition = 0;
  float deltaPosition = 5;  // pixels that make a press a drag

  bool enableInteraction = false, finished = false;
  List<Vec3> finalLocalPositions;
  Ref<Node> pressed, selected_1;
  Vec3 pressedLocalPosition{0}, inputPressedPosition{0};
  float deltaTime = 0;  // since the press
  RoutineHandle pendingCheck;
};

}  // namespace minigames
