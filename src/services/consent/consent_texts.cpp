/*
 * Picks a language, reads its XML file into a list when a text is first needed, and hands texts
 * out by position. A change of language goes through SetupLocalization, which drops the list and
 * then raises LocalizeUITexts, so that listening components write their labels anew. The language
 * is a static shared by manager and labels, while the list belongs to the manager. Components
 * listen from OnEnable to OnDisable, and apply their first text themselves.
 */
#include "services/consent/consent_texts.h"

#include "platform/content/content.h"
#include "platform/content/xml.h"
#include "platform/device/device.h"
#include "platform/device/host.h"
#include "platform/input/input.h"
#include "platform/text/text.h"

namespace services {
namespace {

using Language = LocalizationManager::LaguageEnums;

// Zero-based positions among the children of the XML root: reordering a language's file without
// changing these numbers shows the wrong texts.
constexpr int kConsentText = 0, kPrivacyLabel = 2, kTermsLabel = 3, kNoBrowser = 8;
constexpr std::string_view kPrivacyLink = "privacy_policy_id", kTermsLink = "terms_of_services_id";

std::optional<std::string> FileOf(Language language) {
  return Content::Text(fmt::format("GdprLocalizations/{}.xml", EnumName(language)));
}

std::string Link(std::string_view id, int label) {
  // The id inside the tag is what OnPointerClick compares with the tapped link, so both sides use
  // the same constants.
  return fmt::format("<#80ff80><link=\"{}\"><u>{}</u></link></color >", id,
                     LocalizationManager::instance->ReturnLocalizedText(label));
}

}  // namespace

REGISTER(LocalizationManager) {
  FIELDS(universalFont, arabicFont, koreanFont, japanFont, chineseFont);
  OPERATIONS(SetupLocalization, InvalidateXmlNode);
}

REGISTER(LocalizationObjectController) {
  FIELDS(indexInXml);
  OPERATIONS(LocalizeText);
}

REGISTER(PrivacyPolicyLinkedText) {
  OPERATIONS(SetupAppropriateLocalization);
  type.Require("it needs a Text", [](const PrivacyPolicyLinkedText& it) { return bool(it.Get<Text>()); });
}

Language LocalizationManager::deviceLanguageLocalization() {
  if (!*_SystemDeviceLang) _SystemDeviceLang = GetSystemLanguage();
  return **_SystemDeviceLang;
}

Language LocalizationManager::GetSystemLanguage() {
  // Two letters are enough to name a language here: a code such as "pt-BR" is cut to "pt".
  return ParseEnum<Language>(Device::LanguageCode().substr(0, 2)).value_or(Language::en);
}

std::string LocalizationManager::ReturnLocalizedText(int indexInXml) {
  // An empty list means not read yet, or invalidated. If the English file is absent too,
  // `file.value()` throws.
  if (xmlHolder.empty()) {
    auto file = FileOf(deviceLanguageLocalization());
    if (!file) file = FileOf(Language::en);
    for (XmlNode& child : ReadXmlChildren(file.value())) xmlHolder.push_back(std::move(child.text));
  }
  return xmlHolder[indexInXml];
}

Font LocalizationManager::ReturnAppropriateFont() const {
  switch (deviceLanguageLocalization()) {
    case Language::ar:
      return arabicFont;
    case Language::ja:
      return japanFont;
    case Language::ko:
      return koreanFont;
    case Language::zh:
      return chineseFont;
    default:
      return universalFont;
  }
}

void LocalizationManager::SetupLocalization() {
  // Clearing comes first, or the texts fetched below would still be those of the previous
  // language.
  InvalidateXmlNode();
  Host::SetNoBrowserText(ReturnLocalizedText(kNoBrowser));
  LocalizeUITexts->Raise();
}

void LocalizationManager::Update() {
  if (!Input::KeyUp(Key::X)) return;
  // Counts down from 1: the first press gives 0 and so jumps to nl, which is 18, and the second
  // gives sv, 17. NotDefined, which is 0, is never chosen.
  if (--tempValueForTestingLocalisation <= 0) tempValueForTestingLocalisation = static_cast<int>(Language::nl);
  _SystemDeviceLang = static_cast<Language>(tempValueForTestingLocalisation);
  SetupLocalization();
  LogError("Test localization invoked for ---> {}", EnumName(deviceLanguageLocalization()));
}

void LocalizationObjectController::OnEnable() {
  LocalizationManager::LocalizeUITexts->Add(this, &LocalizationObjectController::LocalizeText);
  LocalizeText();
}

void LocalizationObjectController::LocalizeText() {
  const Ref<Text> label = Get<Text>();
  const auto manager = LocalizationManager::instance;
  const Language language = LocalizationManager::deviceLanguageLocalization();
  // A label enabled again is left alone unless the language changed while it was off. With no
  // manager nothing is remembered, so a later event or enable can still fill it.
  if (!label || !manager || language == lastTextLocalizationLanguage) return;
  label->text = manager->ReturnLocalizedText(indexInXml);
  label->font = manager->ReturnAppropriateFont();
  label->rightToLeft = language == Language::ar;
  lastTextLocalizationLanguage = language;
}

void PrivacyPolicyLinkedText::OnEnable() {
  LocalizationManager::LocalizeUITexts->Add(this, &PrivacyPolicyLinkedText::SetupAppropriateLocalization);
}

void PrivacyPolicyLinkedText::SetupAppropriateLocalization() {
  LocalizationManager& manager = *LocalizationManager::instance;
  Text& label = *Get<Text>();
  label.text = ReplaceAll(manager.ReturnLocalizedText(kConsentText), "{{TERMS_OF_USE}}", Link(kTermsLink, kTermsLabel));
  label.text = ReplaceAll(label.text, "{{PRIVACY_POLICY}}", Link(kPrivacyLink, kPrivacyLabel));
  label.font = manager.ReturnAppropriateFont();
}

void PrivacyPolicyLinkedText::OnPointerClick(const PointerEvent& event) {
  LogError("OnPointerClick fired");
  const auto link = Get<Text>()->LinkAt(event.world);
  if (link == kPrivacyLink) privacyPolicyClicked.Raise();
  if (link == kTermsLink) termsOfServicesClicked.Raise();
}

}  // namespace services
