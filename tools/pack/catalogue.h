#pragma once

#include <map>
#include <mutex>
#include <set>

#include "pack/common.h"

namespace pack {

/// The list by which the game finds content from labels. Safe to fill from several threads. It is written as
///   "entries": [{key, kind ("Node" or "Sound"), labels, bundle?}], by file and then in file order
///   "bundles": {name: {file, size, sha256}}
/// A node's key is "file#index" in the document's "items". A sound has one entry for each set of labels.
class Catalogue {
 public:
  /// Takes the labels out of a finished document.
  void AddDocument(const std::string& file, Json& document);
  void AddSound(const std::string& file, const std::string& name, const Json& labels);
  void AddBundle(const std::string& name, Json bundle);

  /// Test content has a catalogue of its own, so that the game's is the same with or without it.
  Json ToJson(bool ofTests) const;

 private:
  struct Entry {
    std::string key, kind;
    Json labels;
  };
  struct File {
    std::vector<Entry> entries;
    std::map<std::string, Json> lentLabels;  // its "soundLabels" and "musicLabels"
    std::set<std::string> words;             // that it mentions, if it lends labels
  };

  std::mutex mutex;
  std::map<std::string, File> files;
  /// File, name, and which of a document's labels it borrows.
  std::set<std::tuple<std::string, std::string, std::string>> unlabelledSounds;
  std::map<std::string, Json> bundles;
};

}  // namespace pack
