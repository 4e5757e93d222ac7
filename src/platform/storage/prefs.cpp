/*
 * Holds the preferences in memory and writes the changed ones to a database in the data directory.
 * Getters and setters touch only the map; a setter also notes the key as changed, and Commit hands
 * the noted keys to the database together. Open needs a claimed data directory, because it asks
 * DataDirectory for the file's path; without Open the same calls work on memory alone.
 */
#include "platform/storage/prefs.h"

#include "platform/core/log.h"
#include "platform/core/static.h"
#include "platform/storage/data_directory.h"
#include "platform/storage/prefs_database.h"
#include "platform/storage/string_array.h"

namespace platform {
namespace {

constexpr std::string_view kFileName = "prefs.db";

struct Store {
  PrefsDatabase::Values values;
  // Keys touched since the last successful Commit. One that is here but not in `values` has been
  // deleted, and the database removes its row.
  PrefsDatabase::Keys changed;
  std::unique_ptr<PrefsDatabase> database;
};

Static<Store> prefStore;
Static<bool> lostEarlierPlay;

template <class T>
const T* Find(std::string_view key) {
  const auto found = prefStore->values.find(key);
  return found == prefStore->values.end() ? nullptr : std::get_if<T>(&found->second);
}

// Setting an equal value leaves `changed` alone and so costs no write. An old value of another
// type is not found by Find<T> and is replaced, type and all.
template <class T>
void Set(std::string_view key, T value) {
  if (const T* old = Find<T>(key); old && *old == value) return;
  prefStore->values.insert_or_assign(std::string(key), std::move(value));
  prefStore->changed.emplace(key);
}

}  // namespace

int Prefs::GetInt(std::string_view key, int fallback) {
  const int* value = Find<int>(key);
  return value ? *value : fallback;
}

float Prefs::GetFloat(std::string_view key, float fallback) {
  const float* value = Find<float>(key);
  return value ? *value : fallback;
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
  const std::string* value = Find<std::string>(key);
  return value ? *value : std::string(fallback);
}

List<std::string> Prefs::GetStringArray(std::string_view key) {
  if (!Has(key)) return {};
  if (auto elements = SplitStringArray(GetString(key))) return std::move(*elements);
  LogError("The preference \"{}\" holds no array of strings.", key);
  return {};
}

void Prefs::SetInt(std::string_view key, int value) { Set(key, value); }
void Prefs::SetFloat(std::string_view key, float value) { Set(key, value); }
void Prefs::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

bool Prefs::SetStringArray(std::string_view key, const List<std::string>& values) {
  const std::optional<std::string> text = JoinStringArray(values);
  if (text) {
    Set(key, *text);
  } else {
    LogError("An element of \"{}\" is too long to be stored.", key);
  }
  return text.has_value();
}

bool Prefs::IsSaved() { return prefStore->changed.empty(); }

bool Prefs::Has(std::string_view key) { return prefStore->values.contains(key); }

void Prefs::Delete(std::string_view key) {
  if (prefStore->values.erase(std::string(key)) > 0) prefStore->changed.emplace(key);
}

void Prefs::DeleteAll() {
  // The keys have to be noted before the map is cleared, or their rows would stay in the database
  // and return at the next load.
  for (const auto& [key, value] : prefStore->values) prefStore->changed.insert(key);
  prefStore->values.clear();
}

std::string Prefs::ToText(std::string_view key) {
  const auto found = prefStore->values.find(key);
  if (found == prefStore->values.end()) return "";
  return std::visit([](const auto& value) { return fmt::format("{}", value); }, found->second);
}

void Prefs::Open() {
  Close();
  auto database = std::make_unique<PrefsDatabase>(DataDirectory::PathOf(kFileName));
  // If Load throws, the store stays empty and without a database. LostEarlierPlay is asked
  // afterwards because Load is what determines it.
  prefStore->values = database->Load();
  lostEarlierPlay = database->LostEarlierPlay();
  prefStore->database = std::move(database);
}

bool Prefs::LostEarlierPlay() { return *lostEarlierPlay; }

void Prefs::Commit() {
  if (prefStore->changed.empty()) return;
  try {
    if (prefStore->database) prefStore->database->Store(prefStore->values, prefStore->changed);
    // Clearing comes after Store, so that a throw leaves the keys noted for the next Commit.
    prefStore->changed.clear();
    DataDirectory::ReportSaved();
  } catch (const std::exception& error) {
    DataDirectory::ReportSavingFailed(fmt::format("Progress cannot be saved ({}); trying again.", error.what()));
  }
}

void Prefs::Close() {
  Commit();
  *prefStore = {};
}

}  // namespace platform
