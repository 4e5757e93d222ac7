/*
 * Stores one text and passes its changes on to the labels that show it. LocalizeMe puts itself on
 * the list and takes itself off; LocalizeAsset stores a string and then has each listener redraw.
 * Code and content reach a record by key through the container, so they share the same object.
 */
#include "shell/localization/scriptable_text.h"

#include "shell/localization/localize_me.h"
#include "shell/localization/scriptable_text_container.h"

namespace shell {

// Tells no listener, unlike LocalizeAsset; the container uses it on records it has just made.
void ScriptableText::SetData(int number, std::string text) {
  numberInXML = number;
  textData = std::move(text);
}

void ScriptableText::LocalizeAsset(std::string text) {
  textData = std::move(text);
  Refresh();
}

void ScriptableText::Refresh() const {
  // Goes through a copy because a refresh raises an event whose handlers may enable or disable
  // labels, which changes the list.
  for (const Ref<LocalizeMe>& listener : List(listeners)) {
    if (listener) listener->RefreshMe();
  }
}

void ScriptableText::RegisterNewListener(LocalizeMe& component) {
  // OnEnable and SetTextContainer may both register the same label; a second entry would redraw it
  // twice and could outlast one removal.
  if (!listeners.Contains(&component)) listeners.push_back(component);
}

void ScriptableText::DeleteListener(LocalizeMe& component) { listeners.Remove(&component); }

const std::string& Localized(std::string_view key) {
  const Shared<ScriptableText> text = ScriptableTextContainer::Instance()->Find(key);
  if (!text) Fault(fmt::format("there is no text \"{}\"", key));
  // This refers to the record's own string, which changes with the language; copy it to keep the
  // present wording.
  return text->textData;
}

}  // namespace shell

void platform::Codec<platform::Shared<shell::ScriptableText>>::Read(Shared<shell::ScriptableText>& text,
                                                                    const Reader& reader) {
  text = nullptr;
  // A null in the content is accepted and means no text, while an unknown key is refused.
  if (reader.json.IsNull()) return;
  const auto key = reader.As<std::string>();
  text = shell::ScriptableTextContainer::Instance()->Find(key);
  if (!text) reader.Refuse(fmt::format("there is no text \"{}\" in texts/English", key));
}
