/*
 * Keeps a label in step with a shared text record. While enabled, the component is on the record's
 * listener list, so each refresh of the record comes back here as RefreshMe. That builds the
 * string from the record, the placeholders and the case change, writes it into the Text beside it,
 * picks a font and then raises the finished event. The font depends on currentLanguage in the
 * container that LanguageManager's instance holds, so without that instance the text still changes
 * but the font does not.
 */
#include "shell/localization/localize_me.h"

#include "platform/device/device.h"
#include "platform/text/text.h"
#include "platform/text/unicode.h"
#include "shell/localization/language_manager.h"

namespace shell {
namespace {

using Container = ScriptableTextContainer;

// Member pointers, not fonts, so that the font is read from the container when it is asked for. A
// language listed here gets only a font: SetUpFont leaves outline and shadow alone for it.
constexpr std::pair<std::string_view, Font Container::*> kScriptFonts[] = {
    {"Arabic", &Container::tmProFontAsset_arabic},
    {"Taiwan", &Container::tmProFontAsset_taiwan},
    {"Thai", &Container::tmProFontAsset_thai},
    {"Chinese", &Container::tmProFontAsset_chinese},
    {"Korean", &Container::tmProFontAsset_korean},
    {"Japanese", &Container::tmProFontAsset_japanese},
    {"Vietnamese", &Container::tmProFontAsset_vietnamese},
};
constexpr std::string_view kCyrillicLanguages[] = {"Russian", "Serbian", "Ukrainian"};

// "play now" becomes "Play Now" with everyWord and "Play now" without. Only a plain space starts a
// word, not a line break or a hyphen, and the other letters keep their case. It goes by code
// points because a letter can take several bytes in UTF-8.
std::string Capitalized(std::string_view text, bool everyWord) {
  std::string result;
  bool startsWord = true;
  for (const char32_t character : DecodeUtf8(text)) {
    const std::string letter = EncodeUtf8({&character, 1});
    result += startsWord ? ToUpper(letter, Device::LanguageCode()) : letter;
    startsWord = everyWord && character == U' ';
  }
  return result;
}

// The language code passed on is the device's, not the container's currentLanguage. Both CAPITAL
// values reach the last line.
std::string ChangeCase(const std::string& text, LocalizeMe::CaseChange change) {
  using enum LocalizeMe::CaseChange;
  if (change == NO_CHANGE) return text;
  if (change == TO_UPPERCASE) return ToUpper(text, Device::LanguageCode());
  if (change == TO_LOWERCASE) return ToLower(text, Device::LanguageCode());
  return Capitalized(text, change == CAPITAL_EVERY_WORD);
}

// Outline and shadow are replaced together, so nothing of the former look is left.
void SetMaterial(Text& label, const FontMaterial& material) {
  label.outline = material.outline;
  label.shadow = material.shadow;
}

/// The font of a script of its own, if the current language has one.
const Font* ScriptFont(const Container& fonts) {
  // The pointer leads into the container itself. Null sends the caller on to the Cyrillic or the
  // Latin font.
  for (const auto& [language, font] : kScriptFonts) {
    if (EqualsIgnoringCase(language, fonts.currentLanguage)) return &(fonts.*font);
  }
  return nullptr;
}

bool IsCyrillic(const Container& fonts) {
  return std::ranges::any_of(kCyrillicLanguages,
                             [&](std::string_view id) { return EqualsIgnoringCase(id, fonts.currentLanguage); });
}

void SetUpCyrillic(const LocalizeMe& wish, const Container& fonts, Text& label) {
  label.font = fonts.tmProFontAssetCyrillic;
  // An interface label turns flat only when asked, any other label unless it wants a drop shadow.
  // So with both flags set an interface label is flat and any other has the drop shadow; with
  // neither, an interface label keeps its look and any other becomes flat.
  if (label.IsInterface() ? wish.flat : !wish.drop) return SetMaterial(label, fonts.cyrillicFlatMaterial);
  if (wish.drop) SetMaterial(label, fonts.cyrillicDropMaterial);
}

void SetUpLatin(const LocalizeMe& wish, const Container& fonts, Text& label) {
  // A label that already has this font keeps its own outline and shadow: the container's look is
  // applied only when the font really changes. After that the first flag set wins, in the order
  // flat, drop, outline.
  if (label.font == fonts.tmProFontAsset_flat) return;
  label.font = fonts.tmProFontAsset_flat;
  if (wish.flat) return SetMaterial(label, fonts.default_flat_material);
  if (wish.drop) return SetMaterial(label, fonts.default_drop_material);
  if (wish.outline) SetMaterial(label, fonts.default_outline_material);
}

}  // namespace

REGISTER(LocalizeMe::ReplaceText) {
  FIELDS(code, replaceText);
  type.Shorthand("code");
  type.Require("a placeholder needs a code", [](const ReplaceText& pair) { return !pair.code.empty(); });
}

REGISTER(LocalizeMe) {
  FIELDS(replaceTexts, changeCaseType, textContainer, didFinishLocalizationEvent, flat, drop, outline);
  OPERATIONS(RefreshMe, SetTextContainer, Localize, UpdateSO, SetCurrentText);
  // The method is overloaded, so its bare name would be ambiguous; each lambda settles the
  // argument types for one overload.
  type.Operation("SetReplaceText",
                 [](LocalizeMe& self, int index, std::string text) { self.SetReplaceText(index, std::move(text)); });
  type.Operation("SetReplaceText", [](LocalizeMe& self, int index, int number) { self.SetReplaceText(index, number); });
  type.Shorthand("textContainer");
}

// The refresh is needed even if the record has not changed since loading, and it also catches up
// with changes made while this was disabled and off the list.
void LocalizeMe::OnEnable() {
  if (!textContainer) return Log("localize me: {}", node().name);
  textContainer->RegisterNewListener(*this);
  RefreshMe();
}

void LocalizeMe::OnDisable() {
  if (textContainer) textContainer->DeleteListener(*this);
}

// The event comes last so that its handlers find text and font in place and can still alter the
// label, as they must after each refresh because the text is written anew.
void LocalizeMe::RefreshMe() {
  if (!textContainer) return;
  SetCurrentText(TextToShow());
  SetUpFont();
  didFinishLocalizationEvent.Raise();
}

std::string LocalizeMe::TextToShow() const {
  if (!textContainer) return GetCurrentText();
  std::string text = textContainer->textData;
  // Entries apply in list order, so a later code is also found inside what an earlier one put in.
  // The case change follows, so codes are matched as the record spells them and inserted words
  // change case too: "score X" with X as "12 pts" in upper case gives "SCORE 12 PTS".
  for (const ReplaceText& pair : replaceTexts) text = ReplaceAll(std::move(text), pair.code, pair.replaceText);
  return ChangeCase(text, changeCaseType);
}

// Makes the same choice as SetUpFont without touching the label, so the two must be changed
// together.
Font LocalizeMe::FontToShow() const {
  const Ref<Text> label = Get<Text>();
  const Font own = label ? label->font : Font{};
  if (!textContainer || !LanguageManager::instance) return own;
  const Container& fonts = *LanguageManager::instance->sTextContainer;
  if (const Font* script = ScriptFont(fonts)) return *script;
  return IsCyrillic(fonts) ? fonts.tmProFontAssetCyrillic : fonts.tmProFontAsset_flat;
}

void LocalizeMe::SetUpFont() {
  const Ref<Text> label = Get<Text>();
  if (!label || !LanguageManager::instance) return;
  const Container& fonts = *LanguageManager::instance->sTextContainer;
  if (const Font* script = ScriptFont(fonts)) {
    label->font = *script;
    return;
  }
  if (IsCyrillic(fonts)) return SetUpCyrillic(*this, fonts, *label);
  SetUpLatin(*this, fonts, *label);
}

// The index must belong to an existing entry; none is added. Each call redraws the label.
void LocalizeMe::SetReplaceText(int index, std::string text) {
  replaceTexts[index].replaceText = std::move(text);
  RefreshMe();
}

void LocalizeMe::SetTextContainer(Shared<ScriptableText> text) {
  // Leaving the old record has to come before the pointer is replaced, or that record would go on
  // refreshing this label.
  if (textContainer) textContainer->DeleteListener(*this);
  textContainer = std::move(text);
  // A disabled component stays off the list; OnEnable registers it later. With no new record,
  // RefreshMe returns at once and the label keeps its last text.
  if (textContainer && IsActiveAndEnabled()) textContainer->RegisterNewListener(*this);
  RefreshMe();
}

void LocalizeMe::Localize() {
  const Shared<ScriptableText> text = Container::Instance()->CreateNewScriptableText(GetCurrentText());
  // An empty label, or one that matches no record exactly, ends here and keeps the record it had.
  if (!text) return LogError("cannot create new SText");
  SetTextContainer(text);
}

// Needs a record. Its other listeners are not told, so they show the new text only at their next
// refresh.
void LocalizeMe::UpdateSO() { textContainer->textData = GetCurrentText(); }

bool LocalizeMe::AreTextsTheSame() const { return EqualWhenFolded(GetCurrentText(), textContainer->textData); }

std::string LocalizeMe::GetCurrentText() const {
  const Ref<Text> label = Get<Text>();
  return label ? label->text : "";
}

void LocalizeMe::SetCurrentText(std::string text) {
  if (const Ref<Text> label = Get<Text>()) label->text = std::move(text);
}

}  // namespace shell
