/*
 * Runs the main menu's book: it fits the pages to the screen, turns taps into page turns or game
 * service screens, and plays the way into a level. Update compares a press with its release and
 * hands the name under a tap to Clicked, which reaches the Turn routine through ShowPage. The
 * current page and the fitted scale outlast single calls, and OnEnable uses them to put the book
 * back in order. MainBookScreenCanvas separately draws the level preview into a texture shaped
 * like the screen.
 */
#include "shell/book/book_interface_controller.h"

#include "platform/animation/animator.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/screen.h"
#include "platform/input/input.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "room/levels/level_manager.h"
#include "services/game_services/game_services_controller.h"
#include "shell/audio/sound_manager.h"
#include "shell/book/page_raycasters.h"
#include "shell/dialogs/ui_manager.h"

namespace shell {
namespace {

using PageId = BookInterfaceController::PageId;
using enum BookInterfaceController::PageId;

constexpr const char* kEntering = "EnterLevel";

// Seconds.
constexpr float kFitDelay = 0.05f;
constexpr float kPageFade = 0.2f, kZoom = 0.3f;
constexpr float kEntry = 1, kMaskFade = 0.4f;

/// One way through the book: which leaf turns, and the waits before and after it starts to.
struct PageTurn {
  PageId from, to, leaf;
  float before, after;
};
// Holds all six ordered pairs of the three pages. From LEVELS to SHOP, for example, the shop leaf
// starts to turn after 0.1 seconds, and the shop page is switched on 0.45 seconds after that.
constexpr PageTurn kTurns[] = {{MAIN, SHOP, MAIN, 0.2f, 0.2f},    {MAIN, LEVELS, MAIN, 0, 0.35f},
                               {SHOP, MAIN, MAIN, 0, 0.4f},       {SHOP, LEVELS, SHOP, 0.1f, 0.37f},
                               {LEVELS, SHOP, SHOP, 0.1f, 0.45f}, {LEVELS, MAIN, SHOP, 0, 0.45f}};

void SetScale(Node& page, float scale) { page.SetLocalScale(Vec3(scale)); }

}  // namespace

REGISTER(BookInterfaceController) {
  FIELDS(bookHolder, bookCamera, bookInterfaces, selectionButtons, mainPageAnim, shopPageAnim, masks, maxAspect,
         clickAllowedTime, clickDelta);
  OPERATIONS(SetPlaySection, PlayButtonClicked);
  type.Operation("ShowPage", [](BookInterfaceController& book, PageId id) { book.ShowPage(id); });
  // Pages and tabs are matched by the value of PageId, so both lists need an entry for each page.
  type.Require("it needs three pages and their tabs", [](const BookInterfaceController& book) {
    return book.bookInterfaces.Count() == 3 && book.selectionButtons.Count() == 3;
  });
}

REGISTER(MainBookScreenCanvas) { FIELDS(levelPreviewCamera, levelPreview); }

void BookInterfaceController::Start() {
  CallAfter(kFitDelay, [this] { SetBookForAspect(); });
}

void BookInterfaceController::OnEnable() {
  bookHolder->SetActive(true);
  SelectTab(currentPage);
  // Before SetBookForAspect has fitted the pages there is no calculated scale to return to.
  if (alreadySet) SetPlaySection(false);

  // Undoes the last entry into a level, and a turn that closing the book cut short.
  bookCamera->Get<Animator>()->SetEnabled(false);
  bookCamera->SetActive(true);
  for (const Ref<Mask>& mask : masks) mask->alpha = 1;
  for (const Ref<Node>& page : bookInterfaces) page->SetActive(page == Page(currentPage));
  Page(currentPage)->Get<CanvasGroup>()->alpha = 1;
}

void BookInterfaceController::OnDisable() {
  if (!IsQuitting()) bookHolder->SetActive(false);
}

// Position and scale are straight lines over the aspect. At an aspect of 2 the holder's x is about
// 0.66 and the scale about 0.95; near 2.16 the scale reaches 1, which is where the pages need no
// fitting.
void BookInterfaceController::SetBookForAspect() {
  constexpr float kShiftPerAspect = -3.9930263f, kShift = 8.6449f;
  constexpr float kScalePerAspect = 0.34011626f, kScale = 0.26534885f;
  const float aspect = Screen::Aspect();
  if (aspect >= maxAspect) return Log("Aspect 2.16 or bigger-no changes");

  Vec3 place = bookHolder->LocalPosition();
  place.x = aspect * kShiftPerAspect + kShift;
  bookHolder->SetLocalPosition(place);
  calculatedScaleForPages = aspect * kScalePerAspect + kScale;
  for (const Ref<Node>& page : bookInterfaces) SetScale(*page, calculatedScaleForPages);
  alreadySet = true;
}

Hit BookInterfaceController::CastAtPointer() const {
  return Physics::PointCast(bookCamera->Get<Camera>()->ScreenToWorld(Input::PointerPosition()));
}

void BookInterfaceController::Update() {
  if (Input::PointerDown()) {
    pressedTime = Time::Real();
    pressedPosition = Input::PointerPosition();
    pressedObject = CastAtPointer();
  }
  // Presses are recorded whatever is open, but a release counts only while the main menu is the
  // only thing active.
  if (!Input::PointerUp() || !UIManager::instance->IsMainMenuOnlyActive()) return;
  const Hit released = CastAtPointer();
  const Vec2 moved = Input::PointerPosition() - pressedPosition;
  // The distance is compared squared, which makes clickDelta a squared limit: a value of 100
  // allows a movement of just under 10.
  const bool isTap = Time::Real() - pressedTime < clickAllowedTime && glm::dot(moved, moved) < clickDelta;
  if (isTap && pressedObject && released) Clicked(released.node->name);
}

void BookInterfaceController::Clicked(const std::string& name) {
  if (name == "MainPlayButton") return ShowPage(MAIN);
  if (name == "MainShopButton") return ShowPage(SHOP);
  if (name == "MainLevelsButton") return ShowPage(LEVELS);
  if (name == "MainLeaderboardButton") return services::GameServicesController::instance->ShowLeaderboard();
  if (name == "MainAchievementsButton") return services::GameServicesController::instance->ShowAchievements();
  Log("Error clicked {}", name);
}

void BookInterfaceController::SelectTab(PageId id) {
  for (int i = 0; i < selectionButtons.Count(); ++i) {
    selectionButtons[i]->Get<Animator>()->SetBool("Selected", i == static_cast<int>(id));
  }
}

// Selects the tab as well, even when the page is already open; the int overload only turns the
// page.
void BookInterfaceController::ShowPage(PageId id) {
  ShowPage(static_cast<int>(id));
  SelectTab(id);
}

void BookInterfaceController::ShowPage(int id) {
  const auto page = static_cast<PageId>(id);
  if (page == currentPage) return Log("Already on correct page");
  SoundManager::instance->PlaySound(SoundItem::Click_Page_Turn);
  StartRoutine(Turn(currentPage, page));
  // Set at once rather than when the turn ends, so a click during the turn is judged against the
  // page being opened.
  currentPage = page;
}

// Fades the old page out, turns a leaf, then swaps the pages and fades the new one in. The
// direction comes from comparing PageId values, so their order must follow the order of the pages.
Routine BookInterfaceController::Turn(PageId from, PageId to) {
  const auto* turn =
      std::ranges::find_if(kTurns, [&](const PageTurn& way) { return way.from == from && way.to == to; });
  if (turn == std::end(kTurns)) co_return;
  if (from == LEVELS && to == MAIN) Log("FromLevelsToMain");

  // Not awaited, so the fade runs alongside the wait and the turning leaf.
  StartRoutine(Fade(from, false));
  if (turn->before > 0) co_await Seconds(turn->before);
  (turn->leaf == MAIN ? mainPageAnim : shopPageAnim)->SetTrigger(to > from ? "TurnPage" : "TurnPageBack");
  co_await Seconds(turn->after);
  for (const Ref<Node>& page : bookInterfaces) page->SetActive(page == Page(to));
  if (const auto mapper = WorldToUIRaycastMapper::instance) mapper->MovedToPage(to);
  StartRoutine(Fade(to, true));
}

Routine BookInterfaceController::Fade(PageId page, bool in) {
  const auto group = Page(page)->Get<CanvasGroup>();
  co_await Over(kPageFade, [&](float t) { group->alpha = in ? t : 1 - t; });
}

void BookInterfaceController::SetPlaySection(bool scaled) {
  // A zoom still under way would overwrite the scale set below.
  zoom.Stop();
  if (!scaled) return SetScale(*Page(MAIN), calculatedScaleForPages);
  zoom = StartRoutine(ScalePlaySection());
}

Routine BookInterfaceController::ScalePlaySection() {
  Log("ScalePlaySection: {}", calculatedScaleForPages);
  co_await Over(kZoom, [this](float t) { SetScale(*Page(MAIN), Lerp(calculatedScaleForPages, 1.f, t)); });
}

void BookInterfaceController::PlayButtonClicked() {
  Log("PlayButtonClicked");
  if (room::LevelManager::IsRoomLoading()) return;  // the menu comes back over it once it has loaded
  // The routine's name lets a second click find the first entry still running, so the level is not
  // entered twice.
  if (!IsRoutineRunning(kEntering)) StartRoutine(EnterLevel(), kEntering);
}

// Lasts about 1.4 seconds: one for the camera's animation and 0.4 for fading the masks. Only then
// is the camera switched off and the main menu exchanged for the gameplay menu. OnEnable puts the
// camera, its animator and the masks back.
Routine BookInterfaceController::EnterLevel() {
  bookCamera->Get<Animator>()->SetEnabled(true);
  co_await Seconds(kEntry);
  co_await Over(kMaskFade, [this](float t) {
    for (const Ref<Mask>& mask : masks) mask->alpha = 1 - t;
  });
  bookCamera->SetActive(false);
  CloseDialog(DialogIDs::MainMenu);
  Log("<color=#FF0000>SHOW GAME PLAY MENY BOOK INTERFACE</color>");
  ShowDialog(DialogIDs::GamePlayMenu);
}

void MainBookScreenCanvas::Start() {
  CallAfter(kFitDelay, [this] { ShowPreview(); });
}

void MainBookScreenCanvas::ShowPreview() {
  constexpr float kHeight = 937;
  // The width follows the screen and is rounded to whole pixels: 16:9 gives 1666 by 937. The image
  // takes the same size, so the preview is not stretched.
  const Vec2 size(std::round(Screen::Aspect() * kHeight), kHeight);
  levelPreviewCamera->targetTexture = Texture::Target(size);
  levelPreview->SetSize(size);
  levelPreview->Get<Image>()->texture = levelPreviewCamera->targetTexture;
}

}  // namespace shell
