#pragma once

#include "locations/early/location_27_03_ice_cream.h"

namespace locations {

/// The scoop that digs into a tub and carries its ball to the cone.
class Location_27_03_ScoopListener final : public Listening<Piece> {
 public:
  using IceCream = Location_27_03_IceCream::IceCream;
  static void Describe(Type<Location_27_03_ScoopListener>& type);
  /// Marks a tub as dug into, once for each cone: 1 yellow, 2 blue, 3 pink.
  void PlayTraceAnimation(int color);
  void Reset() { traced = {}; }

  /// The ball has reached that position of the cone.
  static inline Static<Event<int, IceCream>> OnIceCreamScooped;

 private:
  void Subscribe() override;
  void OnIceCreamScoopClicked(int position, IceCream flavor);

  Ref<Animator> scoopingAnimator;
  std::string yellowScoopTrigger, blueScoopTrigger, pinkScoopTrigger;
  std::string yellowScoopTraceTrigger, blueScoopTraceTrigger, pinkScoopTraceTrigger;
  std::array<bool, 3> traced{};
};

/// One position of the cone.
class Location_27_03_IceCreamListener final : public Listening<Component> {
 public:
  static void Describe(Type<Location_27_03_IceCreamListener>& type);

 private:
  void Subscribe() override;
  void PlaceScoop(int position, Location_27_03_IceCream::IceCream flavor);

  std::string yellowScoopTrigger, blueScoopTrigger, pinkScoopTrigger;
  int scoopPosition = 0;
  Ref<Animator> scoopAnimator;
};

/// The extras on the cone. A strawberry must first leave its bowl.
class Location_27_03_ExtrasListener final : public Listening<Component> {
 public:
  static void Describe(Type<Location_27_03_ExtrasListener>& type);
  static inline Static<Event<int>> OnRemoveStrawberry;

 private:
  void Subscribe() override;
  void PlaceExtras(int position, Location_27_03_IceCream::Extras extra);
  void PlaceStrawberry(int position);

  Ref<Animator> extrasAnimator;
  std::string candyStickTrigger01, candyStickTrigger02, candyStickTrigger03;
  std::string waffleTrigger01, waffleTrigger02, waffleTrigger03;
  std::string strawberryTrigger01, strawberryTrigger02, strawberryTrigger03;
};

/// The bowl of strawberries.
class Location_27_03_StrawberryListener final : public Listening<Piece> {
 public:
  static void Describe(Type<Location_27_03_StrawberryListener>& type);
  static inline Static<Event<int>> OnPlaceStrawberry;

 private:
  void Subscribe() override;
  void RemoveStrawberry(int position);

  Ref<Animator> strawberryAnimator;
  std::string strawberryTrigger01, strawberryTrigger02, strawberryTrigger03;
};

}  // namespace locations
