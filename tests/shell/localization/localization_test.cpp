/*
 * Checks that labels, fonts, the stored choice and the language dialog follow a change of
 * language, using small language files written into a temporary content folder. A test puts the
 * files it needs, starts a LanguageManager and reads the results back. The stored
 * "CurrentLanguage" and the text container's currentLanguage are separate state and can differ, so
 * tests name the one they mean. The last test uses a plain scene and reads the game's real content
 * instead.
 */
#include <fstream>

#include "platform/content/documents.h"
#include "platform/device/device.h"
#include "platform/graphics/window.h"
#include "platform/storage/prefs.h"
#include "platform/text/glyph_atlas.h"
#include "platform/text/text.h"
#include "platform/ui/button.h"
#include "shell/dialogs/ui_manager.h"
#include "shell/localization/language_manager.h"
#include "shell/localization/localize_me.h"
#include "support/scene_test.h"
#include "support/temporary_content_directory.h"

namespace shell {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// The game's list of languages, with three texts in place of its own.
class LocalizationTest : public SceneTest {
 protected:
  // The content folder is already in place when this body runs, because members are initialised
  // before it.
  LocalizationTest() {
    Put("English",
        R"(<root><line id="t.play">Play</line><line id="t.level">Level [x]</line><line id="t.any">[x]</line></root>)");
    // This line has no id and is matched by its position: it replaces t.play, the first English
    // line, while t.level and t.any have no counterpart. Its entity and its tag must be gone from
    // the text that a label shows.
    Put("Russian", "<root><line>Играть &amp; <i>ещё</i></line></root>");
  }
  void Put(const std::string& id, std::string_view xml) { content.Put(fs::path("Localization") / (id + ".xml"), xml); }
  static Ref<LanguageManager> StartManager() { return Build(R"({"LanguageManager": {}})")->Get<LanguageManager>(); }

  // The list of languages is taken from the game's content before the folder changes, so the
  // manager knows every language in it while only the files put here can be loaded. As a member it
  // is destroyed before SceneTest shuts the engine down.
  const TemporaryContentDirectory content{"texts/languages.json"};
};

// Chinese is told apart by region, zh_TW from zh_CN, and the first three locales fall back to
// English.
TEST_F(LocalizationTest, TheFirstLaunchTakesTheDevicesLanguageAndLaterOnesTheStored) {
  const std::pair<std::string, std::string> cases[] = {
      {"fi_FI", "English"},  {"uk_UA", "English"},   {"ms_MY", "English"},
      {"zh_TW", "Taiwan"},   {"zh_CN", "Chinese"},   {"sr_RS", "Serbian"},
      {"hr_HR", "Croatian"}, {"nb_NO", "Norwegian"}, {"pt_BR", "Portuguese"},
  };
  for (const auto& [locale, id] : cases) {
    // English keeps the file with the three texts; an empty one would wipe them out.
    if (id != "English") Put(id, "<root/>");
    // Without a stored choice each round counts as a first launch.
    Prefs::Delete("CurrentLanguage");
    Device::Profile().locale = locale;
    DestroyNow(StartManager()->node());
    EXPECT_EQ(Prefs::GetString("CurrentLanguage"), id) << locale;
  }
  // The last round left "Portuguese" stored, so the device's locale no longer decides, although a
  // Russian file exists.
  Device::Profile().locale = "ru_RU";
  EXPECT_EQ(StartManager()->sTextContainer->currentLanguage, "Portuguese");
}

TEST_F(LocalizationTest, LabelsFollowTheLanguageInTextFontAndLook) {
  const Ref<Node> root = Build(R"({"children": [
      {"UiRect": "900x90", "Text": {}, "LocalizeMe": {"textContainer": "t.play", "outline": true}},
      {"active": false, "Text": {}, "LocalizeMe": "t.play"}]})");
  // The second label is inactive and is not looked at until it is shown.
  const Ref<Text> shown = root->Child(0)->Get<Text>(), hidden = root->Child(1)->Get<Text>();
  const Ref<LanguageManager> manager = StartManager();
  EXPECT_EQ(shown->text, "Play");
  EXPECT_EQ(shown->outline, 0) << "the look changes only with the font";

  manager->SwitchToLanguage("Russian");
  EXPECT_EQ(shown->text, "Играть & ещё");
  EXPECT_EQ(shown->font, Font::Cyrillic);
  EXPECT_EQ(Localized("t.level"), "Level [x]") << "a text beyond the file's end stays";
  // Activating the label must be enough to bring it up to date, as no further switch follows.
  hidden->node().SetActive(true);
  EXPECT_EQ(hidden->text, shown->text);

  manager->SwitchToLanguage("English");
  EXPECT_EQ(shown->font, Font::Rounded);
  // The outline was asked for from the start, but it stayed 0 until the font had changed, here to
  // Cyrillic and back to Rounded.
  EXPECT_GT(shown->outline, 0);
}

// The text of t.any is nothing but its placeholder, so the result shows the replacement after the
// change of case. In the opposite order the replacement would keep its own case, and "[x]" in
// upper case would no longer match.
TEST_F(LocalizationTest, PlaceholdersAreFilledBeforeTheCaseChanges) {
  using enum LocalizeMe::CaseChange;
  const Ref<LocalizeMe> label =
      Build(R"({"Text": {}, "LocalizeMe": {"textContainer": "t.any", "replaceTexts": ["[x]"]}})")->Get<LocalizeMe>();
  // With no replacement set yet, the placeholder gives way to nothing instead of showing as "[x]".
  EXPECT_EQ(label->GetCurrentText(), "");
  // The device's locale takes part: "i" becomes "I" for en_US but "İ" for tr_TR, and "ß" grows
  // into two letters. Capitalising touches first letters alone, so "vITAL" stays as it is. Words
  // are parted by spaces, not by a line break or a tab: "d" and "e" in the last row stay small.
  const std::tuple<LocalizeMe::CaseChange, std::string, std::string, std::string> cases[] = {
      {TO_UPPERCASE, "en_US", "straße i", "STRASSE I"},
      {TO_UPPERCASE, "tr_TR", "ipucu", "İPUCU"},
      {TO_LOWERCASE, "en_US", "КЛЮЧ", "ключ"},
      {CAPITAL_FIRST_WORD, "en_US", "élan vITAL", "Élan vITAL"},
      {CAPITAL_EVERY_WORD, "en_US", "a  bC\nd\te", "A  BC\nd\te"},
  };
  for (const auto& [change, locale, text, shown] : cases) {
    Device::Profile().locale = locale;
    label->changeCaseType = change;
    label->SetReplaceText(0, text);
    EXPECT_EQ(label->GetCurrentText(), shown);
  }
}

TEST_F(LocalizationTest, WhatCannotBeLoadedChangesNoText) {
  const Ref<LanguageManager> manager = StartManager();
  manager->SwitchToLanguage("Klingon");
  // The choice is stored even though there is no file to load for it.
  EXPECT_EQ(Prefs::GetString("CurrentLanguage"), "Klingon");

  // The root element is left open, so parsing fails. The failure must come before any text is
  // replaced, or "t.play" would already read "Spielen".
  Put("German", "<root><line>Spielen</line>");
  EXPECT_THROW(manager->SwitchToLanguage("German"), ContentError);
  EXPECT_EQ(Localized("t.play"), "Play");
  EXPECT_EQ(manager->sTextContainer->currentLanguage, "English");

  // A misspelt key is caught when the tree is checked, before a label could show it.
  EXPECT_THAT(Refusal(R"({"LocalizeMe": "t.plya"})"), HasSubstr("there is no text \"t.plya\""));
}

TEST_F(LocalizationTest, SteppingThroughTheLanguagesWrapsAround) {
  Put("Finnish", "<root/>");
  const Ref<LanguageManager> manager = StartManager();
  // English heads the list and Finnish closes it, so one step back from the first wraps to the
  // last.
  manager->NextLanguage(-1);
  EXPECT_EQ(Prefs::GetString("CurrentLanguage"), "Finnish");
  // The container steps on its own and leaves the stored choice alone, so the two now differ.
  manager->sTextContainer->NextLang();
  EXPECT_EQ(manager->sTextContainer->currentLanguage, "English");
  EXPECT_EQ(Prefs::GetString("CurrentLanguage"), "Finnish");
  // The step counts from the stored "Finnish", not from the container's "English", and so lands on
  // English.
  manager->NextLanguage(1);
  EXPECT_EQ(Prefs::GetString("CurrentLanguage"), "English");
}

TEST_F(LocalizationTest, TheDialogMarksTheChosenLanguageAndHidesSurplusButtons) {
  StartManager();
  // Each button has two looks, and each look carries a text for the language's name.
  const std::string button = R"({"Button": {}, "children": [{"name": "On", "Text": {}}, {"name": "Off", "Text": {}}],
      "LanguageButton": {"activeState": "On", "inactiveState": "Off", "langNameTxt": "On", "langName2Txt": "Off"}})";
  const Ref<Node> list = Build(R"({"ChooseLanguageDialog": {"holderLang": ".", "languages": [{"languageID": "English"},
      {"languageID": "Russian", "nativeName": "Русский"}]}, "children": [)" +
                               Join({button, button, button}, ",") + "]}");
  const auto isMarked = [&](int i) { return list->Child(i)->Find("On")->IsActive(); };
  // Components start with the next tick, so the list has not been filled before this one.
  RunTicks();
  EXPECT_TRUE(isMarked(0) && !isMarked(1));
  // There are three buttons for two languages, so the third has nothing to offer and must
  // disappear.
  EXPECT_FALSE(list->Child(2)->IsActive());
  EXPECT_EQ(list->Child(1)->Find("Off")->Get<Text>()->text, "Русский");

  // No tick follows the click: the mark and the texts must change before Raise returns.
  list->Child(1)->Get<Button>()->onClick.Raise();
  EXPECT_TRUE(!isMarked(0) && isMarked(1));
  EXPECT_EQ(Localized("t.play"), "Играть & ещё");
}

TEST_F(LocalizationTest, AClosedDialogMakesTheGlyphsOfItsLabelsAheadAsTheyWillRead) {
  StartManager();
  Build(R"({"UIManager": {"gameplayBlocker": "Blocker"}, "children": [{"name": "Blocker", "active": false}]})");
  Build(R"({"DialogInstance": {"dialogInstanceId": "MainSettings", "playAnimation": false},
      "children": [{"children": [{"active": false}]}]})");
  Build(R"({"at": [0, 0, -10], "Camera": {}})");
  // A label of its own, a translated one that reads "Play" once shown, and a language list that names its buttons.
  const Ref<Node> content = Build(R"({"DialogInstance": {"dialogInstanceId": "PauseDialog", "playAnimation": false},
      "children": [{"children": [{"active": false, "children": [
        {"Text": {"text": "Q", "size": 1}},
        {"Text": {"size": 1}, "LocalizeMe": "t.play"},
        {"ChooseLanguageDialog": {"holderLang": ".", "languages": [{"languageID": "Russian", "nativeName": "Русский"}]},
         "children": [{"Button": {}, "LanguageButton": {"activeState": "On", "inactiveState": "Off",
             "langNameTxt": "On", "langName2Txt": "Off"},
           "children": [{"name": "On", "Text": {"size": 1}}, {"name": "Off", "Text": {"size": 1}}]}]}]}]}]})")
                                ->Child(0)
                                ->Child(0);
  // The glyphs are made while the dialog stays closed, so ticks are all that this needs.
  RunTicks(30);
  const GlyphAtlas& atlas = GlyphAtlas::Instance();
  EXPECT_EQ(atlas.GlyphCount(), 5u) << "Q and P l a y: the languages' names wait for the settings that list them";
  // Opening the settings releases the languages' names, though the list itself sits in the other
  // dialog, which is still closed. "Русский" has seven letters but "с" twice, so it adds six
  // glyphs: 5 + 6 = 11.
  ShowDialog(DialogIDs::MainSettings);
  RunTicks(30);
  EXPECT_EQ(atlas.GlyphCount(), 11u) << "and Р у с к и й";

  content->SetActive(true);
  // Drawing the content would raise the count if a glyph were still missing.
  TakeScreenshot();
  EXPECT_EQ(atlas.GlyphCount(), 11u) << "showing it needs no glyph more";
}

/// The game's own texts: the notices that the player may see in place of a page or a save, and the damaged download.
using GameTextsTest = SceneTest;

TEST_F(GameTextsTest, TheNoticesOfFailuresFitInEveryLanguage) {
  const Ref<LanguageManager> manager =
      Build(R"({"LanguageManager": {"gameDetails": "records/game_details.json"}})")->Get<LanguageManager>();
  // Doubled braces are literal ones for fmt; the two single pairs take the documents' JSON.
  const Ref<Node> shown = Build(fmt::format(R"({{"Canvas": {{}}, "UiRect": "fill", "children": [{}, {}]}})",
                                            Document("ui/toast.json")["children"].Items().front().Dump(),
                                            Document("ui/loading/damaged_download.dialog.json").Dump()));
  shown->FindDescendant("Content")->SetActive(true);
  const Ref<Text> notice = shown->FindDescendant("Notice")->Get<Text>();
  for (const auto& language : manager->sTextContainer->languagesSos) {
    manager->SwitchToLanguage(language.languageID);
    for (const char* key : {"common.no_browser", "common.save_failed"}) {
      notice->text = Localized(key);
      // The new text needs a tick to be laid out before it can be measured.
      RunTicks();
      EXPECT_THAT(FindTextDefects(), testing::IsEmpty()) << language.languageID << " " << key;
    }
  }
}

}  // namespace
}  // namespace shell
