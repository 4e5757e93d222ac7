/*
 * Finds content files in the content directory or in bundles that are fetched from a server and
 * cached. `Download` requests a bundle, has `Install` check and unpack it in the background, and
 * gives callers who ask meanwhile the same future. Afterwards `FileOf` leads paths into the
 * bundle's cache folder. That folder gets its final name only when it is complete, so `IsMissing`
 * needs only to look whether it exists.
 */
#include "platform/content/bundles.h"

#include <unistd.h>
#include <zip.h>

#include "platform/content/documents.h"
#include "platform/core/log.h"
#include "platform/core/sha256.h"
#include "platform/core/static.h"
#include "platform/core/strings.h"
#include "platform/net/web.h"
#include "platform/storage/data_directory.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr int kLongestDownloadSeconds = 600;
constexpr const char* kCache = "Bundles";

Static<std::string> server;
Static<std::set<std::string>> builtIn;
// Only downloads under way; an entry goes just before its answer is delivered.
Static<std::map<std::string, Future<bool>>> downloads;
Static<std::set<std::string>> cameDamaged;

const Json& Listing(const std::string& name) { return Document("catalogue.json")["bundles"][name]; }

bool IsRemote(const std::string& name) {
  return Bundles::HasServer() && !builtIn->contains(name) && Listing(name).IsObject();
}

/// Named by its hash, so that another version is never taken for it.
fs::path CacheFolder(const std::string& name) {
  return DataDirectory::PathOf(kCache) / name / Listing(name)["sha256"].AsString();
}

bool StaysInside(const fs::path& path) {
  // Compares whole path components, so "a/../b" is refused and "a..b" is not. An entry such as
  // "art/" has no file name and is refused too, which fails the whole archive.
  return path.is_relative() && path.has_filename() && std::ranges::count(path, "..") == 0;
}

bool Extract(zip_t* archive, zip_uint64_t index, const fs::path& folder) {
  const char* name = zip_get_name(archive, index, 0);
  if (!name || !StaysInside(name)) return false;
  const fs::path path = folder / name;
  std::error_code error;
  // The error is not looked at, because opening the file below fails if the folder is absent.
  fs::create_directories(path.parent_path(), error);
  const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> from(zip_fopen_index(archive, index, 0), zip_fclose);
  const std::unique_ptr<FILE, int (*)(FILE*)> to(std::fopen(path.c_str(), "wb"), std::fclose);
  if (!from || !to) return false;

  std::array<char, 1 << 16> block;
  while (const zip_int64_t count = zip_fread(from.get(), block.data(), block.size())) {
    // Writes the block as a single item, so a short write counts as failure. A negative count is a
    // read error.
    if (count < 0 || std::fwrite(block.data(), count, 1, to.get()) != 1) return false;
  }
  // The data must reach the disk before `Unpack` renames the folder, or a crash could leave a
  // complete-looking folder with incomplete files.
  return std::fflush(to.get()) == 0 && fsync(fileno(to.get())) == 0;
}

bool ExtractAll(std::string_view zip, const fs::path& folder) {
  // The 0 leaves the buffer with the caller, so `zip` must outlive the archive.
  zip_source_t* source = zip_source_buffer_create(zip.data(), zip.size(), 0, nullptr);
  const std::unique_ptr<zip_t, void (*)(zip_t*)> archive(
      source ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr, zip_discard);
  if (!archive) {
    // An opened archive takes over the source; after a failure it is still ours to free.
    zip_source_free(source);
    return false;
  }
  for (zip_int64_t index = 0; index < zip_get_num_entries(archive.get(), 0); ++index) {
    if (!Extract(archive.get(), index, folder)) return false;
  }
  return true;
}

struct Installed {
  std::string error;     // empty when it is in
  bool damaged = false;  // the server answered with something else than the bundle
};

Installed Install(const WebResponse& response, const std::string& sha256, const fs::path& folder) {
  // A failure without an answer, such as a lost connection, does not count as damage.
  const bool answered = response.wrongLength || response.result == WebResponse::Result::HttpError;
  if (!response.IsOk()) return {response.error, answered};
  // Checked before the disk is touched, so a wrong answer does not cost the older version.
  if (Sha256(response.body) != sha256) return {"It is not the bundle that the catalogue lists", true};
  std::error_code ignored;
  // `folder` is cache/name/hash, so its parent holds all versions of this one bundle.
  fs::remove_all(folder.parent_path(), ignored);  // older versions, and what a crash left
  // The right bundle that cannot be written out is the device's trouble, such as a full disk.
  if (!Bundles::Unpack(response.body, folder)) return {"It cannot be unpacked"};
  return {};
}

}  // namespace

void Bundles::UseServer(std::string address) {
  // `AddressOf` simply joins the two, so the slash must be there.
  if (!address.empty() && !address.ends_with('/')) address += '/';
  server = std::move(address);
}

bool Bundles::HasServer() { return !server->empty(); }
std::string Bundles::AddressOf(std::string_view file) { return *server + Web::PercentEncode(file); }
void Bundles::KeepBuiltIn(std::string name) { builtIn->insert(std::move(name)); }
int64_t Bundles::SizeOf(const std::string& name) { return Listing(name)["size"].AsInteger(); }

bool Bundles::CameDamaged(const std::string& name) { return cameDamaged->contains(name); }

bool Bundles::IsMissing(const std::string& name) {
  std::error_code error;
  return IsRemote(name) && !fs::is_directory(CacheFolder(name), error);
}

Future<bool> Bundles::Download(const std::string& name) {
  // Also true at once for a bundle that is not remote.
  if (!IsMissing(name)) return Future<bool>::Of(true);
  if (downloads->contains(name)) return downloads->at(name);

  const auto finish = [name](const Installed& installed) {
    if (!installed.error.empty()) LogWarning("The download of {} failed: {}", name, installed.error);
    if (installed.damaged) {
      cameDamaged->insert(name);
    } else {
      cameDamaged->erase(name);
    }
    // `extract` takes the entry out before `Deliver` runs, so whoever is waiting may start a new
    // download or clear the cache.
    downloads->extract(name).mapped().Deliver(installed.error.empty());
  };
  const WebLimits limits{kLongestDownloadSeconds, static_cast<size_t>(SizeOf(name))};
  Web::Get(AddressOf(Listing(name)["file"].AsString()), limits).Then([name, finish](const WebResponse& response) {
    // The catalogue is read here, before the work moves to the background, and `Install` gets its
    // own copies.
    InBackground(std::bind_front(Install, response, Listing(name)["sha256"].AsString(), CacheFolder(name)))
        .Then(finish);
  });
  // Creates the entry that `finish` takes out, so `finish` must not run before this line.
  return (*downloads)[name];
}

bool Bundles::ClearCache() {
  // An install under way may be writing into the cache.
  if (!downloads->empty()) return false;
  std::error_code error;
  fs::remove_all(DataDirectory::PathOf(kCache), error);
  return !error;
}

fs::path Bundles::FileOf(std::string_view path) {
  if (HasServer() && path.starts_with("worlds/")) {
    const List<std::string> names = Split(path, '/');
    // "worlds/forest/night/lid.png" belongs to the bundle "forest_night". The whole path is kept
    // below the cache folder, so entries in the archive must start with "worlds/" too.
    const std::string bundle = names.Count() > 3 ? names[1] + "_" + names[2] : "";
    if (IsRemote(bundle) && !IsMissing(bundle)) return CacheFolder(bundle) / path;
  }
  return ContentDirectory() / path;
}

bool Bundles::Unpack(std::string_view zip, const fs::path& folder) {
  // A sibling of `folder`, so the rename stays within one directory and happens in a single step.
  const fs::path unfinished = folder.string() + ".part";
  std::error_code error, ignored;
  const bool extracted = ExtractAll(zip, unfinished);
  if (extracted) fs::rename(unfinished, folder, error);
  // Clears up after a failure; after a successful rename there is nothing left to remove.
  fs::remove_all(unfinished, ignored);
  return extracted && !error;
}

}  // namespace platform
