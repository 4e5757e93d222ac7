/*
 * Lets the player draw a line through a grid of points and compares the rows it takes with a
 * stored answer. A press goes from Pressed to ExtendLine, which draws a segment, records the point
 * under its column and lights the next choices. Reaching column 9 adds the last segment to
 * finishPoint and has the line judged. Reset wipes the segments and begins again at the first key
 * point. The static event OnCanReset tells the reset button whether there is a line to wipe.
 */
#include "locations/early/location_36_03_key_drawing.h"

#include "platform/graphics/line_renderer.h"
#include "room/zoom/zoom_zone_controller.h"

namespace locations {

constexpr int kColumns = 9;
constexpr int kRows = 3;
constexpr int kLineOrder = 86;
constexpr float kLineWidth = 0.2f;
constexpr float kShowLineSeconds = 0.2f;
constexpr float kKeyPressSeconds = 0.1f;

REGISTER(Location_36_03_Key_Point) {
  FIELDS(column, row, pinkGlow, greenGlow, clickCollider);
  type.Require("points lie in columns 1 to 9 and rows 1 to 3", [](const auto& self) {
    return self.column >= 1 && self.column <= kColumns && self.row >= 1 && self.row <= kRows;
  });
}

REGISTER(Location_36_03_ResetMinigame) {
  FIELDS(buttonPressed, buttonGlow);
  OPERATIONS(EnableResetButton, PressButton);
}

void Location_36_03_ResetMinigame::Subscribe() {
  Hear(Location_36_03_Key::OnCanReset, &Location_36_03_ResetMinigame::EnableResetButton);
}

void Location_36_03_ResetMinigame::EnableResetButton(bool canReset) {
  Log("<color=red> {} reset button</color>", canReset ? "Enable" : "Disable");
  buttonGlow->SetActive(canReset);
}

void Location_36_03_ResetMinigame::PressButton() {
  buttonGlow->SetActive(false);
  StartStep(Flash(buttonPressed, kKeyPressSeconds));
}

REGISTER(Location_36_03_Key) {
  type.Base<Puzzle>();
  FIELDS(keyPoints, correctOrder, finishPoint, linesParent, onClick, onRestartClick);
  OPERATIONS(CanPlay, Reset, ClearAllPoints, DisableLineRenderer);
  type.Require("correctOrder needs a row for each of nine columns",
               [](const auto& self) { return self.correctOrder.Count() >= kColumns; });
  // SetAsTarget takes the first point it finds at a place, so a second one there would never be
  // offered. BeginLine needs a first point to start from.
  type.Require("it needs points, each in a place of its own", [](const auto& self) {
    std::set<std::pair<int, int>> places;
    return !self.keyPoints.empty() && self.keyPoints.All([&](const Ref<Point>& point) {
      return places.emplace(point->column, point->row).second;
    });
  });
  type.Require("it needs a LineRenderer beside it",
               [](const Location_36_03_Key& self) { return bool(self.Get<LineRenderer>()); });
}

// The segments lie in the world, so they cannot grow and shrink with the view.
void Location_36_03_Key::OnEnable() {
  Puzzle::OnEnable();
  StartRoutine(ShowLineLate());
  if (const auto zones = ZoomZoneController::instance)
    zones->zoomZoneClosing.Add(this, &Location_36_03_Key::DisableLineRenderer);
}

void Location_36_03_Key::OnDisable() {
  Puzzle::OnDisable();
  if (const auto zones = ZoomZoneController::instance)
    zones->zoomZoneClosing.Remove(this, &Location_36_03_Key::DisableLineRenderer);
}

Routine Location_36_03_Key::ShowLineLate() {
  co_await Seconds(kShowLineSeconds);
  linesParent->SetActive(true);
}

void Location_36_03_Key::Pressed(Vec3 position, const Hit& hit) {
  if (!canPlay) return;
  Puzzle::Pressed(position, hit);
  if (!hit) return;

  if (const auto button = PieceAt<Location_36_03_ResetMinigame>(hit)) {
    onRestartClick.InvokeEvents();
    button->PressButton();
    Reset();
  }
  // The search goes up through the parents, so the press may land on a node below the point.
  if (const auto point = hit.node->GetInParents<Point>()) {
    onClick.InvokeEvents();
    ExtendLine(point);
  }
}

void Location_36_03_Key::MiniGameSkipped(const std::string& /*miniGameId*/) {
  if (!IsMiniGameActive()) return;
  // Takes away the glows and click colliders but leaves the segments drawn so far; the line is not
  // judged.
  ClearAllPoints();
  FinishCurrentMiniGame();
}

void Location_36_03_Key::BeginLine() {
  previousPoint = pointOrder[0] = keyPoints.front();
  SetActivePoint(*previousPoint);
}

void Location_36_03_Key::ExtendLine(Ref<Point> point) {
  ClearAllPoints();
  // This must come before previousPoint changes, because the segment's node is placed at
  // previousPoint, where the segment starts.
  DrawLineBetweenPoints(previousPoint->node().Position(), point->node().Position());
  // A step down within a column overwrites its entry, which so ends up with the row in which the
  // line leaves. If the line goes from column 1 row 1 to column 1 row 2 and on to column 2 row 3,
  // entry 0 holds row 2 and entry 1 holds row 3.
  pointOrder[point->column - 1] = point;
  OnCanReset->Raise(true);
  previousPoint = point;
  if (point->column != kColumns) return SetActivePoint(*point);

  DrawLineBetweenPoints(point->node().Position(), finishPoint->Position());
  FinishLine();
}

// For column 2 row 1, green goes to column 2 row 2 and to rows 1 to 3 of column 3. From row 3 the
// step down asks for row 4, which SetAsTarget does not find and ignores.
void Location_36_03_Key::SetActivePoint(const Point& activePoint) {
  Log("Setting Active Point column {} row {}", activePoint.column, activePoint.row);
  activePoint.pinkGlow->SetActive(true);
  SetAsTarget(activePoint.column, activePoint.row + 1);
  for (int row = 1; row <= kRows; ++row) SetAsTarget(activePoint.column + 1, row);
}

void Location_36_03_Key::SetAsTarget(int column, int row) {
  const auto* found =
      keyPoints.Find([&](const Ref<Point>& point) { return point->column == column && point->row == row; });
  if (!found) return;
  (*found)->greenGlow->SetActive(true);
  (*found)->clickCollider->SetActive(true);
}

void Location_36_03_Key::ClearAllPoints() {
  for (const Ref<Point>& point : keyPoints) {
    for (const Ref<Node>& part : {point->greenGlow, point->pinkGlow, point->clickCollider}) part->SetActive(false);
  }
}

void Location_36_03_Key::DrawLineBetweenPoints(Vec3 point1, Vec3 point2) {
  Log("Draw Line");
  const Ref<Node> segment = CreateNode("Line Segment", linesParent);
  segment->SetPosition(previousPoint->node().Position());
  segment->layer = node().layer;
  lineRenderers.push_back(segment);

  const LineRenderer& model = *Get<LineRenderer>();
  LineRenderer& line = *segment->Add<LineRenderer>();
  line.startWidth = line.endWidth = kLineWidth;
  line.startColor = line.endColor = Color::Black();
  line.material = model.material;
  line.sortingLayer = model.sortingLayer;
  line.sortingOrder = kLineOrder;
  line.positions = {point1, point2};
}

// With the first key point in column 1, all nine entries are set by now, since the line goes on
// only within its column or to the next. Entries of an earlier line are overwritten on the way, so
// Reset leaves them alone.
void Location_36_03_Key::FinishLine() {
  for (int i = 0; i < kColumns; ++i) {
    Log("<color=cyan> pointOrder[i].row </color>{}", pointOrder[i]->row);
    Log("<color=cyan> correctOrder[i] </color>{}", correctOrder[i]);
    if (pointOrder[i]->row == correctOrder[i]) continue;
    Log("Order is not correct");
    return Reset();
  }
  Log("Order is correct");
  ReportWin();
}

// Also answers a wrong line, which is wiped in the same call that completes it.
void Location_36_03_Key::Reset() {
  ClearAllPoints();
  for (const Ref<Node>& segment : std::exchange(lineRenderers, {})) Destroy(segment);
  BeginLine();
  OnCanReset->Raise(false);
}

}  // namespace locations
