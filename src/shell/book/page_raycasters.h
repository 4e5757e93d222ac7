// The book's pages are canvases drawn to a texture, which a `Surface` shows. These bring touches on it to them.
#pragma once

#include "shell/book/book_interface_controller.h"

namespace shell {

/// Tells the `Canvas` beside it where on it a point of the screen lies.
class PageRaycaster : public Component {
 public:
  /// Colliders of the page camera's world that keep touches from the page. All of ours are flat.
  enum class BlockingObjects { None, TwoD, ThreeD, All };

  static void Describe(Type<PageRaycaster>& type);

 protected:
  /// In pixels of the canvas's camera; nothing when the point misses the page.
  virtual std::optional<Vec2> PointerOnPage(Vec2 screenPoint) = 0;

 private:
  void Awake() override;
  bool IsBlocked(Vec2 pagePoint) const;

  BlockingObjects m_BlockingObjects = BlockingObjects::None;
  int m_BlockingMask = -1;  // a bit for each layer
};

/// Takes its pointer from the `WorldToUIRaycastMapper`.
class CustomRaycaster final : public PageRaycaster {
 public:
  static void Describe(Type<CustomRaycaster>& type);
  void SetUIMousePosition(float x, float y, float z) { uiMousePosition = {x, y, z}; }

  /// The real pointer is used in place of `uiMousePosition`.
  bool useDefault = false;

 private:
  std::optional<Vec2> PointerOnPage(Vec2 screenPoint) override;

  Vec3 uiMousePosition{0};
};

/// Finds its pointer by itself, in the view of `myCamera`.
class MyCustomGraphicRaycaster final : public PageRaycaster {
 public:
  static void Describe(Type<MyCustomGraphicRaycaster>& type);

 private:
  std::optional<Vec2> PointerOnPage(Vec2 screenPoint) override;

  Ref<Camera> sceneCamera, myCamera;
};

/// Points the open page's ray caster at the place of the page surface that is touched.
class WorldToUIRaycastMapper final : public Component {
 public:
  static void Describe(Type<WorldToUIRaycastMapper>& type);
  static inline Ref<WorldToUIRaycastMapper> instance;

  void MovedToPage(BookInterfaceController::PageId pageId);
  /// False, with nothing changed, when `asking` is not the one in use or there is no surface at that point.
  bool Aim(const CustomRaycaster& asking, Vec2 screenPoint);

 private:
  void Awake() override { instance = this; }

  List<Ref<CustomRaycaster>> raycasters;  // in the order of `PageId`
  Ref<CustomRaycaster> raycaster;
  Ref<Camera> mainCamera;
};

/// For finding faults: moves `pointer` to where a held touch lands on the page, and logs what a press finds there.
class CustomInputSimulator final : public Component {
 public:
  static void Describe(Type<CustomInputSimulator>& type);

 private:
  void Update() override;

  Ref<Camera> sceneCamera, myCamera;
  Ref<Node> pointer;
};

}  // namespace shell
