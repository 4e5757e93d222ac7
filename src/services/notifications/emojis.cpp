/*
 * Turns emoji numbers from content into escaped text for notifications, and passes decoding and
 * toasts on to the host. An authored name or number is expanded and range-checked on loading, then
 * looked up in the emoji list. The result is still escaped, so callers pass it through
 * EmojiDecoder before showing it.
 */
#include "services/notifications/emojis.h"

#include "platform/content/content.h"
#include "platform/content/xml.h"
#include "platform/core/static.h"
#include "platform/device/host.h"

// The highest valid index, not a count: the enum ends with `first_place_medal` at 824, and the
// check below includes it.
template <>
inline constexpr int platform::kEnumLimit<services::Emojis::EmojiType> = 824;

namespace services {
namespace {

// Read once a launch: each notification's text takes several emojis from it.
platform::Static<std::optional<std::vector<platform::XmlNode>>> emojiList;

const std::vector<platform::XmlNode>& EmojiList() {
  if (!*emojiList) emojiList = platform::ReadXmlChildren(platform::Content::Text("Emoji/Emoji.xml").value());
  return **emojiList;
}

std::string Escaped(const List<Emojis::OneEmoji>& emojis) {
  std::string text;
  for (const auto& emoji : emojis) text += Emojis::VratiEmoji(emoji.oneEmoji);
  // An empty set gives no text at all, so the notification gets no stray space.
  return emojis.empty() ? "" : text + " ";
}

// Lets content write an emoji in short: "winking_face" becomes {"oneEmoji": 6}, and a bare 40
// becomes {"oneEmoji": 40}. An unknown name is passed on unchanged as a string.
Json ExpandEmoji(const Json& authored) {
  if (authored.IsObject()) return authored;
  const auto named = authored.IsString() ? ParseEnum<Emojis::EmojiType>(authored.AsString()) : std::nullopt;
  return Json::Object{{"oneEmoji", named ? Json(static_cast<int>(*named)) : authored}};
}

}  // namespace

REGISTER(Emojis::OneEmoji) {
  FIELDS(oneEmoji);
  type.Shorthand(&ExpandEmoji);
  type.Require("there is no such emoji",
               [](const OneEmoji& emoji) { return emoji.oneEmoji >= 0 && emoji.oneEmoji <= kEnumLimit<EmojiType>; });
}
REGISTER(Emojis::Emotikoni) { FIELDS(ime_notifikacije, nizEmotikonaPreNotifikacije, nizEmotikonaPosleNotifikacije); }
REGISTER(Emojis) { FIELDS(notifEmotikoni, notifTitleEmotikoni); }
REGISTER(MiscellaneousHelper) { OPERATIONS(ShowToastMessage); }

// The list writes bytes as \xF0\x9F, which becomes %F0%9F here. An index outside the list throws.
std::string Emojis::VratiEmoji(int emojiTip) { return ReplaceAll(EmojiList().at(emojiTip).text, "\\x", "%"); }

// `notif` is the position of an emoji set, not a notification id, and is not checked here.
std::string Emojis::VratiEmotikonePreNotifikacije(int notif) const {
  return Escaped(notifEmotikoni[notif].nizEmotikonaPreNotifikacije);
}

std::string Emojis::VratiEmotikonePosleNotifikacije(int notif) const {
  return Escaped(notifEmotikoni[notif].nizEmotikonaPosleNotifikacije);
}

std::string Emojis::VratiTitleEmotikonePreNotifikacije(int notif) const {
  return Escaped(notifTitleEmotikoni[notif].nizEmotikonaPreNotifikacije);
}

std::string Emojis::VratiTitleEmotikonePosleNotifikacije(int notif) const {
  return Escaped(notifTitleEmotikoni[notif].nizEmotikonaPosleNotifikacije);
}

void MiscellaneousHelper::Awake() {
  _instance = this;
  Host::Call("SetMyActivity");
}

std::string MiscellaneousHelper::EmojiDecoder(std::string_view text) { return Host::EmojiDecoder(text); }
void MiscellaneousHelper::ShowToastMessage(std::string_view message) { Host::ToastMessage(message); }

}  // namespace services
