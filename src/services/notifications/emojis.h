#pragma once

#include "game.h"

namespace services {

/// The emoji that frame notification texts. Everything here gives them escaped; see `MiscellaneousHelper`.
class Emojis final : public Component {
 public:
  /// An index into Emoji/Emoji.xml. Content names one, or gives any index as a number.
  enum class EmojiType {
    grinning_face_with_smiling_eyes,
    face_with_tears_of_joy,
    smiling_face_with_open_mouth,
    smiling_face_with_open_mouth_and_smiling_eyes,
    smiling_face_with_open_mouth_and_cold_sweat,
    smiling_face_with_open_mouth_and_tightlyclosed_eyes,
    winking_face,
    clock_face_eleventhirty = 822,
    clock_face_twelvethirty,
    first_place_medal,
  };
  struct OneEmoji {
    static void Describe(Type<OneEmoji>& type);
    int oneEmoji = 0;  // an `EmojiType`
  };
  /// The emoji before and after one text.
  struct Emotikoni {
    static void Describe(Type<Emotikoni>& type);
    std::string ime_notifikacije;
    List<OneEmoji> nizEmotikonaPreNotifikacije, nizEmotikonaPosleNotifikacije;
  };

  static void Describe(Type<Emojis>& type);
  static inline Ref<Emojis> emojisInstance;

  static std::string VratiEmoji(int emojiTip);
  // Before and after a body, and a title: that set's emoji and a space, or nothing.
  std::string VratiEmotikonePreNotifikacije(int notif) const;
  std::string VratiEmotikonePosleNotifikacije(int notif) const;
  std::string VratiTitleEmotikonePreNotifikacije(int notif) const;
  std::string VratiTitleEmotikonePosleNotifikacije(int notif) const;

 private:
  void Awake() override { emojisInstance = this; }

  List<Emotikoni> notifEmotikoni, notifTitleEmotikoni;
};

/// The way to the host's utility plugin.
class MiscellaneousHelper final : public Component {
 public:
  static void Describe(Type<MiscellaneousHelper>& type);
  static inline Ref<MiscellaneousHelper> _instance;

  static std::string EmojiDecoder(std::string_view text);
  static void ShowToastMessage(std::string_view message);

 private:
  void Awake() override;
  void Start() override { KeepAcrossScenes(node()); }
};

}  // namespace services
