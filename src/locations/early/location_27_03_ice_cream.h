/*
 * Models an ice cream order as clickable pieces and one puzzle that remembers what was chosen.
 * Scoops and extras announce themselves through static events that carry a position and a kind,
 * while a topping drives its own animator directly. The puzzle calls the pieces, never the other
 * way round, and its three lists are the whole state of the cone. Their lengths also tell which
 * step comes next.
 */
#pragma once

#include "locations/early/pieces.h"
#include "platform/animation/animator.h"

namespace locations {

// Positions on the cone count from 1, in the order of the choices.

/// A tub of one flavour.
class Location_27_03_IceCreamClick final : public Component {
 public:
  // The order matters: the listeners number the flavours from it, YELLOW 1, BLUE 2 and PINK 3, to
  // choose a trigger.
  enum class IceCream { YELLOW, BLUE, PINK };
  static void Describe(Type<Location_27_03_IceCreamClick>& type);
  void PlaceScoop(int position) { OnIceCreamScoopClicked->Raise(position, iceCreamColor); }

  static inline Static<Event<int, IceCream>> OnIceCreamScoopClicked;
  IceCream iceCreamColor = IceCream::YELLOW;
};

// One sauce. It needs no position, since a cone takes a single topping.
class Location_27_03_ToppingClick final : public Component {
 public:
  enum class Topping { CHOCOLATE, STRAWBERRY };
  static void Describe(Type<Location_27_03_ToppingClick>& type);
  void PlaceTopping();

  Topping topping = Topping::CHOCOLATE;

 private:
  Ref<Animator> toppingAnimator;
};

class Location_27_03_ExtrasClick final : public Component {
 public:
  enum class Extras { CANDY_STICK, WAFFLE, STRAWBERRY };
  static void Describe(Type<Location_27_03_ExtrasClick>& type);
  // `position` is the place just filled, from 1 to 3; the caller has already recorded the extra.
  void PlaceExtras(int position) { OnPickedExtra->Raise(position, extra); }

  static inline Static<Event<int, Extras>> OnPickedExtra;
  Extras extra = Extras::CANDY_STICK;
};

// Shows only its own press; the puzzle does the resetting.
class Location_27_03_RestartButton final : public Piece {
 public:
  static void Describe(Type<Location_27_03_RestartButton>& type);
  void ButtonPress();

 private:
  Ref<Node> pressedButton;
};

/// One cone to be built: three scoops, a topping, three extras. It only records and judges the choices; the listeners
/// in location_27_03_ice_cream_listeners.h show them.
class Location_27_03_IceCream final : public PlainSkipPuzzle {
 public:
  using IceCream = Location_27_03_IceCreamClick::IceCream;
  using Topping = Location_27_03_ToppingClick::Topping;
  using Extras = Location_27_03_ExtrasClick::Extras;
  // The limit for scoops and for extras alike. The listeners have three triggers for each kind, so
  // a change here must be matched there.
  static constexpr int kPositions = 3;

  static void Describe(Type<Location_27_03_IceCream>& type);
  void Pressed(Vec3 position, const Hit& hit) override;
  void CanPlay() { canPlay = true; }
  void RestartMinigame();
  void TriggerCheckForWin();
  bool CheckForWin() const;

  // Tells listeners with a memory of the current cone to forget it.
  static inline Static<Event<>> OnResetMinigame;

 private:
  void AddScoop(Location_27_03_IceCreamClick& tub);
  void AddTopping(Location_27_03_ToppingClick& sauce);
  void AddExtra(Location_27_03_ExtrasClick& treat);

  // In the order of choice, so index 0 is position 1. `toping` never holds more than one entry.
  List<IceCream> scoops;
  List<Topping> toping;
  List<Extras> extras;
  KxEventSystem onReset;
  Ref<Animator> scoop01Animator, scoop02Animator, scoop03Animator, scoopTraceAnimator, extrasAnimator, topingAnimator;
};

}  // namespace locations
