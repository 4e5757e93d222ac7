#include "meta/battle_pass/battle_pass_dialog.h"

#include "meta/battle_pass/battlepass_level_done_dialog.h"
#include "platform/content/documents.h"
#include "platform/core/time.h"
#include "platform/graphics/material.h"
#include "platform/scene/scene.h"
#include "platform/storage/prefs.h"
#include "platform/ui/image.h"
#include "room/levels/level_order.h"
#include "shell/dialogs/dialog_instance.h"
#include "shell/dialogs/ui_manager.h"
#include "support/scene_test.h"

namespace meta {
namespace {

using namespace platform;

class BattlePassDialogTest : public SceneTest {};

// Work ahead takes turns, one step a tick: a step that never ends takes every other tick from the rest for ever.
TEST_F(BattlePassDialogTest, ItsCellsMadeAheadEndInAGameWithNoOrderOfLevels) {
  Instantiate(Document("ui/battle_pass/overview.dialog.json"));
  RunSeconds(10);  // for the page's own work ahead, its glyphs, to end
  List<int64_t> turns;
  CreateNode("other")->Add<Component>()->WorkAhead([&] {
    turns.push_back(Time::Frame());
    return turns.Count() < 4;
  });
  RunTicks(4);
  ASSERT_EQ(turns.Count(), 4);
  EXPECT_EQ(turns.back() - turns.front(), 3);
}

// A claim kept through a reset of progress: the level is passed again, and its cell unlocks over the claim, which
// stays grey with its tick while the clip uncovers and bounces the rewards, and after.
TEST_F(BattlePassDialogTest, ACellUnlockedOverATakenClaimLooksClaimedAllThroughItsClip) {
  Build(R"({"UIManager": {"gameplayBlocker": "Blocker"}, "children": [
    {"name": "Blocker", "active": false}, {"tag": "MainCamera", "Camera": {"orthographicSize": 6.21}},
    {"name": "Dialogs", "Canvas": {}},
    {"active": false, "LevelManager": {}, "LevelOrder": {"levelManager": ".",
      "defaultLevels": [{"levelName": "A"}, {"levelName": "B"}, {"levelName": "C"}]}}]})");
  RunTicks();  // the canvas fits the camera before the dialog shows on it
  shell::UIManager::instance->grayscaleMatBattlePass = MakeShared<Material>();
  room::LevelOrder& order = *room::LevelOrder::instance;
  order.finalLevels = order.defaultLevels;
  for (const int passed : {0, 1}) order.finalLevels[passed]->SetLevelState(room::SingleLevel::LevelState::Completed);
  order.finalLevels[2]->SetLevelState(room::SingleLevel::LevelState::Active);
  order.activeLevelIndex = 2;
  Prefs::SetString("BattlePassVipCollected1", "aaa");
  BattlepassLevelDoneDialog::levelDoneState = shell::LevelDoneDialog::LevelDoneState::FirstTime;
  const Ref<Node> dialog = Instantiate(Document("ui/battle_pass/level_done.dialog.json"), FindNode("Dialogs"));
  RunTicks();
  dialog->Get<shell::DialogInstance>()->ShowDialog(shell::DialogIDs::LevelDoneBattlePass);
  RunTicks();

  const Ref<Node> cell = dialog->FindDescendant("Cell2"), vip = cell->Find("Vip");
  bool unlocking = false;
  for (float t = 0; t < 5; t += 0.05f) {
    RunSeconds(0.05f);
    unlocking |= !cell->FindDescendant("DoneBadge")->IsActiveSelf();
    const auto images = vip->Find("Rewards")->GetAllInChildren<Image>();
    ASSERT_FALSE(images.empty());
    EXPECT_TRUE(vip->FindDescendant("Claimed")->IsActiveSelf()) << t;
    EXPECT_FALSE(vip->FindDescendant("Claim")->IsActiveSelf()) << t;
    EXPECT_TRUE(images.All([](const auto& image) { return image->material != nullptr; })) << "in colour at " << t;
  }
  EXPECT_TRUE(unlocking) << "the cell's clip never played";
  EXPECT_TRUE(cell->FindDescendant("DoneBadge")->IsActiveSelf());
}

}  // namespace
}  // namespace meta
