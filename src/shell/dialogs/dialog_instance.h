#pragma once

#include "game.h"
#include "platform/text/text.h"
#include "shell/dialogs/dialog_ids.h"

namespace shell {

/// On the root of every screen and dialog, which is always active: answers the hub's requests for its id. The root's
/// first child carries the animator, and that one's first child is the content.
class DialogInstance final : public Component {
 public:
  static void Describe(Type<DialogInstance>& type);

  /// Also puts it in front of its siblings, so that dialogs stack in the order they were opened.
  void ShowDialog(DialogIDs id);
  void CloseDialog(DialogIDs id);
  bool IsDialogShown() const { return dialogShown; }
  /// Its texts changed while it is closed: their glyphs are made ahead again.
  void PlaceGlyphsAheadAgain();

  DialogIDs dialogInstanceId{};
  /// The back key closes it, and then shows `openDialogsOnClose`.
  bool controlEscapeButton = true;

 private:
  void Start() override;
  void Update() override;
  void Animate(bool show);
  /// While it is closed, a few turns at a time: rasterises the glyphs of its texts, as they will read when shown.
  bool PlaceGlyphsAhead();

  List<DialogIDs> openDialogsOnClose;
  bool playAnimation = true;  // otherwise the content is just switched
  bool UseBlur = false, turnOffBlurOnDisable = false;
  bool blockGameplay = true;
  bool playOpenSound = true, playCloseSound = true;

  bool dialogShown = false;
  bool didStartEscape = false;  // the back key went down while it was shown
  std::optional<List<Ref<Text>>> textsAhead;
  int nextTextAhead = 0;
  bool placingAhead = false;
};

/// Lets data fade a dim layer through the animator beside it.
class DialogsDimController final : public Component {
 public:
  static void Describe(Type<DialogsDimController>& type);
  static inline Ref<DialogsDimController> instance;

  void ShowDim();
  void HideDim();

 private:
  void Awake() override { instance = this; }
};

/// Keeps its node hidden when the dialog around it is shown again.
class DisableOnDisable final : public Component {
 public:
  static void Describe(Type<DisableOnDisable>& type);

 private:
  void OnDisable() override { node().SetActive(false); }
};

}  // namespace shell
