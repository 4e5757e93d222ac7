/*
 * Runs the age gate with a consent service that records the question but gives no answer, so the
 * scene stays open for inspection. The tests turn the year wheel, confirm, and then compare the
 * stored age, the flag passed to the service and the nodes hidden from the young. Others cover the
 * gate without its age screen, the choice of language from the locale, and the texts of each
 * language on both screens.
 */
#include "platform/online/consent.h"
#include "platform/content/documents.h"
#include "platform/device/device.h"
#include "platform/input/input_feed.h"
#include "platform/storage/prefs.h"
#include "platform/text/text.h"
#include "services/consent/consent_texts.h"
#include "services/consent/gdpr_controller.h"
#include "services/consent/neutral_age_screen_controller.h"
#include "support/scene_test.h"

namespace services {
namespace {

using Language = LocalizationManager::LaguageEnums;

constexpr const char* kAgeKey = "userAgePrefsKey";

/// Never answers, which keeps the gate's scene up.
struct SilentConsent final : Consent {
  Future<Status> RequestStatus(bool underAge) override {
    askedUnderAge = underAge;
    return {};
  }
  // Empty until the service is asked, which keeps "not asked" apart from "asked with false".
  std::optional<bool> askedUnderAge;
};

class ConsentTest : public SceneTest {
 protected:
  ConsentTest() { Consent::Install(std::make_unique<SilentConsent>()); }

  // The cast holds only because the constructor has installed a SilentConsent.
  static std::optional<bool> AskedUnderAge() { return static_cast<SilentConsent&>(Consent::Get()).askedUnderAge; }
  static void OpenGate() {
    LoadScene("scenes/consent.json");
    RunTicks(2);
  }
  // Negative steps use the down arrow, positive ones the up arrow. Each step is a whole press and
  // release followed by 0.4 seconds, so that it is over before the next begins.
  static void TurnWheel(int steps) {
    const auto wheel = FindComponent<NeutralAgeScreenController>();
    for (int i = 0; i < std::abs(steps); ++i) {
      steps < 0 ? wheel->DownArrowPressed() : wheel->UpArrowPressed();
      steps < 0 ? wheel->DownArrowReleased() : wheel->UpArrowReleased();
      RunSeconds(0.4f);
    }
  }
  // The chosen year is the one label drawn fully opaque. The result of Find is dereferenced
  // unchecked, so the wheel must have come to rest on a year.
  static std::string SelectedYear() {
    const auto labels = FindNode("Years")->GetAllInChildren<Text>();
    return (*labels.Find([](const Ref<Text>& label) { return label->color.a == 1; }))->text;
  }
};

TEST_F(ConsentTest, TheWheelGivesAnAgeThatDecidesWhatIsHidden) {
  // The age is worked out from today's date, so the calendar is pinned: in 2026 the year 1900
  // gives 126.
  SetSimulatedCalendar(DateTime::Of(2026, 6, 1));
  const struct {
    int steps;
    const char* year;
    int age;
  } cases[] = {{-1, "2012", 14}, {1, "2013", 12}, {15, "1900", 126}};
  for (const auto& [steps, year, age] : cases) {
    // The previous pass stored an age, and the gate has to start without one.
    Prefs::Delete(kAgeKey);
    OpenGate();
    TurnWheel(steps);
    EXPECT_EQ(SelectedYear(), year);
    FindComponent<NeutralAgeScreenController>()->ConfirmBtnClicked();
    EXPECT_EQ(Prefs::GetInt(kAgeKey), age);
    // Thirteen is the first age not treated as under age: 12 passes true and switches the
    // UnderAgeDisabler node off, 14 does neither.
    EXPECT_EQ(AskedUnderAge(), age < 13);
    EXPECT_EQ(Build(R"({"UnderAgeDisabler": {}})")->IsActive(), age >= 13);
  }
}

TEST_F(ConsentTest, WithoutTheAgeScreenEveryoneIsNineteen) {
  Prefs::SetInt(kAgeKey, 8);
  // The real scene is used with one flag flipped in its text. The stored 8 must then give way to
  // 19.
  Build(ReplaceAll(Document("scenes/consent.json").Dump(), R"("neutralAgeRequired":true)",
                   R"("neutralAgeRequired":false)"));
  EXPECT_EQ(Prefs::GetInt(kAgeKey), 19);
  EXPECT_EQ(AskedUnderAge(), false);
  EXPECT_FALSE(FindNode("AgeScreen"));
}

TEST_F(ConsentTest, TheLanguageIsTheLocalesFirstTwoLetters) {
  // "deu" shows that only two letters are compared. A locale with an unsupported language, or none
  // at all, falls back to English.
  const std::pair<const char*, Language> cases[] = {
      {"pt_BR", Language::pt}, {"deu", Language::de}, {"th_TH", Language::en}, {"", Language::en}};
  for (const auto& [locale, language] : cases) {
    Device::Profile().locale = locale;
    EXPECT_EQ(LocalizationManager::GetSystemLanguage(), language) << locale;
  }
}

TEST_F(ConsentTest, EveryLanguageFitsBothScreensAndHasBothLinks) {
  OpenGate();
  const Ref<Node> consent = SceneRoot().FindDescendant("ConsentScreen");
  // The consent screen is switched on by hand so that the search for text defects covers it
  // together with the age screen.
  consent->SetActive(true);
  InputFeed::AllowDebugKeys(true);
  std::set<std::string> texts;
  for (int i = 0; i < static_cast<int>(Language::nl); ++i) {
    InputFeed::ReleaseKey(Key::X);
    RunTicks(2);
    const std::string text = consent->FindDescendant("Terms")->Get<Text>()->text;
    EXPECT_TRUE(Contains(text, "privacy_policy_id") && Contains(text, "terms_of_services_id")) << text;
    EXPECT_THAT(FindTextDefects(), ::testing::IsEmpty());
    // Each release of X moves on to another language, so a text already in the set means that two
    // languages share it.
    EXPECT_TRUE(texts.insert(text).second) << "a language has no texts of its own";
  }
}

}  // namespace
}  // namespace services
