/*
 * Checks two rules of the wheel without playing a spin: the draw of a field by weight, and the
 * lock after a free spin, reached by moving the simulated calendar.
 */
#include "meta/wheel/spin_the_wheel_controller.h"
#include "meta/wheel/spin_the_wheel_dialog.h"
#include "support/scene_test.h"

namespace meta {
namespace {

using WheelTest = SceneTest;
using enum SpinTheWheelController::WheelState;

TEST_F(WheelTest, FieldsAreDrawnByWeight) {
  List<Shared<RewardableItem>> fields;
  for (const float weight : {1, 0, 0, 0, 0, 0, 0, 3})
    fields.push_back(MakeShared<RewardableItem>({.probability = weight}));
  std::array<int, 8> drawn{};
  for (int i = 0; i < 4000; ++i) ++drawn.at(SpinTheWheelDialog::GetTargetRewardIndex(fields));
  // Weights 1 and 3 give field 0 a quarter of 4000 draws; 150 is over five standard deviations of
  // about 27.
  EXPECT_NEAR(drawn[0], 1000, 150);
  EXPECT_EQ(drawn[0] + drawn[7], 4000);

  // With no weight at all the draw must still give a valid index, the first.
  fields[0]->probability = fields[7]->probability = 0;
  EXPECT_EQ(SpinTheWheelDialog::GetTargetRewardIndex(fields), 0);
}

TEST_F(WheelTest, TheFreeSpinReturnsOnlyAfterAWholeDay) {
  const auto clock = Build(R"({"SpinTheWheelController": {}})")->Get<SpinTheWheelController>();
  clock->FreeSpinUsed();
  const DateTime due = DateTime::UtcNow() + TimeSpan::FromDays(1);
  for (const auto& [seconds, state] : {std::pair(0, TimeLocked), std::pair(1, FreeSpinAvailable)}) {
    SetSimulatedCalendar(due + TimeSpan::FromSeconds(seconds));
    clock->CheckSpinState();
    EXPECT_EQ(clock->wheelState, state);
  }
}

}  // namespace
}  // namespace meta
