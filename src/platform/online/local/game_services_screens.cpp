/*
 * Shows the sign-in, the achievements, the leaderboard and the saved games as modal screens, one
 * at a time. Each goes through `Open`, which builds it from a document and keeps it in `screen`,
 * and is then filled in by the names of its nodes. Screens that ask something return a `Future`,
 * which their buttons or a dismissal resolve. The screen is closed before the answer is given, so
 * that whoever receives it may open the next one.
 */
#include "platform/online/local/game_services_screens.h"

#include "platform/content/documents.h"
#include "platform/core/strings.h"
#include "platform/online/local/saved_game_file.h"
#include "platform/scene/scene.h"
#include "platform/text/text.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/modal_screen.h"

namespace platform {
namespace {

using Selection = GameServices::Selection;

Ref<Node> screen;

// `within` must have a descendant of that name with a `Button`; the names come from the screen's
// document.
void OnTap(const Node& within, std::string_view button, std::function<void()> action) {
  within.FindDescendant(button)->Get<Button>()->onClick.Add(std::move(action));
}

// Gives a reference, so that callers can read a label as well as set it.
std::string& TextOf(const Node& within, std::string_view label) {
  return within.FindDescendant(label)->Get<Text>()->text;
}

void Close() { Destroy(std::exchange(screen, nullptr)); }

/// `dismissed` runs when the player leaves it without a choice, or when another takes its place.
void Open(std::string_view name, std::function<void()> dismissed = [] {}) {
  // Dismisses the screen that is still up, which also answers its future; otherwise its caller
  // would wait on.
  if (screen) screen->Get<ModalScreen>()->onBack.Raise();
  screen = Instantiate(Document(fmt::format("online/game_services/{}.json", name)));
  const auto dismiss = [dismissed] {
    Close();
    dismissed();
  };
  screen->Get<ModalScreen>()->onBack.Add(dismiss);
  OnTap(*screen, "Dismiss", dismiss);
}

/// The saved games on the picker's screen, which has a row for as many as it can show.
struct SavedGameList {
  void Refresh() {
    games = SavedGameFile::ReadAll();
    // Row i always stands for game i. With 5 files, 4 rows and `mostShown` 3, the first 3 games
    // stay and the fourth row is hidden. Which games these are depends on the order of `ReadAll`.
    games.resize(std::min({games.Count(), picker.mostShown, rows.Count()}));
    for (int i = 0; i < rows.Count(); ++i) {
      rows[i]->SetActive(games.HasIndex(i));
      if (!games.HasIndex(i)) continue;
      TextOf(*rows[i], "Description") = games[i].description;
      rows[i]->FindDescendant("Cover")->Get<Image>()->texture = Texture::FromPng(games[i].pngCover);
      rows[i]->FindDescendant("Delete")->SetActive(picker.canDelete);
    }
    // A file that cannot be read is still the player's: they are told of it rather than shown nothing.
    const bool damaged = SavedGameFile::CountDamaged() > 0;
    // At most one of these three messages shows: nothing saved, only damaged files, or damaged
    // files beside good ones.
    screen->FindDescendant("NoSaves")->SetActive(games.empty() && !damaged);
    screen->FindDescendant("Damaged")->SetActive(games.empty() && damaged);
    screen->FindDescendant("DamagedNote")->SetActive(!games.empty() && damaged);
    screen->FindDescendant("NewSave")->SetActive(picker.canCreate && games.Count() < picker.mostShown);
    // Every refresh also takes back the question about deleting, which is all that "Keep" needs.
    question->SetActive(false);
  }

  // `ShowSavedGamesScreen` fills the first three members by position, so their order matters.
  GameServices::Picker picker;
  List<Ref<Node>> rows;
  Ref<Node> question;
  List<SavedGameFile> games;
  std::string toDelete;
};

}  // namespace

Future<bool> ShowSignInScreen(const std::string& playerName) {
  const Future<bool> agreed;
  Open("sign_in", [agreed] { agreed.Resolve(false); });
  TextOf(*screen, "PlayerName") = playerName;
  OnTap(*screen, "SignIn", [agreed] {
    Close();
    agreed.Resolve(true);
  });
  return agreed;
}

void ShowAchievementsScreen(const Json& progress) {
  Open("achievements");
  int unlocked = 0;
  // A list of its own, so that moving rows does not disturb the loop.
  const List<Ref<Node>> rows = screen->FindDescendant("Items")->Children();
  for (const Ref<Node>& row : rows) {
    const bool done = progress[row->name] == Json(100);
    row->Find("Unlocked")->SetActive(done);
    row->Find("Locked")->SetActive(!done);
    // Moves unlocked rows to the front in their old order: of A, B, C and D with B and D done, the
    // result is B, D, A, C and "2 / 4".
    if (done) row->SetSiblingIndex(unlocked++);
  }
  TextOf(*screen, "Amount") = fmt::format("{} / {}", unlocked, rows.Count());
}

void ShowLeaderboardScreen(const std::string& playerName, int64_t score) {
  Open("leaderboard");
  const Ref<Node> own = screen->FindDescendant("Own"), table = own->Parent();
  TextOf(*own, "Name") = playerName;
  TextOf(*own, "Score") = std::to_string(score);
  // The own score is already in its row, so the row does not count itself. Against 900, 500 and
  // 300, a score of 500 has one above it and takes index 1, rank 2, ahead of its equal. This needs
  // the other rows to stand from the highest score down.
  own->SetSiblingIndex(
      table->Children().CountIf([&](const Ref<Node>& row) { return ParseInt64(TextOf(*row, "Score")) > score; }));
  for (const Ref<Node>& row : table->Children()) TextOf(*row, "Rank") = std::to_string(row->SiblingIndex() + 1);
}

Future<Selection> ShowSavedGamesScreen(const GameServices::Picker& picker) {
  const Future<Selection> selection;
  const auto select = [selection](const std::string& name) {
    Close();
    selection.Resolve({Selection::Status::SavedGameSelected, name});
  };
  Open("saved_games", [selection] { selection.Resolve({Selection::Status::UserClosedUI}); });
  TextOf(*screen, "Title") = picker.title;

  List<Ref<Node>> rows = screen->FindDescendant("Saves")->Children();
  rows.RemoveIf([](const Ref<Node>& row) { return row->name != "SavedGame"; });
  // Shared with the buttons' actions, which run long after this function has returned.
  const auto list = std::make_shared<SavedGameList>(SavedGameList{picker, rows, screen->FindDescendant("Question")});
  for (int i = 0; i < list->rows.Count(); ++i) {
    // The name is looked up at the tap, not now: once the first game is deleted, the first row
    // selects the one that moved up.
    list->rows[i]->Get<Button>()->onClick.Add([=] { select(list->games[i].name); });
    OnTap(*list->rows[i], "Delete", [=] {
      list->toDelete = list->games[i].name;
      list->question->SetActive(true);
    });
  }
  // An empty name asks for a new game.
  OnTap(*screen, "NewSave", [=] { select(""); });
  OnTap(*screen, "Keep", [=] { list->Refresh(); });
  OnTap(*screen, "ReallyDelete", [=] {
    SavedGameFile::Remove(list->toDelete);
    list->Refresh();
  });
  list->Refresh();
  return selection;
}

}  // namespace platform
