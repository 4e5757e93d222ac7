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

  // The ropes, in kx_wheels_and_ropes_ropes.cpp. A wheel refers to the rope that leaves it toward its next wheel; the
  // last wheel of a path to the one that arrives at it, or while it is dragged from, to the free rope that follows the
  // finger. Each operation acts on the wheel that it is called on.

  /// Starts a rope at this wheel.
  void CreateRope();
  /// Draws this wheel's rope from one world point to another; a free one is one gap long at most.
  void DrawRope(Vec2 from, Vec2 to, bool infinity);
  /// Takes the nearest rope before this wheel (after it, when reversed), and lays it up to here.
  void SetRope(bool reverse);
  /// Lays the rope into this wheel, which has just joined the path.
  void ConnectRope();
  /// Joins the dragged rope to the path that this wheel lies on.
  void ConnectExistingRope();
  /// Takes this wheel's ropes away before it leaves another pair's path, and lays the two parts' ropes anew.
  void BreakRopeConnection();
  /// Drops the free rope that follows the finger from this wheel, which then refers to the rope that arrives at it.
  void DropFreeRope();
  /// Turns the rope that this wheel refers to end for end and holds it here, where its stretch now starts.
  void HoldRopeHere();
  /// Takes away the rope that this wheel refers to, with its holder.
  void DestroyRope();

  bool isSpecial = false;
  int specialID = 0;
  int markedID = -1;     // the pair whose path holds this regular wheel
  Vec2 gridPosition{0};  // row, column
  Ref<KxWheelsAndRopes> wheelsMgController;
  Ref<Wheel> nextWheel, previousWheel;
  Ref<SpriteRenderer> rope;
  Ref<Node> ropeParent;  // the rope's holder, at the wheel where it starts
  float width = 0;       // half the drawn width

  Vec2 Centre() const { return node().Position(); }
  Node* Holder() const { return ropeParent ? ropeParent.Get() : nullptr; }
  /// The rope that this wheel refers to now, which it or another wheel can be given back later.
  struct HeldRope {
    Ref<SpriteRenderer> rope;
    Ref<Node> holder;
  };
  HeldRope Rope() const { return {rope, ropeParent}; }
  /// Makes this wheel refer to that rope.
  void TakeRope(const HeldRope& held);

 private:
  void Awake() override;

  Sprite startSprite;
  Rotation startRot;
};

/// Pairs of special wheels, to be joined by dragging ropes through a grid of wheels. A rope cuts any other it crosses.
/// The rules are in kx_wheels_and_ropes.cpp, the grid in kx_wheels_and_ropes_layout.cpp, the ropes in
/// kx_wheels_and_ropes_ropes.cpp.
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
    float spinDegree = 5;  // each frame, for this pair's chain
  };

  KxWheelsAndRopes() { canPlay = true; }
  static void Describe(Type<KxWheelsAndRopes>& type);
  void Pressed(Vec3 position, const Hit& hit) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 /*position*/, bool /*isClick*/, const Hit& /*hit*/) override { ReleasedOn(currentWheel); }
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

  friend class KxWheelsAndRopesWheel;

  void Enter(Ref<Wheel> wheel);
  void Extend(Ref<Wheel> wheel);
  void Backtrack();
  void CutOut(Ref<Wheel> wheel);
  void Complete(Ref<Wheel> end);
  void Merge(Ref<Wheel> meeting);
  void Connect(int pair);
  void ReleasedOn(Ref<Wheel> wheel);
  Routine SpinCo(int pair);

  void GenerateGrid();
  Ref<Node> TemplateAt(Vec2 cell) const;
  void AddWheel(Node& made, Ref<Node> original, Vec2 cell);
  Color GetSpecialColor(int index) const;
  /// Starts a rope at the wheel, which becomes the one drawn, and draws it to the finger.
  void StartFreeRope(Ref<Wheel> wheel);
  void Erase(Ref<Wheel> special);
  void CutAfter(Ref<Wheel> wheel);
  void ReanchorTurned(Ref<Wheel> head);

  Vec2 gridSize{0};  // rows, columns
  Padding padding;
  Ref<Node> rope, defaultTokenToSpawn, resetButton;
  int ropeOrder = 50, ropePlacedOrder = 15;
  List<SpecialWheel> specialsToSpawn;
  KxEventSystem onFinish, onClick;

  List<Ref<Wheel>> wheels;
  Ref<Wheel> startWheel, lastSelectedWheel;  // the ends of the path being dragged
  Ref<Wheel> currentWheel;                   // whose free rope follows the finger
  Vec2 finger{0};                            // where the drag is, in the world
  float originalDistance = 0, originalRopeWidth = 0;
  int ropeint = 0;
  bool canReset = true, isFinished = false;
};

}  // namespace minigames
