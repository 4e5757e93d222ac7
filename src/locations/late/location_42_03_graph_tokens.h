#pragma once

#include "minigames/core/puzzle.h"
#include "toolkit/paths/kx_path_finder.h"

namespace locations {

class Location_42_03_Tokens;

/// A token. Its collider is on only while it travels, to feel the triggers of bridges.
class Location_42_03_Token final : public Component, public ContactListener {
 public:
  static void Describe(Type<Location_42_03_Token>& type);
  void OnTriggerEnter(Collider& other) override;

  Ref<Location_42_03_Tokens> minigameController;
  Ref<Node> selectionObject;
};

/// Tokens on stations that paths link. A tap picks a token and a second one sends it off; a trigger that it passes
/// turns a bridge, which opens or closes that way. Every goal must get its own token.
class Location_42_03_Tokens final : public Puzzle {
 public:
  struct BridgeRotation {
    static void Describe(Type<BridgeRotation>& type);
    Ref<Node> startNode, endNode;  // the trigger lies between them
    float degree = 0;              // when passed that way; the other way it is negated
  };
  struct NodeData {
    static void Describe(Type<NodeData>& type);
    Ref<Node> node;  // a token that stands here is its child
    Ref<Node> finalToken;
    List<Ref<Node>> neighbors;  // one way only
    bool isLocked = false;
    List<Ref<Node>> bridgeTrigger;  // with any it is a bridge, which can be crossed but not stopped on
    float rotatorDegree = 90;
    List<BridgeRotation> rotation;
  };

  static void Describe(Type<Location_42_03_Tokens>& type);
  Location_42_03_Tokens() { canPlay = true; }
  void Pressed(Vec3 position, const Hit& hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;
  void OnTokenCollisionEnter(Ref<Node> touched);

 private:
  void Start() override;
  KxNode* StationAt(Ref<Node> place) const;
  void Select(KxNode* station);
  void SelectPath();
  void DeselectPath();
  void DeselectToken();
  List<KxNode*> FindPath(KxNode* from, KxNode* to) const;
  Routine Travel(KxNode* target);
  void OnMovementCompleted();

  List<NodeData> nodeData;
  Ref<Node> pathHighlightPref;
  float bridgeAnglePerSecond = 0, distancePerSecond = 0;
  KxEventSystem onClick, onStartMove, onEndMove, onRotate, onFinish, onSkipped;

  std::deque<KxNode> graph;
  List<KxNode*> nodes;  // in the order of `nodeData`
  bool canClick = true;
  Ref<Location_42_03_Token> token;
  KxNode* startingNode = nullptr;                                // of the selected token
  KxNode *tokenCurrentNode = nullptr, *tokenNextNode = nullptr;  // being left and being entered
  List<Ref<Node>> pathHighlight;
};

}  // namespace locations
