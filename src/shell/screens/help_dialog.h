#pragma once

#include "game.h"

namespace shell {

/// The hint and skip panel of a level. It only chooses which look of each button shows; data says what a look does.
class HelpDialog final : public Component {
 public:
  enum class ButtonState { Active, Missing, Disabled, ActiveFree, ActiveRepeat };
  /// Indexes into `helpButtons`.
  enum Look {
    kHintActive,
    kHintDisabled,
    kHintMissing,
    kSkipActive,
    kSkipMissing,
    kMiniGameSkipActive,
    kMiniGameSkipMissing,
    kHintFree,
    kSkipDisabled,
    kHintRepeat,
    kLookCount,
  };

  static void Describe(Type<HelpDialog>& type);
  static inline Ref<HelpDialog> instance;

  void RefreshHelpDialog();
  void SetHintButton(ButtonState state);
  /// A skip is never free.
  void SetSkipButton(ButtonState state);

  // The layout follows the mini-game, whether the panel is shown or not.

  void MiniGameShown();
  void MiniGameClosed();

  List<Ref<Node>> helpButtons;

 private:
  enum Section { kRoomHint, kRoomSkip, kMiniGameSkip, kMiniGameHint, kSectionCount };

  void Awake() override { instance = this; }
  void OnEnable() override;
  void OnDisable() override;

  ButtonState HintState() const;
  void ShowLook(ButtonState state, std::initializer_list<Look> looksByState);
  void ShowSection(Section section, bool shown);

  List<Ref<Node>> helpSections;
  Ref<Node> helpButton;  // of the gameplay screen; hidden while the panel is shown
};

}  // namespace shell
