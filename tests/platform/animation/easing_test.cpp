/*
 * Checks easing functions at sample points and near both ends, then the JSON forms a Curve can be
 * read from.
 */
#include "platform/animation/curve.h"
#include "support/scene_test.h"

using namespace platform;

// The numbers are cast straight to Ease, so reordering the enumerators breaks this test. Results
// may leave the range 0 to 1, as 27, 28 and 30 show.
TEST(Easing, HasTheStandardCurvesUnderTheirNumbers) {
  const struct {
    int number;
    float progress, value;
  } cases[] = {{0, 0.5f, 0.25f},      {4, 0.5f, 0.875f},    {8, 0.25f, 0.03125f},  {11, 0.75f, 0.984375f},
               {13, 0.5f, 0.707107f}, {15, 0.5f, 0.03125f}, {18, 0.6f, 0.2f},      {21, 0.3f, 0.3f},
               {24, 0.5f, 0.765625f}, {24, 0.2f, 0.3025f},  {27, 0.5f, 1.087698f}, {28, 0.25f, -0.099682f},
               {30, 0.15f, 1.353553f}};
  for (const auto& [number, progress, value] : cases) {
    EXPECT_NEAR(Eased(static_cast<Ease>(number), progress), value, 1e-5) << number;
  }
  for (const Ease ease : EnumValues<Ease>()) {
    EXPECT_NEAR(Eased(ease, 1e-6f), 0, 0.01) << EnumName(ease);
    EXPECT_NEAR(Eased(ease, 1 - 1e-6f), 1, 0.01) << EnumName(ease);
  }
}

// An ease belongs to the key it leads to: at time 2, InQuad gives 5 + 4 * 0.25 = 6. Outside the
// keys the nearest value holds.
TEST(Curve, ReadsEachForm) {
  const struct {
    const char* json;
    float time, value;
  } cases[] = {
      {R"("InQuad")", 0.5f, 0.25f},     {"[0, 4, 2]", 0.75f, 3},       {R"([[1, 5], [3, 9, "InQuad"]])", 2, 6},
      {R"([[1, 5], [3, 9]])", 0.5f, 5}, {R"([[1, 5], [3, 9]])", 7, 9}, {R"([[0, 5], [1, 9, "Step"]])", 0.99f, 5}};
  for (const auto& [json, time, value] : cases) {
    EXPECT_FLOAT_EQ(Reader(Json::Parse(json), {}).As<Curve>().Evaluate(time), value) << json;
  }
}
