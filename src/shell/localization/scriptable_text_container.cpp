/*
 * Makes one record for each line of the English file and later overwrites those same records with
 * other languages, so pointers to them stay valid. Keys serve only for lookup: a translation is
 * matched to its record by its position in the file, so the language files must keep the same
 * order. Loading a language reads its file, sets currentLanguage and then pushes the lines into
 * the records, whose listeners redraw.
 */
#include "shell/localization/scriptable_text_container.h"

#include "platform/content/content.h"
#include "platform/content/xml.h"

namespace shell {
namespace {

constexpr std::string_view kRecordPath = "texts/languages.json";
constexpr std::string_view pathToLocalizationFile = "Localization/";

// A missing file and malformed XML both leave as a ContentError that starts with the path.
List<XmlNode> ReadLanguageFile(std::string_view id) {
  const std::string path = fmt::format("{}{}.xml", pathToLocalizationFile, id);
  const std::optional<std::string> file = Content::Text(path);
  if (!file) throw ContentError(path + ": the file is missing");
  try {
    return ReadXmlChildren(*file);
  } catch (const std::runtime_error& error) {
    throw ContentError(path + ": " + error.what());
  }
}

}  // namespace

REGISTER(LanguagesSO) { FIELDS(languageID, nativeName); }

REGISTER(FontMaterial) { FIELDS(outline, shadow); }

REGISTER(ScriptableTextContainer) {
  FIELDS(languagesSos, tmProFontAsset_flat, tmProFontAsset_arabic, tmProFontAsset_chinese, tmProFontAsset_japanese,
         tmProFontAsset_korean, tmProFontAsset_vietnamese, tmProFontAsset_thai, tmProFontAsset_taiwan,
         tmProFontAssetCyrillic, default_flat_material, default_drop_material, default_outline_material,
         cyrillicFlatMaterial, cyrillicDropMaterial);
  // StepLanguage divides by the number of languages, so there has to be at least one.
  type.Require("there must be a language", [](const ScriptableTextContainer& c) { return !c.languagesSos.empty(); });
  type.AfterLoad([](ScriptableTextContainer& container) { container.CreateTexts(); });
}

Shared<ScriptableTextContainer> ScriptableTextContainer::Instance() {
  return LoadRecord<ScriptableTextContainer>(kRecordPath);
}

void ScriptableTextContainer::CreateTexts() {
  for (const XmlNode& line : ReadLanguageFile("English")) {
    const auto text = MakeShared<ScriptableText>();
    // The count before the push is the record's index in the list and its line in the file: 0 for
    // the first, 1 for the next. If an id occurs twice, both records stay in the list but the key
    // leads to the later one.
    text->SetData(scriptableTexts.Count(), line.text);
    text->SaveOriginal();
    scriptableTexts.push_back(text);
    byKey[line.id] = text;
  }
}

Shared<ScriptableText> ScriptableTextContainer::Find(std::string_view key) const {
  const auto found = byKey.find(key);
  return found == byKey.end() ? nullptr : found->second;
}

// The comparison is exact and against the language now loaded. An empty string finds nothing, even
// if some record is empty.
Shared<ScriptableText> ScriptableTextContainer::CreateNewScriptableText(std::string_view text) const {
  const auto* found = scriptableTexts.Find([&](const auto& record) { return record->textData == text; });
  return found && !text.empty() ? *found : nullptr;
}

// Gives a negative index when no language matches. Case counts here, unlike in the font choice of
// LocalizeMe.
int ScriptableTextContainer::IndexOfLanguage(std::string_view id) const {
  return languagesSos.FindIndex([&](const LanguagesSO& language) { return language.languageID == id; });
}

void ScriptableTextContainer::LoadTextFromXMLString(std::string_view languageName) {
  Log("LoadTextFromXMLString: {}", languageName);
  if (const int index = IndexOfLanguage(languageName); index >= 0) LoadTextFromXML(languagesSos[index]);
}

void ScriptableTextContainer::LoadTextFromXML(const LanguagesSO& language) {
  if (const int index = IndexOfLanguage(language.languageID); index >= 0) currentLangIndex = index;
  // Loading the current language again reads no file and redraws nothing. As currentLanguage
  // starts out empty, the first load of English does go through.
  if (language.languageID == currentLanguage) return;

  // The whole file is read before any text changes, so an exception here leaves every record as it
  // was.
  const List<XmlNode> lines = ReadLanguageFile(language.languageID);
  // Must be set before the loop: each LocalizeAsset makes labels redraw, and they choose their
  // font by this name.
  currentLanguage = language.languageID;
  for (const Shared<ScriptableText>& text : scriptableTexts) {
    // With a file of 10 lines, records 0 to 9 change and record 10 keeps the text it had.
    if (text->numberInXML < lines.Count()) text->LocalizeAsset(lines[text->numberInXML].text);
  }
}

void ScriptableTextContainer::StepLanguage(int step) {
  const int count = languagesSos.Count();
  // Adding count keeps the left side from going negative. With 5 languages, a step of -1 from 0
  // gives 4 % 5 = 4, and a step of 1 from 4 gives 10 % 5 = 0.
  LoadTextFromXML(languagesSos[(currentLangIndex + step + count) % count]);
}

void ScriptableTextContainer::CreateXMLFromTexts() const {
  std::string xml = "<root>";
  for (int i = 0; i < scriptableTexts.Count(); ++i) {
    // The id written is the position in the list, not the key that Find takes.
    xml += fmt::format("\n<line size=\"1.0\" id=\"{}\">{}</line>", i, scriptableTexts[i]->textData);
  }
  Log("{}\n</root>", xml);
}

void ScriptableTextContainer::CreateCSVFromTexts() const {
  std::string csv;
  // Line breaks become spaces so that each text stays on one line.
  for (const Shared<ScriptableText>& text : scriptableTexts) csv += ReplaceAll(text->textData, "\n", " ") + "\n";
  Log("{}", csv);
}

}  // namespace shell
