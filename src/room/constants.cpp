/*
 * Supplies the folder for cached icons and a random player id, which is stored in the preferences
 * on first request and read back from there.
 */
#include "room/constants.h"

#include "platform/storage/data_directory.h"
#include "platform/storage/prefs.h"

namespace room {
namespace {

/// A random identifier in the usual hyphenated form, version 4.
std::string NewGuid() {
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::string guid = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
  for (char& c : guid) {
    // A y draws an index from 8 to 11, giving 8, 9, a or b, the variant digit of a version 4
    // identifier.
    if (c == 'x' || c == 'y') c = kDigits[c == 'x' ? Random::Range(0, 16) : Random::Range(8, 12)];
  }
  return guid;
}

}  // namespace

std::filesystem::path Constants::dirPathCrossPromo() { return DataDirectory::PathOf("/IconImages/"); }

std::string Constants::GetMyID() {
  constexpr const char* kKey = "MyID";
  if (!Prefs::Has(kKey)) {
    const std::string id = NewGuid();
    Log("<color=cyan>GUID : {}</color>", id);
    Prefs::SetString(kKey, id);
  }
  return Prefs::GetString(kKey);
}

}  // namespace room
