#pragma once

#include "game.h"
#include "platform/physics/physics.h"

namespace platform {
class Animator;
class Camera;
class Mask;
class UiRect;
}  // namespace platform

namespace shell {

/// The main menu as a book: turns its pages when a tab is tapped, fits it to the screen, and leads into the level.
class BookInterfaceController final : public Component {
 public:
  enum class PageId { MAIN, SHOP, LEVELS };

  static void Describe(Type<BookInterfaceController>& type);
  static inline Ref<BookInterfaceController> instance;

  /// By number it leaves the tabs as they are.
  void ShowPage(int id);
  void ShowPage(PageId id);
  /// True grows the main page to its full size; false puts it back.
  void SetPlaySection(bool scaled);
  void PlayButtonClicked();

 private:
  void Awake() override { instance = this; }
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  Hit CastAtPointer() const;
  void Clicked(const std::string& name);
  void SelectTab(PageId id);
  void SetBookForAspect();
  Ref<Node> Page(PageId id) const { return bookInterfaces[static_cast<int>(id)]; }
  Routine Turn(PageId from, PageId to);
  Routine Fade(PageId page, bool in);
  Routine ScalePlaySection();
  Routine EnterLevel();

  Ref<Node> bookHolder, bookCamera;
  List<Ref<Node>> bookInterfaces, selectionButtons;  // pages and tabs, in the order of `PageId`
  Ref<Animator> mainPageAnim, shopPageAnim;
  List<Ref<Mask>> masks;
  float maxAspect = 2.16f;
  float clickAllowedTime = 0.25f;  // seconds
  float clickDelta = 5;            // pixels, squared

  PageId currentPage = PageId::MAIN;
  float calculatedScaleForPages = 1;
  bool alreadySet = false;
  float pressedTime = 0;
  Vec2 pressedPosition{0};
  Hit pressedObject;
  RoutineHandle zoom;
};

/// Shows the loaded level in the book.
class MainBookScreenCanvas final : public Component {
 public:
  static void Describe(Type<MainBookScreenCanvas>& type);

 private:
  void Start() override;
  void ShowPreview();

  Ref<Camera> levelPreviewCamera;
  Ref<UiRect> levelPreview;  // with an `Image`
};

}  // namespace shell
