/*
 * Makes a uniquely named folder and opens it as the data directory, then closes it before deleting
 * the folder with all that it holds.
 */
#pragma once

#include <cstdlib>

#include "platform/storage/data_directory.h"

/// Opens an empty data directory, and removes it afterwards.
struct TemporaryDataDirectory {
  TemporaryDataDirectory() {
    std::string pattern = std::filesystem::temp_directory_path() / "latchkey-test-XXXXXX";
    path = mkdtemp(pattern.data());
    platform::DataDirectory::Open(path);
  }
  ~TemporaryDataDirectory() {
    platform::DataDirectory::Close();
    std::filesystem::remove_all(path);
  }

  std::filesystem::path path;
};
