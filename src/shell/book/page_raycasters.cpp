/*
 * Turns a point on the screen into a point on a book page's canvas. Each ray caster hangs a
 * function on its canvas in `Awake`; when called, it asks `PointerOnPage` and then drops points
 * that a collider covers. `CustomRaycaster` gets its answer from the shared mapper, which accepts
 * only the ray caster of the page in use and writes the result back into it.
 * `MyCustomGraphicRaycaster` casts onto the surface itself and goes through its page camera.
 */
#include "shell/book/page_raycasters.h"

#include "platform/graphics/camera.h"
#include "platform/input/input.h"
#include "platform/ui/canvas.h"
#include "platform/ui/surface.h"

namespace shell {
namespace {

constexpr std::string_view kPageSurface = "Slika", kTestSurface = "List";
constexpr int kIgnoredLayer = 8;
const Vec2 kPagePixels{2256, 1125};
constexpr float kPageAspect = 2.316f;

bool IsOn(const Surface::Hit& hit, std::string_view surfaceName) {
  const std::string& name = hit.surface->node().name;
  if (name != surfaceName) Log("hit: {}", name);
  return name == surfaceName;
}

/// The point in front of `camera` that a texture coordinate stands for.
Vec3 PointInView(const Camera& camera, Vec2 uv, float aspect) {
  // Texture coordinates run from 0 to 1 and are stretched to -1 to 1, so (0.5, 0.5) is the middle
  // of the view. With size 5 and aspect 2, u = 1 lands 10 to the right. The camera's rotation is
  // not applied.
  constexpr float kDistance = 5;
  return camera.node().Position() + Vec3((2.f * uv - 1.f) * Vec2(aspect, 1) * camera.orthographicSize, kDistance);
}

}  // namespace

REGISTER(PageRaycaster) { FIELDS(m_BlockingObjects, m_BlockingMask); }

REGISTER(CustomRaycaster) {
  type.Base<PageRaycaster>();
  FIELDS(useDefault);
  OPERATIONS(SetUIMousePosition);
}

REGISTER(MyCustomGraphicRaycaster) {
  type.Base<PageRaycaster>();
  FIELDS(sceneCamera, myCamera);
}

REGISTER(WorldToUIRaycastMapper) {
  FIELDS(raycasters, raycaster, mainCamera);
  OPERATIONS(MovedToPage);
}

REGISTER(CustomInputSimulator) { FIELDS(sceneCamera, myCamera, pointer); }

void PageRaycaster::Awake() {
  Get<Canvas>()->mapPointer = [self = Ref(this)](Vec2 screenPoint) -> std::optional<Vec2> {
    const auto point = self ? self->PointerOnPage(screenPoint) : std::nullopt;
    return point && !self->IsBlocked(*point) ? point : std::nullopt;
  };
}

bool PageRaycaster::IsBlocked(Vec2 pagePoint) const {
  if (m_BlockingObjects != BlockingObjects::TwoD && m_BlockingObjects != BlockingObjects::All) return false;
  const Vec2 world = Get<Canvas>()->ViewCamera()->ScreenToWorld(pagePoint);
  return bool(Physics::PointCast(world, static_cast<uint32_t>(m_BlockingMask)));
}

std::optional<Vec2> CustomRaycaster::PointerOnPage(Vec2 screenPoint) {
  const auto mapper = WorldToUIRaycastMapper::instance;
  // `Aim` must come first, because it rewrites `useDefault` and `uiMousePosition`, which the next
  // line reads. With no mapper, the values last set are used.
  if (mapper && !mapper->Aim(*this, screenPoint)) return std::nullopt;
  return useDefault ? screenPoint : Vec2(uiMousePosition);
}

std::optional<Vec2> MyCustomGraphicRaycaster::PointerOnPage(Vec2 screenPoint) {
  const auto hit = Surface::Cast(sceneCamera->ScreenToWorld(screenPoint), kIgnoredLayer);
  if (!hit || !IsOn(*hit, kPageSurface)) return std::nullopt;
  return Vec2(myCamera->WorldToScreen(PointInView(*myCamera, hit->uv, kPageAspect)));
}

void WorldToUIRaycastMapper::MovedToPage(BookInterfaceController::PageId pageId) {
  const int index = static_cast<int>(pageId);
  // The check comes before the assignment, so a bad id leaves the page in use unchanged.
  if (!raycasters.HasIndex(index)) throw std::out_of_range("pageId");
  raycaster = raycasters[index];
}

bool WorldToUIRaycastMapper::Aim(const CustomRaycaster& asking, Vec2 screenPoint) {
  if (raycaster != &asking) return false;
  const auto hit = Surface::Cast(mainCamera->ScreenToWorld(screenPoint));
  if (!hit) return false;
  raycaster->useDefault = !IsOn(*hit, kPageSurface);
  // A hit at uv (0.5, 0.5) becomes pixel (1128, 562.5). Off the page surface the old position
  // stays, unread while `useDefault` is true.
  if (!raycaster->useDefault) raycaster->SetUIMousePosition(hit->uv.x * kPagePixels.x, hit->uv.y * kPagePixels.y, 0);
  return true;
}

void CustomInputSimulator::Update() {
  if (!Input::PointerHeld()) return;
  const auto hit = Surface::Cast(sceneCamera->ScreenToWorld(Input::PointerPosition()), kIgnoredLayer);
  if (!hit) return Log("ne radi ray ");
  Log("radi ray {}", hit->surface->node().name);
  if (!IsOn(*hit, kTestSurface)) return;

  const Vec3 point = PointInView(*myCamera, hit->uv, 1);
  pointer->SetPosition(point);
  // The marker follows a held pointer, but the elements are searched only when `PointerDown` is
  // true.
  if (!Input::PointerDown()) return;
  Log("Hit test");
  Log("({}, {}, {})", point.x, point.y, point.z);
  for (const auto& element : node().GetAllInChildren<UiRect>()) {
    if (element->ContainsWorldPoint(point)) Log("Hit {}", element->node().name);
  }
}

}  // namespace shell
