// The check that every room must pass.
#include "platform/content/documents.h"
#include "platform/storage/prefs.h"
#include "session.h"

namespace drive {
namespace {

constexpr std::string_view kLevelPrefix = "Location_";
constexpr size_t kWinDialogSteps = 2;
constexpr double kLateButtonSeconds = 3;

/// A step is recorded only after the one before it, so these being there proves their order too.
void ExpectFunnel(const std::string& level) {
  const Json& chain = Document("records/funnel.json")["chains"][level];
  if (chain.IsNull()) return;
  const std::string digits = level.substr(kLevelPrefix.size());
  for (size_t i = 0; i + kWinDialogSteps < chain.Items().size(); ++i) {
    const std::string& step = chain.Items()[i].Items()[0].AsString();
    if (Contains(step, "_tut_")) return;  // the tutorial's chains have a script of their own
    if (!Prefs::Has(step + "_" + digits)) Fail("the funnel has not recorded {}", step);
  }
}

}  // namespace

COMMAND("check-room", "NAME",
        "ends a room's solve.play: it is finished, hints alone finish it too, along its funnel; its things answer and "
        "lie clear of the HUD and the banner") {
  const std::string level = args.Word();
  session.Run("wait reaction \"Finish level\"");
  ExpectFunnel(level);
  // The watch goes on through the sweep to both ends of the room, and through the hints below.
  session.Run("level " + level);
  session.Run("check-answers");
  // The HUD and the banner at the room's start, on a common screen, on a wide one and on a tablet's. The solution was
  // watched on its way, after each pan and as things came out.
  const glm::ivec2 size = session.options.size;
  session.Run("level " + level);
  for (const glm::ivec2& screen : {glm::ivec2(1280, 720), glm::ivec2(2688, 1242), glm::ivec2(2048, 1536)}) {
    session.Run(fmt::format("size {} {}", screen.x, screen.y));
    session.Run("check-hud-clear");
    session.Wait(kLateButtonSeconds);  // a HUD button that comes up late is looked at as it does
  }
  // Hints alone, where the hint's own framing of the room decides what is seen.
  session.Run(fmt::format("size {} {}", size.x, size.y));
  session.Run("level " + level);
  session.Run("follow-hints");
}

}  // namespace drive
