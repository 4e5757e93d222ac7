#include "guidance/hints/mini_games_hint_dialog.h"

#include "room/levels/level_manager.h"
#include "room/zoom/zoom_zone_click_object.h"
#include "room/zoom/zoom_zone_controller.h"
#include "shell/dialogs/ui_manager.h"
#include "shell/localization/language_manager.h"
#include "shell/localization/localize_me.h"

namespace guidance {
namespace {

using namespace room;

std::string ZoneOf(const Node& node) {
  const Ref<ZoomZoneClickObject> view = node.GetInParents<ZoomZoneClickObject>();
  return view ? view->zoomZoneId : ZoomZoneController::kRoomId;
}

}  // namespace

REGISTER(MiniGamesHintDialog::MiniGamesHintsTexts) {
  FIELDS(MiniGamesHintText, level_name, zoom_zone_id);
  type.Require("an entry needs its text",
               [](const MiniGamesHintsTexts& entry) { return bool(entry.MiniGamesHintText); });
}

REGISTER(MiniGamesHintDialog) { FIELDS(miniGamesHintTextses, boardText); }

void MiniGamesHintDialog::OnEnable() {
  const std::string& levelName = LevelManager::instance->singleLevel->levelName;
  const std::string zoneId = ZoomZoneController::instance->GetOpenedZoomZoneId();
  bool anyShown = ShowBoardHint(zoneId);
  for (const MiniGamesHintsTexts& entry : miniGamesHintTextses) {
    const bool matches = EqualsIgnoringCase(entry.level_name, levelName) && entry.zoom_zone_id == zoneId;
    entry.MiniGamesHintText->SetActive(false);
    entry.MiniGamesHintText->SetActive(matches);
    anyShown |= matches;
  }
  if (!anyShown) shell::CloseDialog(shell::DialogIDs::HintOnMiniGamesDialog);
}

bool MiniGamesHintDialog::ShowBoardHint(const std::string& zoneId) const {
  if (!boardText) return false;
  const List<Ref<WrittenHint>> boards = FindComponents<WrittenHint>();
  const auto* board = boards.Find([&](const auto& each) { return ZoneOf(each->node()) == zoneId; });
  if (board) boardText->SetTextContainer((*board)->text);
  boardText->node().SetActive(board != nullptr);
  return board != nullptr;
}

REGISTER(WrittenHint) {
  FIELDS(text);
  type.Shorthand("text");
  type.Require("a written hint needs a text", [](const WrittenHint& hint) { return bool(hint.text); });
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
