/*
 * Runs scene content through the loader and checks what comes out: references resolved by name,
 * bindings that call operations or set fields, refusals, clones, shared records and JSON from
 * outside. Price and Bell are registered with the type system, and the tests reach them by the
 * names given there. Most scenes are built from JSON text, after which events are raised and the
 * list a Bell keeps of its calls is compared. Price is also overwritten directly, without a scene.
 */
#include "platform/content/documents.h"
#include "platform/scene/outside_source.h"
#include "support/scene_test.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The gaps matter: a stored 5 is read as Brass, while 6 lies between two valid values and must
// still be refused.
enum class Metal { Tin, Brass = 5, Gold = 120 };

struct Price {
  static void Describe(Type<Price>& type);
  int coins = 1;
  float share = 0.1f;
  Metal metal = Metal::Tin;
  List<std::string> tags;
  Shared<Price> cheaper;
};

REGISTER(Price) {
  FIELDS(coins, share, metal, tags, cheaper);
  // Judges the finished object, so the same rule refuses coins of -1 in scene content and in JSON
  // from outside.
  type.Require("coins cannot be negative", [](const Price& price) { return price.coins >= 0; });
}

struct Bell : Component {
  static void Describe(Type<Bell>& type);
  void Ring() { heard.push_back("ring"); }
  void Say(std::string_view words) { heard.emplace_back(words); }
  void Strike(int times, Metal with) { heard.push_back(fmt::format("{} {}", times, EnumName(with))); }
  Routine Echo() {
    co_await NextFrame();
    heard.push_back("echo");
  }

  bool muted = false;
  Ref<Node> rope;
  Ref<Bell> partner;
  List<bool> pattern;
  Shared<Price> price;
  Event<> onRing;
  Event<std::string> onWord;
  List<std::string> heard;
};

REGISTER(Bell) {
  // The list of heard calls is left out, so it is no part of what content describes.
  FIELDS(muted, rope, partner, pattern, price, onRing, onWord);
  OPERATIONS(Ring, Say, Strike, Echo);
  // An operation need not be a method: content can call Tie although Bell declares nothing of that
  // name.
  type.Operation("Tie", [](Bell& bell, Ref<Node> to) { bell.rope = to; });
}

using DataTest = SceneTest;

TEST_F(DataTest, AReferenceFindsTheNearestNodeOfItsName) {
  const Ref<Node> tower = Build(R"({"children": [
      {"name": "Rope"},
      {"name": "A", "Bell": {"rope": "Rope", "partner": "B"}, "children": [{"name": "Rope"}]},
      {"name": "B", "Bell": {"rope": "Rope", "partner": "../A"}}]})");
  const Ref<Bell> a = tower->Find("A")->Get<Bell>(), b = tower->Find("B")->Get<Bell>();
  // A has a child named Rope, which is nearer than the one beside A. B has none of its own, so the
  // same name leads to the outer Rope.
  EXPECT_TRUE(a->rope == tower->Find("A/Rope"));
  EXPECT_TRUE(b->rope == tower->Find("Rope"));
  EXPECT_TRUE(a->partner == b && b->partner == a);
}

TEST_F(DataTest, BindingsCallOperationsAndSetFields) {
  // The raw string needs a delimiter of its own, since a binding such as Ring() puts a closing
  // bracket right before a quote and would end a plain one.
  const Ref<Node> node = Build(R"json({"children": [{"name": "Rope"}], "Bell": {
      "onRing": ["Ring()", "Say(one, two)", "Bell.Strike(3, Brass)", "@Bell.Echo", "muted(true)", "Tie(Rope)",
                 "Rope:SetActive(false)"],
      "onWord": ["Say", "Ring", "Say('')"]}})json");
  const Ref<Bell> bell = node->Get<Bell>();
  bell->onRing.Raise();
  // Echo waits for the next frame, so its entry appears during these ticks, before onWord is
  // raised.
  RunTicks();
  bell->onWord.Raise("own");
  // Say has one parameter and takes "one, two" whole, while Strike splits at the comma. Without
  // brackets Say receives the event's own value, Ring ignores it, and Say('') passes an empty text
  // instead.
  EXPECT_THAT(bell->heard, ElementsAre("ring", "one, two", "3 Brass", "echo", "own", "ring", ""));
  EXPECT_TRUE(bell->muted);
  EXPECT_FALSE(bell->rope->IsActive());
  // The component's name before the dot is not kept as part of the operation.
  EXPECT_EQ(bell->onRing.Bindings()[2].operation, "Strike");
}

TEST_F(DataTest, BadContentIsRefusedWithFilePathAndReason) {
  const std::pair<std::string, std::string> cases[] = {
      {R"("Gong": {})", "unknown component \"Gong\""},
      {R"("Bell": {"mute": true})", "Bell.mute: Bell has no such field"},
      {R"("Bell": {"pattern": [true, 1]})", "Bell.pattern[1]: true or false is expected"},
      {R"("Bell": {"rope": "Nowhere"})", "no node is called \"Nowhere\""},
      {R"("Bell": {"partner": ".."})", "has no Bell"},
      {R"("Bell": {"onRing": "Peal"})", "no operation or field \"Peal\""},
      {R"x("Bell": {"onRing": "Strike(3, Lead)"})x", "\"Lead\" is not one of"},
      {R"("Bell": {"price": {"coins": -1}})", "coins cannot be negative"},
      {R"("Bell": {"price": "nothing.json"})", "nothing.json"},
      {R"("position": [0, 0])", "position"},
  };
  for (const auto& [body, reason] : cases) {
    // Each body becomes part of node A under Tower, so a refusal must give the file from "source",
    // the path Tower/A and the reason.
    const std::string refusal =
        Refusal(R"({"name": "Tower", "source": "tower.json", "children": [{"name": "A", )" + body + "}]}");
    EXPECT_THAT(refusal, testing::AllOf(HasSubstr("tower.json: Tower/A"), HasSubstr(reason)));
  }
}

TEST_F(DataTest, ACloneRefersIntoItselfAndKeepsOutsideReferences) {
  const Ref<Node> tower = Build(R"json({"children": [{"name": "Other", "Bell": {}},
      {"name": "A", "Bell": {"rope": "Rope", "partner": "Other", "onRing": ["Ring", "Other:Tie(Rope)"]},
       "children": [{"name": "Rope"}]}]})json");
  const Ref<Bell> original = tower->Find("A")->Get<Bell>();
  const Ref<Bell> copy = Clone(original->node())->Get<Bell>();
  copy->onRing.Raise();
  EXPECT_TRUE(copy->rope == copy->node().Child(0));
  // The copy's binding ties the Bell outside to the copy's own Rope: a target outside the clone is
  // kept, while the argument is resolved within it.
  EXPECT_TRUE(copy->partner == original->partner && copy->partner->rope == copy->rope);
  EXPECT_EQ(copy->heard.Count(), 1);
  EXPECT_EQ(original->heard.Count(), 0);
}

TEST_F(DataTest, RecordsAreLoadedOnceAndMayReferToEachOther) {
  ProvideDocument("prices.json",
                  Json::Parse(R"({"dear": {"coins": 9, "cheaper": {"recordId": "fair", "cheaper": "#dear"}}})"));
  // The record "fair" is written inside "dear", yet is reached by its recordId. Loading "dear"
  // afterwards must give the same two objects, linked in a circle, not second copies.
  const Shared<Price> fair = LoadRecord<Price>("prices.json#fair");
  const Ref<Bell> bell = Build(R"({"Bell": {"price": "prices.json#dear"}})")->Get<Bell>();
  EXPECT_EQ(bell->price->coins, 9);
  EXPECT_TRUE(bell->price->cheaper == fair && fair->cheaper == bell->price);
}

TEST_F(DataTest, OutsideJsonOverwritesWholeOrNotAtAll) {
  Price price{.coins = 3, .metal = Metal::Gold, .tags = {"a", "b"}};
  // Keys that are absent keep their value, so coins stays 3, and the list is replaced, not
  // extended. The unknown key and the reference to another file are passed over without failing
  // the whole.
  EXPECT_TRUE(OverwriteFromJson(price, R"({"tags": ["c"], "metal": 5, "unknown": 1, "cheaper": "x.json"})"));
  const std::string stored = R"({"coins":3,"share":0.1,"metal":5,"tags":["c"]})";
  EXPECT_EQ(ToJson(price), stored);
  // In the fourth text coins is valid and comes before the bad metal, so a partial write would
  // show as 4. 1e12 does not fit an int, and the last text nests a hundred thousand levels deep.
  for (const std::string& bad : List<std::string>{"", "[]", "{", R"({"coins": 4, "metal": 6})", R"({"coins": -1})",
                                                  R"({"coins": 1e12})", R"({"tags": [1]})", std::string(100000, '[')}) {
    EXPECT_FALSE(OverwriteFromJson(price, bad)) << bad.substr(0, 40);
    EXPECT_EQ(ToJson(price), stored);
  }
}

TEST_F(DataTest, ARefusedOutsideTextIsOneLineThatNamesWhereItCameFrom) {
  Price price{.coins = 3};
  testing::internal::CaptureStderr();
  {
    // The name holds for this scope. The refusal after it falls back to the name of the type.
    const OutsideSource named("The remote value shop_price");
    EXPECT_FALSE(OverwriteFromJson(price, R"({"coins": -1000})"));
  }
  EXPECT_FALSE(OverwriteFromJson(price, R"({"coins": -1})"));
  const List<std::string> lines = Split(Trim(testing::internal::GetCapturedStderr()), '\n');
  ASSERT_EQ(lines.Count(), 2);
  EXPECT_THAT(lines[0], testing::HasSubstr("The remote value shop_price: coins cannot be negative"));
  EXPECT_THAT(lines[1], testing::HasSubstr("Price: coins cannot be negative"));
  EXPECT_EQ(price.coins, 3);
}

}  // namespace
}  // namespace platform
