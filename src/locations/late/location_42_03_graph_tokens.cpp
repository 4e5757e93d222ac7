/*
 * Sends tokens along a graph of stations and turns bridges as they pass. Start builds the graph
 * from nodeData in the same order, so one index serves both lists. A first tap selects a token, a
 * second starts Travel, and OnMovementCompleted judges the result and frees the input. On the way,
 * triggers call OnTokenCollisionEnter, which flips the lock of a bridge. That lock, isLocked,
 * stands both for an occupied station and for a closed bridge, and the search for marked stations
 * passes neither.
 */
#include "locations/late/location_42_03_graph_tokens.h"

#include "platform/animation/tween.h"

namespace locations {

REGISTER(Location_42_03_Token) {
  FIELDS(minigameController, selectionObject);
  type.Require("a token needs its puzzle, a selection mark and a collider", [](const Location_42_03_Token& self) {
    return self.minigameController && self.selectionObject && self.Get<Collider>();
  });
}

REGISTER(Location_42_03_Tokens::BridgeRotation) { FIELDS(startNode, endNode, degree); }

REGISTER(Location_42_03_Tokens::NodeData) {
  FIELDS(node, finalToken, neighbors, isLocked, bridgeTrigger, rotatorDegree, rotation);
}

REGISTER(Location_42_03_Tokens) {
  type.Base<Puzzle>();
  FIELDS(nodeData, pathHighlightPref, bridgeAnglePerSecond, distancePerSecond, onClick, onStartMove, onEndMove,
         onRotate, onFinish, onSkipped);
  type.Require("both speeds must be above zero",
               [](const auto& self) { return self.bridgeAnglePerSecond > 0 && self.distancePerSecond > 0; });
}

void Location_42_03_Token::OnTriggerEnter(Collider& other) { minigameController->OnTokenCollisionEnter(other.node()); }

void Location_42_03_Tokens::Start() {
  for (const NodeData& data : nodeData) {
    // The deque keeps its elements in place as it grows, so the pointers stored in nodes and in
    // neighbor lists stay valid.
    KxNode& station = graph.emplace_back(data.node);
    // Any child counts as an occupant, so a station that holds a token starts out locked.
    station.isLocked = data.node->ChildCount() > 0 || data.isLocked;
    station.IsInhabitable = data.bridgeTrigger.empty();
    nodes.push_back(&station);
  }
  // A second pass, because a neighbor may come later in the list than the station that names it.
  // Places that are not stations are dropped.
  for (int i = 0; i < nodes.Count(); ++i) {
    for (const Ref<Node>& place : nodeData[i].neighbors) {
      if (KxNode* neighbor = StationAt(place)) nodes[i]->neighbors.push_back(neighbor);
    }
  }
}

KxNode* Location_42_03_Tokens::StationAt(Ref<Node> place) const {
  KxNode* const* found = nodes.Find([&](const KxNode* station) { return station->NodeObject == place; });
  return found ? *found : nullptr;
}

void Location_42_03_Tokens::Pressed(Vec3 position, const Hit& hit) {
  Puzzle::Pressed(position, hit);
  if (!canPlay || !canClick || !hit) return;

  KxNode* tapped = StationAt(hit.node);
  if (!startingNode) return Select(tapped);
  token->selectionObject->SetActive(false);
  DeselectPath();
  // A second tap that fails this test, such as one on the same station or on a bridge, only clears
  // the selection.
  const bool free = tapped && tapped != startingNode && !tapped->isLocked && tapped->IsInhabitable;
  // A path that is not empty may still end short of the target. Travel checks that itself, and
  // then completes the move without a step.
  if (free && !FindPath(startingNode, tapped).empty()) {
    StartStep(Travel(tapped));
  } else {
    DeselectToken();
  }
}

void Location_42_03_Tokens::MiniGameSkipped(const std::string& /*miniGameId*/) {
  // The tokens below are only moved, not given new parents, so the graph no longer matches the
  // picture and play must stop.
  canPlay = false;
  for (const NodeData& data : nodeData) {
    if (data.finalToken) data.finalToken->SetPosition(data.node->Position());
  }
  onSkipped.InvokeEvents();
  ReportWin();
}

void Location_42_03_Tokens::Select(KxNode* station) {
  token = station ? station->NodeObject->GetInChildren<Location_42_03_Token>() : nullptr;
  if (!token) return;
  startingNode = station;
  token->selectionObject->SetActive(true);
  onClick.InvokeEvents();
  SelectPath();
}

void Location_42_03_Tokens::SelectPath() {
  // A breadth-first search in which the list is both queue and visited set; it grows while the
  // index walks it. Bridges are passed through but get no marker: from A over an open bridge to a
  // free B, only B is marked.
  List<KxNode*> reached{startingNode};
  for (int i = 0; i < reached.Count(); ++i) {
    for (KxNode* next : reached[i]->neighbors) {
      if (next->isLocked || reached.Contains(next)) continue;
      reached.push_back(next);
      if (!next->IsInhabitable) continue;
      const Ref<Node> marker = pathHighlight.emplace_back(Clone(*pathHighlightPref, node()));
      marker->SetPosition(next->Position());
      marker->SetActive(true);
    }
  }
}

void Location_42_03_Tokens::DeselectPath() {
  // The list is emptied before the markers are destroyed, so no dead marker stays in it.
  for (const Ref<Node>& marker : std::exchange(pathHighlight, {})) Destroy(marker);
}

void Location_42_03_Tokens::DeselectToken() {
  if (token) token->selectionObject->SetActive(false);
  DeselectPath();
  token = nullptr;
  startingNode = nullptr;
  canClick = true;
  UnblockInput();
}

// Bridges at the end are cut off, so a route never stops on one. A route of nothing but bridges
// becomes empty.
List<KxNode*> Location_42_03_Tokens::FindPath(KxNode* from, KxNode* to) const {
  List<KxNode*> path = KxPathFinder::FindPath(nodes, from, to, /*fullPath=*/false).value();
  while (!path.empty() && !path.back()->IsInhabitable) path.pop_back();
  return path;
}

// The route is found anew at every station, so a bridge that turns on the way counts at once.
Routine Location_42_03_Tokens::Travel(KxNode* target) {
  BlockInput();
  // Besides stopping taps, this lets OnTokenCollisionEnter act, since it ignores triggers while
  // canClick is true.
  canClick = false;
  tokenCurrentNode = tokenNextNode = std::exchange(startingNode, nullptr);
  token->Get<Collider>()->SetEnabled(true);
  onStartMove.InvokeEvents();

  for (List<KxNode*> path; !(path = FindPath(tokenNextNode, target)).empty() && path.back() == target;) {
    // The first entry is taken as the next stop, so the path must leave out the station it starts
    // from.
    tokenCurrentNode = std::exchange(tokenNextNode, path.front());
    Node& piece = token->node();
    // The new parent is set before the glide, as occupancy and the win are read from parents and
    // children, not from positions.
    piece.SetParent(tokenNextNode->NodeObject);
    tokenCurrentNode->isLocked = false;
    tokenNextNode->isLocked = true;
    const Vec3 stop = tokenNextNode->Position();
    // Time follows from distance, for a steady speed: 6 units at 3 per second take 2 seconds.
    co_await TweenMove(piece, stop, Distance(piece.Position(), stop) / distancePerSecond).SetEase(Ease::Linear);
  }
  OnMovementCompleted();
}

void Location_42_03_Tokens::OnMovementCompleted() {
  token->Get<Collider>()->SetEnabled(false);
  onEndMove.InvokeEvents();

  const Ref<Node> piece = token->node();
  // Only a move that ends on the token's own goal can win, so other moves skip the full check.
  const bool atOwnGoal =
      nodeData.Any([&](const NodeData& data) { return data.node == piece->Parent() && data.finalToken == piece; });
  const bool won = atOwnGoal && nodeData.All([](const NodeData& data) {
    // Bridges and stations without a finalToken are no goals and do not hold up the win.
    const bool isGoal = data.finalToken && data.bridgeTrigger.empty();
    return !isGoal || (data.node->ChildCount() > 0 && data.node->Child(0) == data.finalToken);
  });
  // Must come before DeselectToken, which opens the input again.
  if (won) canPlay = false;
  DeselectToken();
  if (!won) return;
  onFinish.InvokeEvents();
  ReportWin();
}

void Location_42_03_Tokens::OnTokenCollisionEnter(Ref<Node> touched) {
  const int index = nodeData.FindIndex([&](const NodeData& data) { return data.bridgeTrigger.Contains(touched); });
  if (index < 0 || canClick) return;
  const NodeData& bridge = nodeData[index];
  const Ref<Node> from = tokenCurrentNode->NodeObject, to = tokenNextNode->NodeObject;
  // A pass counts in either direction, but only between the two stations that the entry names.
  const BridgeRotation* pass = bridge.rotation.Find([&](const BridgeRotation& way) {
    return (way.startNode == from && way.endNode == to) || (way.startNode == to && way.endNode == from);
  });
  if (!pass) return;

  onRotate.InvokeEvents();
  // The lock flips at once, not when the turn has ended, so the search at the next station already
  // sees it.
  nodes[index]->isLocked = !nodes[index]->isLocked;
  const auto turn = [&](Ref<Node> part, float degrees) {
    // With a degree of 90 and 45 per second, the bridge turns by 90 from startNode and by -90 from
    // endNode, in 2 seconds either way.
    StartStep(TweenTurn(part, pass->startNode == from ? degrees : -degrees, std::abs(degrees) / bridgeAnglePerSecond));
  };
  turn(bridge.node, pass->degree);
  turn(touched, bridge.rotatorDegree);
}

}  // namespace locations
