/*
 * Keeps the game's files under one folder that this process has claimed with a file lock. Open
 * stores the lock and the folder's path in one shared claim; PathOf turns a name into a path below
 * that folder and throws while nothing is claimed, so Open has to come before any file access.
 * Write replaces a file by way of a draft, and its outcome sets or clears the flag in the claim
 * that holds back repeated failure messages.
 */
#include "platform/storage/data_directory.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <fstream>

#include "platform/core/log.h"
#include "platform/core/static.h"
#include "platform/device/host.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kOwnerOnly = 0600;

[[noreturn]] void ThrowSystemError() { throw std::system_error(errno, std::generic_category()); }

/// An open file or folder. Every operation throws when it fails.
class Descriptor {
 public:
  // The mode counts only when O_CREAT makes a new file. If open fails, the throw leaves the object
  // unbuilt, so the destructor never closes a negative number.
  Descriptor(const fs::path& path, int flags) : number(open(path.c_str(), flags | O_CLOEXEC, kOwnerOnly)) {
    if (number < 0) ThrowSystemError();
  }
  Descriptor(const Descriptor&) = delete;
  ~Descriptor() { close(number); }

  /// False if somebody else holds the lock. The system drops it when the process ends, however it ends.
  bool TryLock() const { return flock(number, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK; }

  // One call may take only part of the bytes: if 4096 of 10000 go through, the loop carries on
  // with the other 5904. An interrupted call is repeated.
  void Write(std::string_view bytes) const {
    while (!bytes.empty()) {
      const ssize_t written = write(number, bytes.data(), bytes.size());
      if (written < 0 && errno != EINTR) ThrowSystemError();
      if (written > 0) bytes.remove_prefix(written);
    }
  }

  void Sync() const {
    if (fsync(number) != 0) ThrowSystemError();
  }

 private:
  int number;
};

struct Claim {
  fs::path folder;
  std::unique_ptr<Descriptor> lock;
  bool savingFailed = false;
};

Static<Claim> claim;
Static<std::string> savingFailedNotice{"Your progress cannot be saved right now. Check your device's storage."};

// The draft is synced before the rename, or a power cut could leave the real name on incomplete
// data. Syncing the folder afterwards makes the rename itself durable.
void Replace(const fs::path& file, const fs::path& draft, std::string_view bytes) {
  fs::create_directories(file.parent_path());
  const Descriptor out(draft, O_WRONLY | O_CREAT | O_TRUNC);
  out.Write(bytes);
  out.Sync();
  fs::rename(draft, file);
  Descriptor(file.parent_path(), O_RDONLY | O_DIRECTORY).Sync();
}

}  // namespace

fs::path DataDirectory::Default() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome && fs::path(dataHome).is_absolute()) return fs::path(dataHome) / "latchkey";
  const char* home = std::getenv("HOME");
  if (!home || !*home) throw std::runtime_error("There is no home directory to save in: give --data-dir.");
  return fs::path(home) / ".local/share/latchkey";
}

void DataDirectory::Open(const fs::path& folder) {
  // Needed even for the same folder: flock treats a second open of the lock file as a rival, so
  // the game would lock itself out. A lock file left by an earlier run is no obstacle, as its mere
  // existence claims nothing.
  Close();
  std::unique_ptr<Descriptor> lock;
  try {
    fs::create_directories(folder);
    lock = std::make_unique<Descriptor>(folder / kLockName, O_RDWR | O_CREAT);
  } catch (const std::system_error& error) {
    throw std::runtime_error(fmt::format("Cannot save in {}: {}.", folder.string(), error.code().message()));
  }
  if (!lock->TryLock()) throw std::runtime_error(fmt::format("The game is already running on {}.", folder.string()));
  *claim = {fs::absolute(folder), std::move(lock)};
}

void DataDirectory::Close() { *claim = {}; }

fs::path DataDirectory::PathOf(std::string_view name) {
  if (!claim->lock) throw std::logic_error("no data directory is open");
  // Without its root, "/a/b.png" becomes "a/b.png"; joining an absolute path would discard the
  // folder. A ".." component is refused even in "a/../b", while a name such as "a..b" passes.
  const fs::path relative = fs::path(name).relative_path();
  if (std::find(relative.begin(), relative.end(), "..") != relative.end()) {
    throw std::invalid_argument(fmt::format("\"{}\" leads out of the data directory", name));
  }
  return claim->folder / relative;
}

bool DataDirectory::Exists(std::string_view name) {
  std::error_code ignored;
  return fs::exists(PathOf(name), ignored);
}

std::optional<std::string> DataDirectory::Read(std::string_view name) {
  const fs::path file = PathOf(name);
  std::error_code error;
  const uintmax_t size = fs::file_size(file, error);
  if (error) return std::nullopt;
  std::string bytes(size, '\0');
  // Fails too if the file has shrunk since its size was taken. An empty file gives an empty
  // string, not nothing.
  if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
  return bytes;
}

bool DataDirectory::Write(std::string_view name, std::string_view bytes) {
  const fs::path file = PathOf(name);
  const fs::path draft = file.string() + ".draft";
  try {
    Replace(file, draft, bytes);
    ReportSaved();
    return true;
  } catch (const std::system_error& error) {
    ReportSavingFailed(fmt::format("Cannot write {}: {}.", file.string(), error.code().message()));
    std::error_code ignored;
    fs::remove(draft, ignored);
    return false;
  }
}

bool DataDirectory::Remove(std::string_view name) {
  std::error_code ignored;
  return fs::remove(PathOf(name), ignored);
}

void DataDirectory::ReportSavingFailed(std::string_view line) {
  if (std::exchange(claim->savingFailed, true)) return;
  Announce(LogLevel::Error, line);
  Host::ToastMessage(*savingFailedNotice);
}

void DataDirectory::ReportSaved() { claim->savingFailed = false; }

void DataDirectory::SetSavingFailedNotice(std::string text) { savingFailedNotice = std::move(text); }

}  // namespace platform
