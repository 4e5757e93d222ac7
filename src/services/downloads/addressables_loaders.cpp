/*
 * Looks up content by label and instantiates what was found, appending to lists that belong to the
 * caller.
 */
#include "services/downloads/addressables_loaders.h"

namespace services {

Routine AddressableLocationLoader::GetAll(std::string label, List<ContentLocation>& loadedLocations) {
  const Content::Locations found = co_await Content::Find({label});
  if (!found) throw std::runtime_error(fmt::format("The content labelled {} could not be looked up.", label));
  std::ranges::copy(*found, back_inserter(loadedLocations));
}

Routine CreateAddressablesLoader::ByLoadedAddress(List<ContentLocation> loadedLocations, List<Ref<Node>>& createdObjs) {
  // Everything missing is fetched in one download before the first object is created; after that,
  // awaiting each one keeps createdObjs in the order of the locations.
  if (Content::DownloadSize(loadedLocations) > 0) co_await Content::Download(loadedLocations);
  for (const ContentLocation& location : loadedLocations)
    createdObjs.push_back(co_await Content::Instantiate(location));
}

}  // namespace services
