// Small components that answer a tap on their own node, or make one.
#pragma once

#include "room/minigame/mini_game_input_controller.h"

namespace toolkit {

/// Hears every press in the room, and acts on those that hit its own node.
class OwnPressBehaviour : public room::MiniGameInputController {
 public:
  void Pressed(Vec3 position, const Hit& hit) final;

 private:
  virtual void OwnNodePressed() = 0;
};

class KX_OnClickAction final : public OwnPressBehaviour {
 public:
  static void Describe(Type<KX_OnClickAction>& type);

  Event<> eventToInvoke;

 private:
  void OwnNodePressed() override { eventToInvoke.Raise(); }
};

/// Shows a glow from a press on its node until any release.
class KX_ButtonGlowController final : public OwnPressBehaviour {
 public:
  static void Describe(Type<KX_ButtonGlowController>& type);
  void Released(Vec3 /*position*/, bool /*isClick*/, const Hit& /*hit*/) override { objectGlow->SetActive(false); }

  Ref<Node> objectGlow;

 private:
  void OwnNodePressed() override { objectGlow->SetActive(true); }
};

/// Points the hand at its node on request, until the player has tapped it once.
class KX_ShowHint final : public OwnPressBehaviour {
 public:
  static void Describe(Type<KX_ShowHint>& type);
  void ShowHint();

 private:
  void OwnNodePressed() override { clicked = false; }

  bool clicked = true;  // despite the name: not tapped yet
};

/// Clicks another node each time it is enabled.
class KXSimulateClick final : public Component {
 public:
  static void Describe(Type<KXSimulateClick>& type);

 private:
  void OnEnable() override;

  Ref<Node> fakeClickObject;
};

}  // namespace toolkit
