#pragma once

#include "locations/early/pieces.h"

namespace locations {

class Location_36_03_Key_Point final : public Component {
 public:
  static void Describe(Type<Location_36_03_Key_Point>& type);
  int column = 0;
  int row = 0;                         // 1 to 3, from the top
  Ref<Node> pinkGlow;                  // the line ends here
  Ref<Node> greenGlow, clickCollider;  // it may go on here
};

/// The button that wipes the line. It glows while there is one.
class Location_36_03_ResetMinigame final : public Listening<Piece> {
 public:
  static void Describe(Type<Location_36_03_ResetMinigame>& type);
  void EnableResetButton(bool canReset);
  void PressButton();

 private:
  void Subscribe() override;

  Ref<Node> buttonPressed, buttonGlow;
};

/// The edge of a key, drawn from point to point over nine columns: one row down, or on to any row of the next column.
/// Segments take their material and sorting layer from a `LineRenderer` on this node.
class Location_36_03_Key final : public Puzzle {
 public:
  static void Describe(Type<Location_36_03_Key>& type);
  void Pressed(Vec3 position, const Hit& hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;
  void CanPlay() { canPlay = true; }
  void Reset();
  void ClearAllPoints();
  void DisableLineRenderer() { linesParent->SetActive(false); }

  static inline Static<Event<bool>> OnCanReset;

 private:
  using Point = Location_36_03_Key_Point;

  void Start() override { BeginLine(); }
  void OnEnable() override;
  void OnDisable() override;
  Routine ShowLineLate();
  void BeginLine();
  void ExtendLine(Ref<Point> point);
  void SetActivePoint(const Point& activePoint);
  void SetAsTarget(int column, int row);
  void DrawLineBetweenPoints(Vec3 point1, Vec3 point2);
  void FinishLine();

  List<Ref<Point>> keyPoints;  // the line starts at the first
  List<int> correctOrder;      // the row in which it must leave each column
  Ref<Node> finishPoint, linesParent;
  KxEventSystem onClick, onRestartClick;
  std::array<Ref<Point>, 9> pointOrder;
  List<Ref<Node>> lineRenderers;
  Ref<Point> previousPoint;
};

}  // namespace locations
