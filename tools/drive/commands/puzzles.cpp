// Playing a board alone in a bare room, and the check that every board must pass.
#include <fstream>

#include "gestures.h"
#include "platform/audio/audio_source.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "room/input/input_manager.h"
#include "room/minigame/minigame_object.h"
#include "room/reactions/reaction_controller.h"
#include "room/zoom/zoom_zone_click_object.h"
#include "room/zoom/zoom_zone_controller.h"
#include "session.h"
#include "target.h"

namespace drive {
namespace {

using namespace room;
namespace fs = std::filesystem;

// Opens a board in a bare room and puts it through a series of trials. `puzzle` launches the room
// and opens the view; `check-board` replays a recorded solution in whole or in part, then skips,
// closes the view or touches at random. After each disturbance the board must be won, or still
// answer touches and, unless it is a lock, accept a skip. The trials share the running session, so
// all but the first begin with a fresh launch.
constexpr double kSettleSeconds = 12;  // longer than any timed block or show of a board
constexpr double kMonkeySeconds = 12;
constexpr int kMonkeyRounds = 4;

// Tests a condition once, without waiting. The first word picks the condition and the rest stay in
// `args` for it: "reaction solve_panel" asks `reaction` about solve_panel.
bool Holds(Session& session, std::string_view condition) {
  Args args(condition);
  return Named<Condition>(args.Word()).test(session, args).holds;
}

// The list of reactions is cleared when a level loads, so a win in an earlier trial does not count
// in the next.
bool IsWon(Session& session) { return Holds(session, "reaction solve_panel"); }

// Taps the panel only if no view is open, then waits until the view is both open and at rest. The
// room must be loaded, as the controller is used without a null check.
void OpenView(Session& session) {
  const ZoomZoneController& views = *ZoomZoneController::instance;
  if (!views.isSomethingOpened()) session.Run("tap panel");
  session.WaitUntil(kSettleSeconds,
                    [&] { return Finding{views.isSomethingOpened() && !views.isMoving(), "the view has not opened"}; });
}

/// As a reaction may at any moment, whether or not input is blocked.
void CloseView(Session& session) {
  ZoomZoneController::instance->CloseLastZoomZone(true);
  session.Wait(kSettleSeconds);
  // Mind the sense of `isBlockerActive()`: true means that input gets through, false that it is
  // blocked.
  if (!InputManager::instance->isBlockerActive()) Fail("input stays blocked after the view has closed");
}

/// How the open view looks, to tell whether anything has moved.
std::vector<float> Looks() {
  std::vector<float> looks;
  ZoomZoneController::instance->contentObj->Walk(Search::ActiveOnly, [&](const Node& node) {
    const auto* sprite = node.First<SpriteRenderer>();
    const Color color = sprite ? sprite->color : Color();
    const Vec3 place = node.LocalPosition();
    looks.insert(looks.end(),
                 {place.x, place.y, node.LocalAngle(), node.LocalScale().x, color.r + color.g + color.b, color.a});
  });
  return looks;
}

// Looping sources are left out, so background music does not count as an answer.
int SoundsPlaying() {
  return FindComponents<AudioSource>().CountIf([](const auto& source) { return source->IsPlaying() && !source->loop; });
}

/// Taps and drags each collider of the view until something sounds, or moves that was still.
bool AnswersATouch(Session& session) {
  // Two looks a second apart tell whether the view is at rest. If it moves by itself, a later
  // change proves nothing, and a new sound is the one answer that counts.
  const std::vector<float> before = Looks();
  session.Wait(1);
  const bool wasStill = Looks() == before;
  const int sounds = SoundsPlaying();
  const auto answered = [&] { return SoundsPlaying() > sounds || (wasStill && Looks() != before); };

  constexpr float kDragPixels = 90;
  // The zero vector comes first, so every collider gets a plain press before any is dragged. The
  // four passes after it drag right or left, and along the other axis.
  for (const Vec2& way : {Vec2(0), Vec2(1, 0), Vec2(0, 1), Vec2(-1, 0), Vec2(0, -1)}) {
    for (const auto& collider : ZoomZoneController::instance->contentObj->GetAllInChildren<Collider>()) {
      // An earlier touch may have removed a collider from the list, hence the null test.
      const auto point = collider ? ScreenPoint(collider->node(), collider->center) : std::nullopt;
      if (!point) continue;
      Press(session, *point);
      bool heard = answered();
      if (way != Vec2(0)) MoveTo(session, *point + way * kDragPixels);
      // Asked during the touch as well as after it, since a short sound may be over, or a piece
      // back in place, by the time of release.
      heard |= answered();
      Release(session);
      session.Tick(2);
      if (heard || answered()) return true;
    }
  }
  return false;
}

// Holds the solution as a seed line and a list of moves, from which `Begin` can rebuild the board
// at any stage of play.
class BoardCheck {
 public:
  // Sorts the solution's lines: the seed is kept apart, screenshots, blank lines and the `puzzle`
  // line are dropped, since `Begin` launches the board itself. Trailing waits and expects go too,
  // so that the last entry is a real move and closing the view after it lands while that move
  // still plays out.
  BoardCheck(Session& session, std::string board, const fs::path& solution)
      : session(session), board(std::move(board)) {
    std::ifstream file(solution);
    for (std::string line; std::getline(file, line);) {
      const std::string command = Args(line).Peek();
      if (command == "seed") {
        seedLine = line;
      } else if (!command.empty() && command != "screenshot" && command != "puzzle") {
        moves.push_back(line);
      }
    }
    while (!moves.empty() && List<std::string>{"wait", "expect"}.Contains(Args(moves.back()).Peek())) moves.pop_back();
  }

  void Run() {
    // This trial has no `Begin`: it judges the state in which the solution has just left the
    // board.
    Try("the solution", [&] { ExpectWin(); });
    // A lock's help tray offers no skip: the player opens it by its code alone.
    isLock = FindComponents<MinigameObject>(Search::IncludeInactive).Any([](const auto& board) {
      return board->keypadHint;
    });
    if (!isLock) {
      Try("a skip from the start", [&] { Begin(0), Skip(); });
      // Half is rounded down: of seven moves, three are played before the skip.
      Try("a skip from mid-play", [&] { Begin(moves.Count() / 2), Skip(); });
    }
    Try("closing the view during the first move", [&] { Begin(1), CloseView(session), ExpectWayOn(); });
    Try("closing the view during the last move", [&] { Begin(moves.Count()), CloseView(session), ExpectWin(); });
    Try("random touches", [&] { Begin(0), Rampage(), ExpectWayOn(); });
  }

 private:
  // Puts the trial's name before the error, so that a failure tells which of the trials it came
  // from.
  void Try(std::string_view what, const std::function<void()>& trial) {
    try {
      trial();
    } catch (const std::exception& error) {
      Fail("{}: {}", what, error.what());
    }
  }

  /// Starts over, and plays that many lines of the solution.
  void Begin(int count) {
    // The seed goes first, because `puzzle` seeds the game's chance from the session's options
    // during its launch.
    session.Run(seedLine);
    session.Run("puzzle " + board);
    // On a board that starts solved, the later checks for a win would prove nothing.
    if (IsWon(session)) Fail("the board starts solved");
    for (int i = 0; i < count; ++i) session.Run(moves[i]);
  }

  // A win is more than its reaction: after the time to settle, the room must take input again.
  void ExpectWin() {
    session.Run("wait reaction solve_panel");
    session.Wait(kSettleSeconds);
    if (!InputManager::instance->isBlockerActive()) Fail("input stays blocked after the win");
  }

  // The moves played may end with a finger still down, which is lifted first. Then input must come
  // free, as the solution can stop in the middle of a timed block.
  void Skip() {
    if (!Input::Touches().empty()) Release(session);
    session.WaitUntil(kSettleSeconds,
                      [] { return Finding{InputManager::instance->isBlockerActive(), "input stays blocked"}; });
    session.Run("wallet skips 1");  // a player with a skip to spend
    session.Run("skip puzzle");
    ExpectWin();
  }

  // Up to four rounds of twelve seconds, ending early on a win. The view is opened anew each
  // round, since the monkey may have closed it, and its touches are kept to the node `Views`.
  void Rampage() {
    for (int round = 0; round < kMonkeyRounds && !IsWon(session); ++round) {
      OpenView(session);
      session.Run(fmt::format("monkey {} Views", kMonkeySeconds));
      CloseView(session);
    }
  }

  // Passes at once if the board is won. Otherwise a touch must have some effect, and a board that
  // is not a lock must then still be skippable to a win. For a lock, the answer to a touch is
  // enough.
  void ExpectWayOn() {
    if (!Input::Touches().empty()) Release(session);
    if (IsWon(session)) return;
    OpenView(session);
    session.Wait(kSettleSeconds);
    if (!IsWon(session) && !AnswersATouch(session)) Fail("the board no longer answers a touch");
    session.Wait(kSettleSeconds);
    if (IsWon(session) || isLock) return;
    OpenView(session);  // touching a piece that was dragged astray may have closed it
    Skip();
  }

  Session& session;
  std::string board, seedLine;
  List<std::string> moves;
  bool isLock = false;
};

}  // namespace

COMMAND("puzzle", "NAME", "launches into the bare room of tests/content/boards/NAME.json, and opens its puzzle") {
  session.Run("level Board_" + args.Word());
  session.Wait(kSettleSeconds);
  // Seeded after the room has settled, so that whatever was drawn during loading does not shift
  // the board's shuffle.
  Random::Seed(session.options.seed);  // a board that shuffles does so alike at every launch
  OpenView(session);
}

COMMAND("check-board", "NAME SOLUTION",
        "ends a board's solve.play: it is won, and no skip, close or touch can spoil it") {
  // Taken in a statement of its own: two `Word()` calls among the arguments of one call could run
  // in either order and swap the board and the solution.
  const std::string board = args.Word();
  BoardCheck(session, board, args.Word()).Run();
}

}  // namespace drive
