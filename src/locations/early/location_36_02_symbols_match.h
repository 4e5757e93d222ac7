#pragma once

#include "locations/early/pieces.h"
#include "platform/animation/animator.h"

namespace locations {

class Location_36_02_Symbols_Match;

/// A plate that slides over the places 0 to 4 of its track, and takes the plates that depend on it along.
class Location_36_02_Symbols_Plate final : public Piece {
 public:
  struct DependantPlates {
    static void Describe(Type<DependantPlates>& type);
    int plateId = 0;
    bool moveOpposite = false;
  };

  static void Describe(Type<Location_36_02_Symbols_Plate>& type);
  void MoveLeft(bool isDependantMove) { Move(-1, isDependantMove); }
  void MoveRight(bool isDependantMove) { Move(1, isDependantMove); }
  /// Brings the glow and `isCorrectPosition` up to date.
  bool CheckPosition();
  /// For show: it keeps its number.
  void SlideToTarget();

  /// Gives the plate's id and its new place.
  static inline Static<Event<int, int>> OnPlateSlide;
  int id = 0;
  bool isCorrectPosition = false;

 private:
  void Move(int stride, bool isDependantMove);
  Routine SlideTo(int place);

  Ref<Location_36_02_Symbols_Match> parent;
  int currentPosition = 0, targetPosition = 0;
  Ref<Node> correctPositionGlow;
  List<float> positionValues;  // the local x of each place
  float transitionDuration = 0;
  List<DependantPlates> dependantPlates;
  bool isMoving = false;
};

/// Coupled plates to be slid onto their targets. A plate moves towards the side of the centre on which it is tapped.
class Location_36_02_Symbols_Match final : public Puzzle {
 public:
  static void Describe(Type<Location_36_02_Symbols_Match>& type);
  void Pressed(Vec3 position, const Hit& hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;
  void CheckForWin();
  Ref<Location_36_02_Symbols_Plate> GetPlateById(int id) const;
  /// Ends the intro and opens the puzzle.
  void DisableAnimator();
  void GlowAnimator(bool activate) { glowAnimator->SetEnabled(activate); }

 private:
  void Start() override;

  Ref<Animator> mgAnimator, glowAnimator;
  Ref<Node> centerPosition;
  List<Ref<Location_36_02_Symbols_Plate>> plates;
  KxEventSystem onClick;
};

/// Hears the end of the intro animation.
class Location_36_02_Animation_Listener final : public Component {
 public:
  static void Describe(Type<Location_36_02_Animation_Listener>& type);
  void AnimationDone() { mgController->DisableAnimator(); }

 private:
  Ref<Location_36_02_Symbols_Match> mgController;
};

/// A plate's likeness in the room.
class Location_36_02_Plate_VA_Listener final : public Listening<Component> {
 public:
  static void Describe(Type<Location_36_02_Plate_VA_Listener>& type);
  void MovePlateVA(int plateId, int position);

 private:
  void Subscribe() override;

  int id = 0;
  List<float> positionValues;
};

}  // namespace locations
