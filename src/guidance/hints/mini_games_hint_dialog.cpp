/*
 * Both components settle what they show at the moment they are enabled, and do not look again
 * until the next time. The dialog compares its entries with the loaded level's name and the id of
 * the opened zoom zone. The level, zoom, and language managers must therefore exist before either
 * component is enabled.
 */
#include "guidance/hints/mini_games_hint_dialog.h"

#include "room/levels/level_manager.h"
#include "room/zoom/zoom_zone_controller.h"
#include "shell/dialogs/ui_manager.h"
#include "shell/localization/language_manager.h"

namespace guidance {

using room::LevelManager;
using room::ZoomZoneController;

REGISTER(MiniGamesHintDialog::MiniGamesHintsTexts) {
  FIELDS(MiniGamesHintText, level_name, zoom_zone_id);
  type.Require("an entry needs its text",
               [](const MiniGamesHintsTexts& entry) { return bool(entry.MiniGamesHintText); });
}

REGISTER(MiniGamesHintDialog) { FIELDS(miniGamesHintTextses); }

void MiniGamesHintDialog::OnEnable() {
  const std::string& levelName = LevelManager::instance->singleLevel->levelName;
  const std::string zoneId = ZoomZoneController::instance->GetOpenedZoomZoneId();
  bool anyShown = false;
  for (const MiniGamesHintsTexts& entry : miniGamesHintTextses) {
    // Only the level name ignores case: "Attic" matches "attic", but a zone id must agree letter
    // for letter.
    const bool matches = EqualsIgnoringCase(entry.level_name, levelName) && entry.zoom_zone_id == zoneId;
    entry.MiniGamesHintText->SetActive(false);
    entry.MiniGamesHintText->SetActive(matches);
    anyShown |= matches;
  }
  // Several entries may match and then show together; the dialog closes only when no entry did.
  if (!anyShown) shell::CloseDialog(shell::DialogIDs::HintOnMiniGamesDialog);
}

REGISTER(MiniGamesHintTempVartoLang) {
  type.Require("it needs a general and a Spanish child",
               [](const MiniGamesHintTempVartoLang& holder) { return holder.node().ChildCount() >= 2; });
}

void MiniGamesHintTempVartoLang::OnEnable() {
  const bool spanish = shell::LanguageManager::instance->sTextContainer->currentLanguage == "Spanish";
  node().Child(0)->SetActive(!spanish);
  node().Child(1)->SetActive(spanish);
}

}  // namespace guidance
