#pragma once

#include "room/interactables/interactable_object.h"

namespace room {

/// Gives a touchable thing its rule name and lists the components that answer touches on it.
class InteractableCollection final : public Component {
 public:
  static void Describe(Type<InteractableCollection>& type);

  /// Fills `interactables` from the node.
  void GetInteractables();

  /// Several nodes may share one.
  std::string interactableName;
  List<Ref<InteractableObject>> interactables;

 private:
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void OfferToHints();
};

}  // namespace room
