#pragma once

#include "minigames/core/puzzle.h"
#include "platform/animation/animator.h"
#include "platform/graphics/sprite_renderer.h"

namespace minigames {

class KxWheelsAndRopes;

/// A cell of the wheel board. A path is a chain of them whose head is a special wheel.
class KxWheelsAndRopesWheel final : public MiniGameInputController {
 public:
  using Wheel = KxWheelsAndRopesWheel;
  static void Describe(Type<KxWheelsAndRopesWheel>& type);
  /// This wheel and those that follow by `link`.
  List<Ref<Wheel>> Chain(Ref<Wheel> Wheel::* link);
  /// Takes it off its path, and leaves it turned as it is.
  void Free();
  void ResetToDefault();
  void FinishMinigame(bool includeEvents);

  bool isSpecial = false;
  int specialID = 0;
  int markedID = -1;     // the pair whose path holds this regular wheel
  Vec2 gridPosition{0};  // row, column
  Ref<KxWheelsAndRopes> wheelsMgController;
  Ref<Wheel> nextWheel, previousWheel;
  Ref<SpriteRenderer> rope;  // of the straight stretch that starts here

 private:
  void Awake() override;

  Sprite startSprite;
  Rotation startRot;
};

/// Pairs of special wheels, to be joined by dragging ropes through a grid of wheels. A rope cuts any other it crosses.
/// The rules are in kx_wheels_and_ropes.cpp, the grid and the ropes in kx_wheels_and_ropes_layout.cpp.
class KxWheelsAndRopes final : public Puzzle {
 public:
  using Wheel = KxWheelsAndRopesWheel;
  struct Padding {
    static void Describe(Type<Padding>& type);
    float left = 0, right = 0, top = 0, bottom = 0;
  };
  /// One pair. Its place in the list is its index.
  struct SpecialWheel {
    static void Describe(Type<SpecialWheel>& type);
    Ref<Node> tokenToSpawn;
    Sprite tokenSprite;  // of a regular wheel on its path
    List<Vec2> spawnCells;
    Color ropeColor;
    KxEventSystem onConnect, onDeconnect;
    bool isConnected = false;
    List<Ref<Wheel>> spin;
    List<Ref<Animator>> ropeAnim;
  };

  KxWheelsAndRopes() { canPlay = true; }
  static void Describe(Type<KxWheelsAndRopes>& type);
  void Pressed(Vec3 position, const Hit& hit) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 /*position*/, bool /*isClick*/, const Hit& /*hit*/) override { EndDrag(); }
  void MiniGameSkipped(const std::string& miniGameId) override;
  void StopSpin(int specialID);
  void ResetMG();
  void FinishMinigame(bool includeEvents);
  /// Setting it reports the win.
  void IsFinished(bool finished);

  Ref<Node> gridParent, ropeContainer;

 private:
  void Awake() override;
  void OnEnable() override;

  void Enter(Ref<Wheel> wheel);
  void Extend(Ref<Wheel> wheel);
  void Backtrack();
  void CutOut(Ref<Wheel> wheel);
  void Complete(Ref<Wheel> end);
  void Merge(Ref<Wheel> meeting);
  void Connect();
  void EndDrag();
  Routine SpinCo(int pair);

  void GenerateGrid();
  Ref<Node> TemplateAt(Vec2 cell) const;
  void AddWheel(Node& made, Ref<Node> original, Vec2 cell);
  void LayRopes();
  void DrawFreeRope(Vec3 finger);
  Ref<SpriteRenderer> CreateRope(const Wheel& anchor);
  void DrawRope(SpriteRenderer& drawn, const Wheel& from, Vec3 worldTarget, bool laid);

  Vec2 gridSize{0};  // rows, columns
  Padding padding;
  Ref<Node> rope, defaultTokenToSpawn, resetButton;
  int ropeOrder = 50, ropePlacedOrder = 15;
  List<SpecialWheel> specialsToSpawn;
  float spinDegree = 5;  // each frame
  KxEventSystem onFinish, onClick;

  List<Ref<Wheel>> wheels;
  Ref<Wheel> startWheel, lastSelectedWheel;  // the ends of the path being dragged
  Ref<SpriteRenderer> freeRope;              // from its last wheel to the finger
  float originalDistance = 0, originalRopeWidth = 0;
  int ropeint = 0;
  bool canReset = true, isFinished = false;
};

}  // namespace minigames
