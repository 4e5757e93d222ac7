#pragma once

#include "platform/animation/rig.h"
#include "platform/scene/records.h"

namespace platform {

class Painter;

/// One figure of a rig in its present pose.
class Skeleton {
 public:
  /// How far a bone is from rest.
  struct Bone {
    Vec2 offset{0};
    float angle = 0;
    Vec2 scale{1};
  };

  struct Slot {
    const Rig::Attachment* attachment = nullptr;
    Color color;
    // What an animation has set lasts only as long as one sets it.
    bool attachmentIsKeyed = false, colorIsKeyed = false;
  };

  explicit Skeleton(Shared<Rig> rig);

  /// Slots that show their plain picture change at once. "" is no skin; an unknown name is a fault.
  void SetSkin(const std::string& name);
  void ResetPose();
  void ResetSlots();

  /// Null for an unknown name.
  Slot* FindSlot(std::string_view name);
  /// An empty attachment name empties the slot; an unknown name of either kind is a fault.
  void SetAttachment(std::string_view slot, std::string_view attachment);
  /// How far a bone and its parents together have turned from rest.
  float AngleOfBone(int bone) const;

  /// Takes back what animations have set, so that the next ones start from rest.
  void BeginPose();
  void Pose(const Rig::Animation& animation, float time);

  void Draw(Painter& painter, Color tint) const;

  const Shared<Rig> rig;
  /// Tints and fades the whole figure.
  Color color;
  List<Bone> bones;  // as in the rig
  List<Slot> slots;

 private:
  const Rig::Attachment* AttachmentOf(int slot, std::string_view name) const;
  const Rig::Attachment* PlainAttachmentOf(int slot) const { return AttachmentOf(slot, rig->slots[slot].name); }
  void Key(const Rig::Animation::Track& track, float time);

  const Rig::Skin* skin = nullptr;
};

}  // namespace platform
