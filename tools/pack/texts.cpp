/*
 * Merges folders of XML texts, one folder for each language, into one XML string for each language
 * id in languages.json. ReadFeatures reads a folder into entries grouped by file. English is read
 * first, as it is both the measure for translations and what fills their gaps. A translation must
 * have the same entries in the same order, with the same placeholders, or the merge is refused.
 */
#include "pack/texts.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <pugixml.hpp>
#include <regex>
#include <set>
#include <sstream>

namespace pack {
namespace {

constexpr const char* kEnglish = "English";

struct Entry {
  std::string id, text;
};

/// One source file.
struct Feature {
  std::vector<Entry> entries;
  bool optional = false;  // a language may leave the whole file out
};

/// By file name.
using Features = std::map<fs::path, Feature>;

std::string TextOf(const pugi::xml_node& element) {
  static const std::regex kSourceLineBreak(R"(\s*\n\s*)");
  std::string text;
  for (const pugi::xml_node& child : element.children()) {
    const std::string name = child.name();
    // Text and CDATA nodes have no name. A line break in them, with the blanks around it, shrinks
    // to one space; only a br element gives a real one.
    if (name.empty()) {
      text += std::regex_replace(child.value(), kSourceLineBreak, " ");
    } else if (name == "br") {
      text += '\n';
    } else if (name == "b" || name == "u") {
      // The tags become plain characters of the text here, and are escaped when ToXml saves them.
      text += fmt::format("<{0}>{1}</{0}>", name, TextOf(child));
    } else {
      Refuse("<{}> cannot stand in a text; put other markup in a CDATA section", name);
    }
  }
  return text;
}

Feature ReadFeature(const fs::path& file) {
  pugi::xml_document document;
  // pugixml drops text made only of blanks by default, which would join two bold words that have
  // just a space between them.
  const auto parsed = document.load_file(file.c_str(), pugi::parse_default | pugi::parse_ws_pcdata);
  if (!parsed) Refuse("{} at byte {}", parsed.description(), parsed.offset);

  Feature feature{.optional = document.document_element().attribute("optional").as_bool()};
  std::set<std::string> ids;
  for (const pugi::xml_node& element : document.document_element().children()) {
    if (element.type() != pugi::node_element) continue;
    const Entry entry{element.attribute("id").value(), TextOf(element)};
    if (element.name() != std::string("text") || entry.id.empty()) Refuse("an entry is <text id=\"...\">");
    if (!ids.insert(entry.id).second) Refuse("\"{}\" is there twice", entry.id);
    if (entry.text.empty()) Refuse("\"{}\" is empty", entry.id);
    feature.entries.push_back(entry);
  }
  return feature;
}

std::string ShortName(const fs::path& file) { return file.parent_path().filename() / file.filename(); }

Features ReadFeatures(const fs::path& folder) {
  Features features;
  for (const fs::path& file : fs::directory_iterator(folder)) {
    if (file.extension() != ".xml") continue;
    // Directory order is not fixed, but the map sorts by file name, so the output order is stable.
    features[file.filename()] = Within(ShortName(file), [&] { return ReadFeature(file); });
  }
  return features;
}

// A multiset ignores order but counts repeats: a translation may move "[a]" behind "[b]", but may
// not drop one of two "[a]".
std::multiset<std::string> PlaceholdersOf(const std::string& text) {
  static const std::regex kPlaceholder(R"(\[\w+\]|\{\{\w+\}\})");
  return {std::sregex_token_iterator(text.begin(), text.end(), kPlaceholder), std::sregex_token_iterator()};
}

void CheckTranslation(const std::vector<Entry>& entries, const std::vector<Entry>& english) {
  // Compares by position, so the first difference is the one reported: "a, c" against the English
  // "a, b, c" fails with "c" standing where English has "b".
  for (size_t i = 0; i < english.size(); ++i) {
    const std::string& id = english[i].id;
    if (i >= entries.size()) Refuse("\"{}\" is missing", id);
    if (entries[i].id != id) Refuse("\"{}\" stands where English has \"{}\"", entries[i].id, id);
    const auto wanted = PlaceholdersOf(english[i].text);
    if (PlaceholdersOf(entries[i].text) != wanted) {
      Refuse("\"{}\" must have the placeholders of English: ({})", id, fmt::join(wanted, " "));
    }
  }
  // All English entries have matched by now, so the first surplus one stands right behind them.
  if (entries.size() > english.size()) Refuse("English has no \"{}\"", entries[english.size()].id);
}

Features ReadTranslation(const fs::path& folder, const Features& english) {
  Features features = ReadFeatures(folder);
  for (const auto& [name, feature] : features) {
    if (!english.contains(name)) Refuse("{}: English has no such file", ShortName(folder / name));
    Within(ShortName(folder / name), [&] { CheckTranslation(feature.entries, english.at(name).entries); });
  }
  for (const auto& [name, feature] : english) {
    // emplace succeeds only where the translation lacks the file, and then puts the English one in
    // its place. Whether that is allowed is decided by the mark in the English file, not by one in
    // a translation.
    if (features.emplace(name, feature).second && !feature.optional) Refuse("{} is missing", ShortName(folder / name));
  }
  return features;
}

/// The game finds a text by its position, so the file holds no declaration and no comment.
std::string ToXml(const Features& features) {
  pugi::xml_document document;
  pugi::xml_node root = document.append_child("root");
  // Files come in name order and entries in English order, so a position means the same text in
  // each language.
  for (const auto& [name, feature] : features) {
    for (const Entry& entry : feature.entries) {
      pugi::xml_node line = root.append_child("line");
      // Entry "start" of menu.xml gets the id "menu.start", so two files may use the same entry
      // id.
      line.append_attribute("id") = (name.stem().string() + "." + entry.id).c_str();
      line.text() = entry.text.c_str();
    }
  }
  std::ostringstream xml;
  document.save(xml, "", pugi::format_indent | pugi::format_no_declaration);
  return xml.str();
}

std::set<std::string> ReadLanguageIds(const fs::path& file) {
  const Json document = ParseJson(ReadFile(file));
  std::set<std::string> ids;
  for (const Json& language : document.at("languagesSos")) ids.insert(language.at("languageID").get<std::string>());
  return ids;
}

}  // namespace

std::map<std::string, std::string> MergeTexts(const fs::path& folder) {
  const std::set<std::string> ids = ReadLanguageIds(folder / "languages.json");
  for (const fs::path& path : fs::directory_iterator(folder)) {
    // The merge goes by the listed ids, so the texts in an unlisted folder would silently reach no
    // output.
    if (fs::is_directory(path) && !ids.contains(path.filename())) {
      Refuse("languages.json has no language {}", path.filename().string());
    }
  }
  const Features english = ReadFeatures(folder / kEnglish);
  std::map<std::string, std::string> files;
  for (const std::string& id : ids) {
    // A listed language without a folder gets the English texts throughout, whether or not their
    // files are optional.
    files[id] = ToXml(fs::exists(folder / id) ? ReadTranslation(folder / id, english) : english);
  }
  return files;
}

}  // namespace pack
