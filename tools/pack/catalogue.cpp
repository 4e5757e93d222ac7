/*
 * Gathers labels from documents and sounds, and lists them as JSON. A sound without labels of its
 * own is only noted at first; ToJson then enters it once for each document that mentions its name
 * and lends labels of the right sort. The adding methods share one mutex, but ToJson reads without
 * it, so it must run after all adding is done.
 */
#include "pack/catalogue.h"

#include "pack/bundles.h"
#include "pack/library.h"

namespace pack {
namespace {

constexpr const char *kSoundLabels = "soundLabels", *kMusicLabels = "musicLabels";

Json CheckedLabels(const Json& labels) {
  const auto isText = [](const Json& label) { return label.is_string(); };
  if (!labels.is_array() || !std::all_of(labels.begin(), labels.end(), isText))
    Refuse("{} is not a list of labels", labels.dump());
  return labels;
}

// Only string values count, at any depth, not the keys of objects: "play(creak)" gives "play" and
// "creak".
void GatherWords(const Json& value, std::set<std::string>& words) {
  if (value.is_string()) {
    for (std::string& word : Split(value.get_ref<const std::string&>(), " (),:;#=|/[]'\""))
      words.insert(std::move(word));
  } else if (value.is_structured()) {
    for (const Json& inner : value) GatherWords(inner, words);
  }
}

}  // namespace

void Catalogue::AddDocument(const std::string& file, Json& document) {
  File listed;
  if (document.contains("items") && document["items"].is_array()) {
    for (int index = 0; Json & item : document["items"]) {
      // The index also counts items without labels, so that the key stays the item's position in
      // the document.
      const std::string key = fmt::format("{}#{}", file, index++);
      if (!item.contains("labels")) continue;
      listed.entries.push_back({key, "Node", CheckedLabels(Take(item, "labels"))});
      if (!item.contains("source")) item["source"] = file;
    }
  }
  for (const char* member : {kSoundLabels, kMusicLabels}) {
    if (document.contains(member)) listed.lentLabels[member] = CheckedLabels(Take(document, member));
  }
  // Comes after the labels are taken out, so that their own text does not count as a mention.
  if (!listed.lentLabels.empty()) GatherWords(document, listed.words);
  const std::lock_guard lock(mutex);
  files[file] = std::move(listed);
}

void Catalogue::AddSound(const std::string& file, const std::string& name, const Json& labels) {
  const std::lock_guard lock(mutex);
  // Labels are null, the text "musicLabels", or a list; the first two mean that they are borrowed.
  if (labels.is_null() || labels == kMusicLabels) {
    unlabelledSounds.emplace(file, name, labels.is_null() ? kSoundLabels : kMusicLabels);
  } else {
    files[file].entries.push_back({file + "#" + name, "Sound", CheckedLabels(labels)});
  }
}

void Catalogue::AddBundle(const std::string& name, Json bundle) {
  const std::lock_guard lock(mutex);
  bundles[name] = std::move(bundle);
}

Json Catalogue::ToJson(bool ofTests) const {
  Json entries = Json::array();
  const auto add = [&](const Entry& entry) {
    entries.push_back({{"key", entry.key}, {"kind", entry.kind}, {"labels", entry.labels}});
    if (const std::string level = LevelFolderOf(entry.key); !level.empty())
      entries.back()["bundle"] = BundleName(level);
  };
  for (const auto& [path, file] : files) {
    if (path.starts_with("tests/") != ofTests) continue;
    std::ranges::for_each(file.entries, add);
    for (const auto& [soundFile, name, member] : unlabelledSounds) {
      // Test documents may lend labels to the game's sounds, but the game's list never shows a
      // sound from the tests.
      const bool isVisible = ofTests || !soundFile.starts_with("tests/");
      if (!isVisible || !file.words.contains(name) || !file.lentLabels.contains(member)) continue;
      add({soundFile + "#" + name, "Sound", file.lentLabels.at(member)});
    }
  }
  return {{"entries", entries}, {"bundles", ofTests ? Json::object() : Json(bundles)}};
}

}  // namespace pack
