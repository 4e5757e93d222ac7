// The way through the first scene.
#include "platform/content/bundles.h"
#include "platform/scene/scene.h"
#include "services/consent/gdpr_controller.h"
#include "services/consent/legal_pages.h"
#include "session.h"

namespace drive {

constexpr double kLongestGate = 15;

COMMAND("pass-gate", "",
        "answers the age screen (as 14) and the consent screen, if they come, and waits for the game") {
  // Searches anew on each call, because the waits below use it to notice when the gate's component
  // has gone.
  const auto atGate = [] { return bool(FindComponent<services::GDPRController>()); };
  if (!atGate()) return;
  // The age screen is optional: without it, control goes straight to the wait for the consent
  // screen.
  if (FindNode("AgeScreen")) {
    session.Run("tap DownArrow");
    session.Wait(0.5);
    session.Run("tap Confirm");
  }
  // Ends on either outcome, the gate closing or the consent screen appearing. Each of the two
  // waits has its own 15 seconds.
  session.WaitUntil(kLongestGate,
                    [&] { return Finding{!atGate() || FindNode("ConsentScreen"), "the gate is waiting"}; });
  // The wait may have ended because the gate closed, and then there is nothing to accept.
  if (atGate()) session.Run("tap Accept");
  session.WaitUntil(kLongestGate, [&] { return Finding{!atGate(), "the gate is still up"}; });
  session.Tick();  // in which the game's scene starts
}

CONTENT_CHECK("legal pages") {
  using services::LegalPages;
  // Runs from 1 up to and including nl, so a language numbered above nl would go unchecked.
  for (int code = 1; code <= static_cast<int>(LegalPages::Language::nl); ++code) {
    const auto language = static_cast<LegalPages::Language>(code);
    for (const char* page : {"privacy_policy", "terms_of_use"}) {
      const std::string path = fmt::format("legal/{}/{}.html", EnumName(language), page);
      if (LegalPages::PageOf(path, language) != Bundles::FileOf(path))
        problems.push_back(path + ": there is no such page");
    }
  }
}

}  // namespace drive
