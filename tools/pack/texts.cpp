#include "texts.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>
#include <regex>
#include <set>
#include <sstream>

namespace pack {
namespace {

namespace fs = std::filesystem;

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

[[noreturn]] void Refuse(const fs::path& file, const std::string& reason) {
  throw std::runtime_error(fmt::format("{}: {}", file.string(), reason));
}

std::string TextOf(const pugi::xml_node& element, const fs::path& file) {
  static const std::regex kSourceLineBreak(R"(\s*\n\s*)");
  std::string text;
  for (const pugi::xml_node& child : element.children()) {
    const std::string name = child.name();
    if (name.empty()) {
      text += std::regex_replace(child.value(), kSourceLineBreak, " ");
    } else if (name == "br") {
      text += '\n';
    } else if (name == "b" || name == "u") {
      text += fmt::format("<{0}>{1}</{0}>", name, TextOf(child, file));
    } else {
      Refuse(file, fmt::format("<{}> cannot stand in a text; put other markup in a CDATA section", name));
    }
  }
  return text;
}

Feature ReadFeature(const fs::path& file) {
  pugi::xml_document document;
  const auto parsed = document.load_file(file.c_str(), pugi::parse_default | pugi::parse_ws_pcdata);
  if (!parsed) Refuse(file, fmt::format("{} at byte {}", parsed.description(), parsed.offset));

  Feature feature{.optional = document.document_element().attribute("optional").as_bool()};
  std::set<std::string> ids;
  for (const pugi::xml_node& element : document.document_element().children()) {
    if (element.type() != pugi::node_element) continue;
    const Entry entry{element.attribute("id").value(), TextOf(element, file)};
    if (element.name() != std::string("text") || entry.id.empty()) Refuse(file, "an entry is <text id=\"...\">");
    if (!ids.insert(entry.id).second) Refuse(file, fmt::format("\"{}\" is there twice", entry.id));
    if (entry.text.empty()) Refuse(file, fmt::format("\"{}\" is empty", entry.id));
    feature.entries.push_back(entry);
  }
  return feature;
}

Features ReadFeatures(const fs::path& folder) {
  Features features;
  for (const fs::path& file : fs::directory_iterator(folder)) {
    if (file.extension() == ".xml") features[file.filename()] = ReadFeature(file);
  }
  return features;
}

std::multiset<std::string> PlaceholdersOf(const std::string& text) {
  static const std::regex kPlaceholder(R"(\[\w+\]|\{\{\w+\}\})");
  return {std::sregex_token_iterator(text.begin(), text.end(), kPlaceholder), std::sregex_token_iterator()};
}

void CheckTranslation(const std::vector<Entry>& entries, const std::vector<Entry>& english, const fs::path& file) {
  for (size_t i = 0; i < english.size(); ++i) {
    const std::string& id = english[i].id;
    if (i >= entries.size()) Refuse(file, fmt::format("\"{}\" is missing", id));
    if (entries[i].id != id) Refuse(file, fmt::format("\"{}\" stands where English has \"{}\"", entries[i].id, id));
    const auto wanted = PlaceholdersOf(english[i].text);
    if (PlaceholdersOf(entries[i].text) != wanted) {
      Refuse(file, fmt::format("\"{}\" must have the placeholders of English: ({})", id, fmt::join(wanted, " ")));
    }
  }
  if (entries.size() > english.size()) Refuse(file, fmt::format("English has no \"{}\"", entries[english.size()].id));
}

Features ReadTranslation(const fs::path& folder, const Features& english) {
  Features features = ReadFeatures(folder);
  for (const auto& [name, feature] : features) {
    if (!english.contains(name)) Refuse(folder / name, "English has no such file");
    CheckTranslation(feature.entries, english.at(name).entries, folder / name);
  }
  for (const auto& [name, feature] : english) {
    if (features.emplace(name, feature).second && !feature.optional) Refuse(folder / name, "the file is missing");
  }
  return features;
}

/// The game finds a text by its position, so the file holds no declaration and no comment.
std::string ToXml(const Features& features) {
  pugi::xml_document document;
  pugi::xml_node root = document.append_child("root");
  for (const auto& [name, feature] : features) {
    for (const Entry& entry : feature.entries) {
      pugi::xml_node line = root.append_child("line");
      line.append_attribute("id") = (name.stem().string() + "." + entry.id).c_str();
      line.text() = entry.text.c_str();
    }
  }
  std::ostringstream xml;
  document.save(xml, "", pugi::format_indent | pugi::format_no_declaration);
  return xml.str();
}

std::set<std::string> ReadLanguageIds(const fs::path& file) {
  try {
    const auto document = nlohmann::json::parse(std::ifstream(file), nullptr, true, /*ignore_comments=*/true);
    std::set<std::string> ids;
    for (const auto& language : document.at("languagesSos")) ids.insert(language.at("languageID").get<std::string>());
    return ids;
  } catch (const nlohmann::json::exception& error) {
    Refuse(file, error.what());
  }
}

}  // namespace

std::map<std::string, std::string> MergeTexts(const fs::path& folder) {
  const std::set<std::string> ids = ReadLanguageIds(folder / "languages.json");
  for (const fs::path& path : fs::directory_iterator(folder)) {
    if (fs::is_directory(path) && !ids.contains(path.filename())) Refuse(path, "languages.json has no such language");
  }
  const Features english = ReadFeatures(folder / kEnglish);
  std::map<std::string, std::string> files;
  for (const std::string& id : ids) {
    files[id] = ToXml(fs::exists(folder / id) ? ReadTranslation(folder / id, english) : english);
  }
  return files;
}

}  // namespace pack
