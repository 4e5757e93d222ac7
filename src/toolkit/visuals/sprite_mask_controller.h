// Links a soft mask and the node it masks when the two are loaded apart.
#pragma once

#include "game.h"
#include "platform/graphics/sprite_mask.h"

namespace toolkit {

/// A soft mask that registers itself, and can cover the material of the node it is given.
class LinkedAlphaMask final : public AlphaMask {
 public:
  static void Describe(Type<LinkedAlphaMask>& type);

  bool overrideTovk = false;
  Ref<Node> maskedTransformTovk;

 private:
  void Start() override;
  void Update() override;
};

/// Whichever of mask and masked node registers second completes the link.
class SpriteMaskController final : public Component {
 public:
  static void Describe(Type<SpriteMaskController>& type);
  static inline Ref<SpriteMaskController> instance;

  void RegisterMask(Ref<LinkedAlphaMask> mask);
  void RegisterMaskableObject(Ref<Node> trans);

 private:
  void Awake() override { instance = this; }

  Ref<LinkedAlphaMask> currentMask;
  Ref<Node> currentMaskable;
};

/// Registers its node as the one to be masked.
class RegisterMaskable final : public Component {
 public:
  static void Describe(Type<RegisterMaskable>& type);

 private:
  void Start() override;
};

}  // namespace toolkit
