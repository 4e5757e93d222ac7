// The player's place in the tutorial.
#include "guidance/tutorial/tutorial_state.h"
#include "platform/storage/prefs.h"
#include "session.h"

namespace drive {

using namespace guidance;

COMMAND("tutorial", "done | TypeA | TypeB | DefaultWithButton | NoTutorial",
        "before the HUD first shows: puts the player past the story and the tutorial, or into that variant") {
  session.EnsureRunning();
  if (args.Take("done")) {
    Prefs::SetString(kTutorialExplained, "asd");
    return Prefs::SetString(kTutorialCompleted, "sss");
  }
  const std::string name = args.Word();
  // The name is checked before any preference changes, so a wrong one leaves the player's state as
  // it was.
  const auto type = ParseEnum<TutorialType>(name);
  if (!type) Fail("there is no tutorial variant {}", name);
  // Undoes the mark that `done` leaves, so the later of the two commands wins.
  Prefs::Delete(kTutorialCompleted);
  Prefs::Delete(kTutorialDisabled);
  // Stored as the enum's number, so reordering TutorialType would change what a stored value
  // means.
  Prefs::SetInt(kTutorialTypeIndex, static_cast<int>(*type));
}

}  // namespace drive
