// Figures that trade places, any two at a time, until each stands where it belongs.
#pragma once

#include "minigames/core/puzzle.h"
#include "toolkit/paths/bezier_animation.h"

namespace minigames {

/// What the two kinds below share: picking by taps or by dragging, the exchange, the win and the skip.
class FigureSwap : public Puzzle {
 public:
  /// Two taps and then authored paths, an even glide, or one paced by `midPointDistance`; or a drag.
  enum class SwapType { Bezier, Linear, BezierWithMiddlePoint, Drag };

  struct Figure {
    static void Describe(Type<Figure>& type);
    bool IsCorrect() const;

    Ref<Node> figure;
    int correctPosition = 0;
    List<int> additionalCorrectPosition;
    int currentPosition = 0;
    List<KxEvent> onSelect, onDeselect;
  };

  /// The way from one position to another.
  struct Bezier {
    static void Describe(Type<Bezier>& type);
    std::string name;  // a label for the author
    int bezierStartPos = 0, bezierEndPos = 0;
    Ref<BezierCurveTransformAnimation> bezier;
  };

  static void Describe(Type<FigureSwap>& type);
  void Pressed(Vec3 position, const Hit& hit) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, const Hit& hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;
  void FinishMinigame(bool includeEvents);

 protected:
  FigureSwap() { canPlay = true; }
  /// A second figure was tapped, and the two are about to move.
  virtual void BeforeTappedExchange(Node& /*first*/, Node& /*second*/) {}
  /// The positions have changed; the win check follows.
  virtual void AfterExchange() = 0;

  List<Figure> figure;

 private:
  void OnDisable() override;
  Node& Selected() const { return *figure[selectedFigureId].figure; }
  void SelectFigure(int figureId);
  void ScaleSelected(Vec3 from, Vec3 to);
  void Swap(int figureId);
  /// Each of these two starts both figures on their ways, and gives the seconds that they need.
  float PlayPaths(const Figure& first, const Figure& second);
  float StartGlides(Ref<Node> first, Ref<Node> second);
  Routine SwapCo(Ref<Node> moved, Vec3 end, float time);
  void EndExchange(int figureId);
  void WinCheck();
  void AddLayerOrder(int figureId, int amount);
  int GetBezierId(int from, int to) const;
  bool HasEveryPath() const;

  SwapType swap = SwapType::Bezier;
  float swapSpeed = 1;  // seconds for each unit of the way
  float midPointDistance = 1;
  List<Bezier> bezier;
  Ref<BoxCollider> bounds;  // a dragged figure keeps `ballRadius` inside it
  float ballRadius = 0;
  bool scaleOnSelect = false;
  float timeToScale = 0;
  Vec3 scaleTo{1};
  int addFigureLayerOnDrag = 10, addFirstFigureLayer = 0, addSecondFigureLayer = 0;
  KxEventSystem onClick, onSkip;
  List<KxEvent> onPathStart, onPathEnd;

  int selectedFigureId = -1;
  bool canSwitch = true, dragging = false;
  Vec3 selectedObjScale{0}, selectedFigurePos{0};
};

/// The plain kind, whose first four figures show in the room.
class KxSwapFigures final : public FigureSwap {
 public:
  static void Describe(Type<KxSwapFigures>& type);

 private:
  void AfterExchange() override;
};

class KxSwapFiguresVa final : public Anchor<KxSwapFiguresVa> {
 public:
  static void Describe(Type<KxSwapFiguresVa>& type);
  /// Puts each piece on the slot of its figure's position.
  void SwitchVaThreads(const List<int>& positions);

 private:
  List<Ref<Node>> threads;  // one for each figure shown
  List<Ref<Node>> slots;    // by position
};

/// A figure that reaches its `correctPosition` turns round and stays. Its child 0 is its back, and child 2 its face.
class KxTurnAroundAndSwap final : public FigureSwap {
 public:
  static void Describe(Type<KxTurnAroundAndSwap>& type);

 private:
  void BeforeTappedExchange(Node& first, Node& second) override;
  void AfterExchange() override;
};

}  // namespace minigames
