#include "meta/battle_pass/battle_pass_dialog.h"

#include "platform/content/documents.h"
#include "platform/core/time.h"
#include "platform/scene/scene.h"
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

}  // namespace
}  // namespace meta
