// The help tray and the pointing hand.
#include "guidance/hints/hint_hand_controller.h"
#include "guidance/hints/hint_manager.h"
#include "hint_follower.h"
#include "platform/graphics/screen.h"
#include "room/reactions/completion_type.h"

namespace drive {
namespace {

/// Opens the tray and taps whichever of those looks it shows.
void UseTray(Session& session, const List<std::string>& looks) {
  session.Run("tap HelpButton");
  // The tray's looks can be judged only once it is up, so its close button must be touchable
  // first.
  session.Run("wait touchable HelpDialog/CloseHelp");
  // The first active look in the order of the list wins, and the pointer leads into `looks`, which
  // outlives its use here.
  const std::string* shown =
      looks.Find([](const std::string& look) { return NodeAt("HelpDialog/" + look).IsActive(); });
  if (!shown) Fail("the help tray offers none of: {}", Join(looks, ", "));
  session.Run("tap HelpDialog/" + *shown);
}

}  // namespace

COMMAND("hint", "", "asks the help tray for a hint") { UseTray(session, {"Hint", "HintAgain", "FreeHint"}); }

COMMAND("skip", "puzzle|level", "skips it from the help tray") {
  UseTray(session, {args.Choice<std::string>({{"puzzle", "SkipPuzzle"}, {"level", "SkipLevel"}})});
}

COMMAND("follow-hints", "[REACTION]",
        "asks for hints, does what the hand shows and skips puzzles, until that reaction or the room's end; "
        "an empty wallet is refilled") {
  session.EnsureRunning();
  // Without an argument the follower's goal is the reaction that finishes the level.
  HintFollower(session, args.Empty() ? room::kFinishLevel : args.Word()).Play();
}

CONDITION("hand", "[TARGET]", "a pointing hand is on the screen; or on that target") {
  constexpr float kNear = 0.06f;  // screen heights
  const auto hands = guidance::HintHandController::instance;
  const std::string target = args.Empty() ? "" : args.Word();
  // The hands are tried in this order, and the first whose tip lies on the screen settles the
  // answer, even if a later one is nearer the target.
  for (const Ref<Node>& hand : {Ref(hands->node()), hands->assetBarHand, hands->uiHand}) {
    const Vec2 tip = *ScreenPoint(*hand);
    if (!Rect{Vec2(0), Screen::Size()}.Contains(tip)) continue;
    // Without a target the tip is compared with itself, so the distance is 0 and any hand on the
    // screen will do. A target that is not shown gives no point, and the condition does not hold.
    const std::optional<Vec2> wanted = target.empty() ? tip : Target(target).Point(Target::Need::Shown);
    // The tolerance grows with the screen's height: at 720 pixels high it is 0.06 * 720, about 43
    // pixels.
    return {wanted && Distance(tip, *wanted) < kNear * Screen::Size().y,
            fmt::format("{} is at {:.2f},{:.2f}", hand->name, tip.x / Screen::Size().x, tip.y / Screen::Size().y)};
  }
  return {false, "no hand shows"};
}

}  // namespace drive
