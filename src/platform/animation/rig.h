#pragma once

#include "platform/animation/curve.h"
#include "platform/graphics/sprite.h"

namespace platform {

/// What all skeletons of one cut-out figure share. Places are those of its picture, at rest. See docs/animation.md.
struct Rig {
  struct Bone {
    std::string name;
    int parent = -1;  // always an earlier bone
    Vec2 pivot{0};
  };

  struct Attachment {
    std::string name;
    Sprite sprite;
    Vec2 at{0};
  };

  /// A place in the drawing order that shows one attachment or none. Its plain one has the slot's own name.
  struct Slot {
    const Attachment* Find(std::string_view attachment) const;

    std::string name;
    int bone = 0;
    List<Attachment> attachments;
  };

  /// From the name of a slot to that of the attachment which stands in for its plain one.
  using Skin = std::map<std::string, std::string>;

  struct Animation {
    enum class Channel { X, Y, Angle, ScaleX, ScaleY, Red, Green, Blue, Alpha };
    struct Track {
      int target;  // a bone; from `Red` on, a slot
      Channel channel;
      Curve curve;
    };
    struct Swap {
      float time;
      int slot;
      std::string attachment;
    };
    struct Cue {
      float time;
      std::string name;
    };

    std::string name;
    float duration = 0;   // in seconds, as it plays
    float speed = 1;      // tracks and swaps are timed before it, cues after it
    List<int> layers;     // earlier animations that lie under this one and repeat
    bool inTurn = false;  // the layers follow one another instead
    List<Track> tracks;
    List<Swap> swaps;
    List<Cue> cues;
  };

  // These give -1 for an unknown name.
  int BoneIndex(std::string_view name) const;
  int SlotIndex(std::string_view name) const;
  int AnimationIndex(std::string_view name) const;
  /// Null for an unknown name.
  const Animation* FindAnimation(std::string_view name) const;

  List<Bone> bones;
  List<Slot> slots;  // from back to front
  std::map<std::string, Skin> skins;
  List<Animation> animations;
  /// The seconds over which a new animation takes over from the one before.
  float mix = 0.2f;
};

template <>
struct Codec<Rig> {
  static void Read(Rig& rig, const Reader& reader);
};

}  // namespace platform
