// A save slot or a cloud save, as the store gives it back: the snapshot, then the wallet inside it.
#include "meta/economy/user_inventory.h"
#include "services/cloud/google_cloud_prefs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto snapshot = services::GoogleCloudPrefs::FromBytes(bytes);
  if (!snapshot) return 0;
  if (snapshot->levelNumber != snapshot->levelsName.Count() || snapshot->levelNumber != snapshot->levelsState.Count()) {
    std::abort();  // a snapshot whose lists disagree must be refused
  }
  meta::UserInventory wallet;
  wallet.LoadFromJson(snapshot->inventoryJson);
  // What is taken must survive being saved again.
  if (!services::GoogleCloudPrefs::FromBytes(snapshot->ToBytes())) std::abort();
  return 0;
}
