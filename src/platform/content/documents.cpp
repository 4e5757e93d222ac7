/*
 * Reads packed JSON files and caches them parsed, at two levels. `documents` holds what the
 * running launch uses and is what `Document` returns references into; `Kept`, behind its own lock,
 * can save the parsing for later launches. `ReadAhead` runs `Read` on another thread and leaves a
 * future, which `Document` collects on first use. Documents from `ProvideDocument` go straight
 * into `documents` and are marked so that `ForgetDocument` spares them.
 */
#include "platform/content/documents.h"

#include <fstream>
#include <future>
#include <mutex>
#include <set>
#include <sstream>

#include "platform/content/bundles.h"
#include "platform/core/static.h"

namespace platform {
namespace {

using Parsed = std::shared_ptr<const Json>;

Static<std::map<std::string, Parsed, std::less<>>> documents;
Static<std::map<std::string, std::future<Parsed>, std::less<>>> readingAhead;
Static<std::set<std::string, std::less<>>> provided;

/// Parsed documents that outlive a launch, for a process that launches the game many times. One is used again only
/// while its file holds the very same text; the least recently used go first past the budget.
struct Kept {
  struct Entry {
    std::string text;
    Parsed json;
    uint64_t used = 0;
  };
  std::mutex lock;  // documents are also read ahead on other threads
  size_t budget = 0;
  // The sum of the text sizes in `entries`; `Keep` adjusts it with every entry that it adds or
  // drops.
  size_t bytes = 0;
  uint64_t uses = 0;
  std::map<std::pair<std::string, std::string>, Entry> entries;  // by file and by the name it is read as

  Parsed Find(const std::pair<std::string, std::string>& key, const std::string& text) {
    const std::scoped_lock locked(lock);
    const auto found = entries.find(key);
    if (found == entries.end() || found->second.text != text) return nullptr;
    found->second.used = ++uses;
    return found->second.json;
  }

  void Keep(std::pair<std::string, std::string> key, std::string text, Parsed json) {
    const std::scoped_lock locked(lock);
    // Nothing bigger than the whole budget gets in, so the eviction loop below ends at the latest
    // when `entries` is empty and `bytes` is 0.
    if (text.size() > budget) return;
    if (const auto old = entries.find(key); old != entries.end()) {
      bytes -= old->second.text.size();
      entries.erase(old);
    }
    // With a budget of 100, 90 bytes held and 30 to add, dropping an oldest entry of 40 leaves 50,
    // and the new total of 80 fits.
    while (bytes + text.size() > budget) {
      const auto oldest = std::ranges::min_element(entries, {}, [](const auto& entry) { return entry.second.used; });
      bytes -= oldest->second.text.size();
      entries.erase(oldest);
    }
    bytes += text.size();
    entries.emplace(std::move(key), Entry{std::move(text), std::move(json), ++uses});
  }
};

Kept& KeptDocuments() {
  static Kept kept;
  return kept;
}

std::filesystem::path& Directory() {
  static auto directory = [] {
    // For a program at /opt/game/bin/run the prefix is /opt/game.
    const auto prefix = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
    const auto installed = prefix / "share/latchkey/content";
    return std::filesystem::is_directory(installed) ? installed : prefix / "content";
  }();
  return directory;
}

Parsed Read(const std::filesystem::path& file, std::string_view path, const std::filesystem::path& directory) {
  std::ostringstream read;
  std::ifstream stream(file);
  if (!stream) throw ContentError(fmt::format("{}: there is no such file in {}", path, directory.string()));
  read << stream.rdbuf();
  std::string text = std::move(read).str();
  Kept& kept = KeptDocuments();
  std::pair<std::string, std::string> key{file.string(), std::string(path)};
  // The file is read in full even on a hit, as its text is what proves the kept document current;
  // only the parsing is saved.
  if (Parsed known = kept.Find(key, text)) return known;
  auto json = std::make_shared<const Json>(Json::Parse(text, path));
  kept.Keep(std::move(key), std::move(text), json);
  return json;
}

}  // namespace

void KeepDocumentsAcrossLaunches(size_t budget) {
  Kept& kept = KeptDocuments();
  const std::scoped_lock locked(kept.lock);
  kept.budget = budget;
  if (budget > 0) return;
  kept.entries.clear();
  kept.bytes = 0;
}

void SetContentDirectory(std::filesystem::path directory) {
  // Destroying a future from `std::async` waits for its task, so the reads begun under the old
  // directory are done before it is replaced.
  readingAhead->clear();
  Directory() = std::move(directory);
}

const std::filesystem::path& ContentDirectory() { return Directory(); }

bool HasDocument(std::string_view path) {
  std::error_code error;
  return documents->contains(path) || std::filesystem::is_regular_file(Bundles::FileOf(path), error);
}

const Json& Document(std::string_view path) {
  if (const auto known = documents->find(path); known != documents->end()) return *known->second;
  if (const auto ahead = readingAhead->find(path); ahead != readingAhead->end()) {
    // Taken out before `get`, which rethrows a fault of the read: the failed entry is then gone,
    // and the next call reads the file afresh.
    std::future<Parsed> reading = std::move(ahead->second);
    readingAhead->erase(ahead);
    return *documents->emplace(path, reading.get()).first->second;
  }
  return *documents->emplace(path, Read(Bundles::FileOf(path), path, Directory())).first->second;
}

void ReadAhead(std::string_view path) {
  if (documents->contains(path) || readingAhead->contains(path)) return;
  // Everything the task needs is resolved here and copied, so that it touches neither the caller's
  // text nor the directory setting, which may change meanwhile.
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
  (*documents)[std::move(path)] = std::make_shared<const Json>(std::move(document));
}

}  // namespace platform
