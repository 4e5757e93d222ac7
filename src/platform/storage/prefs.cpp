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
  PrefsDatabase::Keys changed;
  std::unique_ptr<PrefsDatabase> database;
};

Static<Store> store;
Static<bool> lostEarlierPlay;

template <class T>
const T* Find(std::string_view key) {
  const auto found = store->values.find(key);
  return found == store->values.end() ? nullptr : std::get_if<T>(&found->second);
}

template <class T>
void Set(std::string_view key, T value) {
  if (const T* old = Find<T>(key); old && *old == value) return;
  store->values.insert_or_assign(std::string(key), std::move(value));
  store->changed.emplace(key);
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

bool Prefs::IsSaved() { return store->changed.empty(); }

bool Prefs::Has(std::string_view key) { return store->values.contains(key); }

void Prefs::Delete(std::string_view key) {
  if (store->values.erase(std::string(key)) > 0) store->changed.emplace(key);
}

void Prefs::DeleteAll() {
  for (const auto& [key, value] : store->values) store->changed.insert(key);
  store->values.clear();
}

std::string Prefs::ToText(std::string_view key) {
  const auto found = store->values.find(key);
  if (found == store->values.end()) return "";
  return std::visit([](const auto& value) { return fmt::format("{}", value); }, found->second);
}

void Prefs::Open() {
  Close();
  auto database = std::make_unique<PrefsDatabase>(DataDirectory::PathOf(kFileName));
  store->values = database->Load();
  lostEarlierPlay = database->LostEarlierPlay();
  store->database = std::move(database);
}

bool Prefs::LostEarlierPlay() { return *lostEarlierPlay; }

void Prefs::Commit() {
  if (store->changed.empty()) return;
  try {
    if (store->database) store->database->Store(store->values, store->changed);
    store->changed.clear();
    DataDirectory::ReportSaved();
  } catch (const std::exception& error) {
    DataDirectory::ReportSavingFailed(fmt::format("Progress cannot be saved ({}); trying again.", error.what()));
  }
}

void Prefs::Close() {
  Commit();
  *store = {};
}

}  // namespace platform
