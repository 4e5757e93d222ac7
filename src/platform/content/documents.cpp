#include "platform/content/documents.h"

#include <fstream>
#include <sstream>

#include "platform/content/bundles.h"
#include "platform/core/static.h"

namespace platform {
namespace {

Static<std::map<std::string, Json, std::less<>>> documents;

std::filesystem::path& Directory() {
  static auto directory = [] {
    const auto prefix = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
    const auto installed = prefix / "share/latchkey/content";
    return std::filesystem::is_directory(installed) ? installed : prefix / "content";
  }();
  return directory;
}

}  // namespace

void SetContentDirectory(std::filesystem::path directory) { Directory() = std::move(directory); }

const std::filesystem::path& ContentDirectory() { return Directory(); }

bool HasDocument(std::string_view path) {
  std::error_code error;
  return documents->contains(path) || std::filesystem::is_regular_file(Bundles::FileOf(path), error);
}

const Json& Document(std::string_view path) {
  if (const auto known = documents->find(path); known != documents->end()) return known->second;
  std::ostringstream text;
  std::ifstream file(Bundles::FileOf(path));
  if (!file) throw ContentError(fmt::format("{}: there is no such file in {}", path, Directory().string()));
  text << file.rdbuf();
  return documents->emplace(path, Json::Parse(text.view(), path)).first->second;
}

void ProvideDocument(std::string path, Json document) { (*documents)[std::move(path)] = std::move(document); }

}  // namespace platform
