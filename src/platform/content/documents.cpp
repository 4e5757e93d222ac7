#include "platform/content/documents.h"

#include <fstream>
#include <future>
#include <set>
#include <sstream>

#include "platform/content/bundles.h"
#include "platform/core/static.h"

namespace platform {
namespace {

Static<std::map<std::string, Json, std::less<>>> documents;
Static<std::map<std::string, std::future<Json>, std::less<>>> readingAhead;
Static<std::set<std::string, std::less<>>> provided;

std::filesystem::path& Directory() {
  static auto directory = [] {
    const auto prefix = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
    const auto installed = prefix / "share/latchkey/content";
    return std::filesystem::is_directory(installed) ? installed : prefix / "content";
  }();
  return directory;
}

Json Read(const std::filesystem::path& file, std::string_view path, const std::filesystem::path& directory) {
  std::ostringstream text;
  std::ifstream stream(file);
  if (!stream) throw ContentError(fmt::format("{}: there is no such file in {}", path, directory.string()));
  text << stream.rdbuf();
  return Json::Parse(text.view(), path);
}

}  // namespace

void SetContentDirectory(std::filesystem::path directory) {
  readingAhead->clear();
  Directory() = std::move(directory);
}

const std::filesystem::path& ContentDirectory() { return Directory(); }

bool HasDocument(std::string_view path) {
  std::error_code error;
  return documents->contains(path) || std::filesystem::is_regular_file(Bundles::FileOf(path), error);
}

const Json& Document(std::string_view path) {
  if (const auto known = documents->find(path); known != documents->end()) return known->second;
  if (const auto ahead = readingAhead->find(path); ahead != readingAhead->end()) {
    std::future<Json> reading = std::move(ahead->second);
    readingAhead->erase(ahead);
    return documents->emplace(path, reading.get()).first->second;
  }
  return documents->emplace(path, Read(Bundles::FileOf(path), path, Directory())).first->second;
}

void ReadAhead(std::string_view path) {
  if (documents->contains(path) || readingAhead->contains(path)) return;
  auto read = [file = Bundles::FileOf(path), path = std::string(path), directory = Directory()] {
    return Read(file, path, directory);
  };
  readingAhead->emplace(path, std::async(std::launch::async, std::move(read)));
}

void ForgetDocument(std::string_view path) {
  if (provided->contains(path)) return;
  if (const auto known = documents->find(path); known != documents->end()) documents->erase(known);
}

void ProvideDocument(std::string path, Json document) {
  readingAhead->erase(path);
  provided->insert(path);
  (*documents)[std::move(path)] = std::move(document);
}

}  // namespace platform
