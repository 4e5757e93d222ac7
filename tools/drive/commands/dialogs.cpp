// Which screens and dialogs are open, and the way out of them.

#include "gestures.h"
#include "platform/core/time.h"
#include "platform/ui/modal_screen.h"
#include "platform/ui/pointer.h"
#include "room/levels/level_manager.h"
#include "session.h"
#include "shell/dialogs/dialog_instance.h"
#include "shell/dialogs/ui_manager.h"
#include "target.h"

namespace drive {
namespace {

using namespace shell;

std::string OpenDialogs() {
  if (!UIManager::instance) return "";
  std::string names;
  for (const DialogIDs id : UIManager::instance->openedDialogs) names += (names.empty() ? "" : " ") + EnumName(id);
  return names;
}

bool IsShowing(DialogIDs id) {
  return std::ranges::any_of(FindComponents<DialogInstance>(), [&](const Ref<DialogInstance>& dialog) {
    return dialog->dialogInstanceId == id && dialog->IsDialogShown() && dialog->node().Child(0)->Child(0)->IsActive();
  });
}

/// The screens a player leaves the others for.
bool IsBase(DialogIDs id) { return id == DialogIDs::MainMenu || id == DialogIDs::GamePlayMenu; }
/// Those that end by themselves.
bool IsPassing(DialogIDs id) {
  return id == DialogIDs::LoadingDummyDialog || id == DialogIDs::IntroDummyDialog || id == DialogIDs::Cinematic;
}

constexpr double kLongestPass = 60, kLeaveSeconds = 3;
constexpr int kMostScreens = 30;
/// "How to play" has nine pictures, each of which takes a tap only after a while.
constexpr int kMostPictures = 20;
constexpr double kPictureSeconds = 2.5;

/// A service's screen in front of the game, which takes the back key first.
Ref<Node> ModalInFront() {
  const List<Ref<ModalScreen>> screens = FindComponents<ModalScreen>();
  return screens.empty() ? nullptr : Ref(&screens.back()->node());
}

/// The service's screen in front, or else the dialog last shown over the main menu or the HUD; none when only that is
/// open. Its name, and its node if one is found.
std::optional<std::pair<std::string, Ref<Node>>> Uppermost() {
  if (const Ref<Node> modal = ModalInFront()) return std::pair{modal->name, modal};
  const List<DialogIDs>& open = UIManager::instance->openedDialogs;
  for (auto id = open.rbegin(); id != open.rend(); ++id) {
    if (IsBase(*id)) continue;
    Ref<Node> node;
    for (const Ref<DialogInstance>& dialog : FindComponents<DialogInstance>()) {
      if (dialog->dialogInstanceId == *id) node = &dialog->node();
    }
    return std::pair{EnumName(*id), node};
  }
  return std::nullopt;
}

/// What is open, to tell whether a key or a tap changed it.
std::string OpenScreens() {
  const Ref<Node> modal = ModalInFront();
  return OpenDialogs() + (modal ? " and in front " + modal->name : "");
}

bool AwaitChange(Session& session, const std::string& before) {
  for (auto ticks = TicksFor(kLeaveSeconds); ticks > 0; --ticks) {
    if (OpenScreens() != before) return true;
    session.Tick();
  }
  return OpenScreens() != before;
}

/// The buttons that close a dialog, by the names they have, the likeliest first.
int CloserRank(const std::string& name) {
  static const List<std::string> kNames = {"Back",   "No",      "NotNow",    "Cancel", "Ok",   "Continue",
                                           "Resume", "Dismiss", "SkipIntro", "Skip",   "Later"};
  if (name.starts_with("Close")) return 0;
  const std::string* found = kNames.Find([&](const std::string& known) { return known == name; });
  return found ? 1 + static_cast<int>(found - kNames.data()) : -1;
}

/// Taps the likeliest button below that node that takes a touch. False when it shows none.
bool TapCloser(Session& session, const Node& screen) {
  struct Candidate {
    int rank;
    Vec2 point;
  };
  std::optional<Candidate> best;
  screen.Walk(Search::ActiveOnly, [&](const Node& node) {
    const int rank = CloserRank(node.name);
    if (rank < 0 || !node.First<PointerListener>() || (best && best->rank <= rank)) return;
    const std::optional<Vec2> point = ScreenPointOf(node);
    if (!point) return;
    for (Ref<Node> hit = HitTest(*point); hit; hit = hit->Parent()) {
      if (hit.Get() == &node) {
        best = Candidate{rank, *point};
        return;
      }
    }
  });
  if (!best) return false;
  Tap(session, best->point);
  return true;
}

/// "How to play" is no dialog: the story switches its pictures on over the room, and a player leaves them by a tap on
/// each, after which it brings the HUD back. Taps them through; false when they are not showing.
bool LeaveOnboarding(Session& session) {
  const auto showing = [] {
    return FindNodes("Onboarding").Any([](const Ref<Node>& node) { return node->IsActive(); });
  };
  if (!showing()) return false;
  for (int taps = 0; taps < kMostPictures && showing(); ++taps) {
    session.Run("tap Onboarding");
    session.Wait(kPictureSeconds);
  }
  if (showing()) Fail("the pictures of \"How to play\" keep showing after {} taps", kMostPictures);
  return true;
}

}  // namespace

COMMAND("leave-screens", "[play]",
        "leaves each screen over the main menu or the HUD by the back key, or else by the button that closes it; "
        "`play` then goes from the main menu into the room") {
  const bool play = !args.Empty() && args.Choice<bool>({{"play", true}});
  session.EnsureRunning();
  const auto passed = [] {
    const List<DialogIDs>& open = UIManager::instance->openedDialogs;
    return Finding{!open.empty() && !IsPassing(open.back()), fmt::format("still \"{}\"", OpenDialogs())};
  };
  for (int left = 0;; ++left) {
    if (left > kMostScreens) Fail("screens keep opening; open are \"{}\"", OpenScreens());
    if (LeaveOnboarding(session)) continue;
    session.WaitUntil(kLongestPass, passed);
    const auto top = Uppermost();
    if (!top) break;
    const std::string before = OpenScreens();
    PressBack(session);
    if (AwaitChange(session, before)) continue;
    const auto& [name, node] = *top;
    if (!node || !TapCloser(session, *node) || !AwaitChange(session, before))
      Fail("the {} can be left neither by the back key nor by a button; open are \"{}\"", name, before);
  }
  if (!play || !UIManager::instance->IsOpen(DialogIDs::MainMenu)) return;
  // Play does nothing while the room behind the menu is still loading.
  session.WaitUntil(kLongestPass, [] {
    return Finding{!room::LevelManager::IsRoomLoading(), "the room behind the menu is still loading"};
  });
  const bool isBook = FindNodes("BookPlay").Any([](const Ref<Node>& node) { return node->IsActive(); });
  session.Run(isBook ? "tap BookPlay" : "tap Play");
  session.WaitUntil(kLongestPass, passed);
  session.Run("leave-screens");
  if (!UIManager::instance->IsOnlyOpen(DialogIDs::GamePlayMenu))
    Fail("the main menu's Play leads to \"{}\", not to the room", OpenDialogs());
}

CONDITION("dialog", "ID", "that screen or dialog is shown, and has not been asked to close") {
  const std::string name = args.Word();
  const auto id = ParseEnum<DialogIDs>(name);
  if (!id) Fail("there is no dialog id {}", name);
  return Finding{IsShowing(*id), fmt::format("the open dialogs are \"{}\"", OpenDialogs())};
}

CONDITION("dialogs", "COMPARISON", "the ids that are open, in order of showing, as \"GamePlayMenu HelpDialog\"") {
  return Compare("the open dialogs", OpenDialogs(), args);
}

}  // namespace drive
