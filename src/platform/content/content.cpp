/*
 * Looks up content in the catalogue by label and turns the answers into downloaded bundles, built
 * nodes or text. The catalogue is parsed into a list of entries plus an index from label to entry
 * positions, and `Find` narrows by that index before it tests each candidate. The locations it
 * yields feed `Download`, which fetches their missing bundles one after another, and
 * `Instantiate`, which builds the tree that `TreeOf` finds in a packed document. While `isFailing`
 * is set, `Find` and `Instantiate` give empty answers.
 */
#include "platform/content/content.h"

#include <fstream>
#include <set>
#include <unordered_map>

#include "platform/content/bundles.h"
#include "platform/content/documents.h"
#include "platform/core/static.h"
#include "platform/core/strings.h"
#include "platform/scene/scene.h"

namespace platform {
namespace {

constexpr std::string_view kCatalogue = "catalogue.json", kTestCatalogue = "tests/catalogue.json";

struct Catalogue {
  struct Entry {
    ContentLocation location;
    List<std::string> labels;
  };

  Catalogue() {
    Add(Document(kCatalogue));
    if (HasDocument(kTestCatalogue)) Add(Document(kTestCatalogue));
  }

  void Add(const Json& document) {
    using enum ContentLocation::Kind;
    for (const Json& listed : document["entries"].Items()) {
      Entry& entry = entries.emplace_back();
      entry.location = {listed["key"].AsString(), listed["kind"].AsString() == "Sound" ? Sound : Node};
      if (const Json* bundle = listed.Find("bundle")) entry.location.bundle = bundle->AsString();
      for (const Json& label : listed["labels"].Items()) {
        entry.labels.push_back(label.AsString());
        std::vector<size_t>& carriers = byLabel[label.AsString()];
        // Positions are added in rising order, so a label repeated within one entry can only match
        // the last carrier; comparing with that alone keeps each list sorted and free of repeats.
        if (carriers.empty() || carriers.back() != entries.size() - 1) carriers.push_back(entries.size() - 1);
      }
    }
  }

  /// A sound is listed once for each level that uses it.
  List<ContentLocation> Distinct(const std::function<bool(const Entry&)>& wanted) const {
    List<ContentLocation> locations;
    std::set<std::string_view> seen;
    for (const Entry& entry : entries) {
      if (wanted(entry) && seen.insert(entry.location.key).second) locations.push_back(entry.location);
    }
    return locations;
  }

  /// As `Distinct`, among the entries that carry one of the labels at least, in the catalogue's order.
  List<ContentLocation> DistinctAmong(const List<std::string>& labels,
                                      const std::function<bool(const Entry&)>& wanted) const {
    std::vector<size_t> carrying;
    for (const std::string& label : labels) {
      if (const auto found = byLabel.find(label); found != byLabel.end())
        carrying.insert(carrying.end(), found->second.begin(), found->second.end());
    }
    // An entry that carries several of the labels was gathered once for each. With carriers {0, 4}
    // and {2, 4} the list is 0, 4, 2, 4, which sorting and `unique` turn into 0, 2, 4, the
    // catalogue's order.
    std::ranges::sort(carrying);
    carrying.erase(std::ranges::unique(carrying).begin(), carrying.end());
    List<ContentLocation> locations;
    std::set<std::string_view> seen;
    for (const size_t index : carrying) {
      const Entry& entry = entries[index];
      if (wanted(entry) && seen.insert(entry.location.key).second) locations.push_back(entry.location);
    }
    return locations;
  }

  List<Entry> entries;
  std::unordered_map<std::string, std::vector<size_t>> byLabel;  // the entries that carry each, in order
};

Static<Catalogue> catalogue;
Static<bool> isFailing;

// Names each bundle once, however many locations share it, so that `DownloadSize` does not count
// its bytes twice.
List<std::string> MissingBundles(const List<ContentLocation>& locations) {
  List<std::string> names;
  for (const ContentLocation& location : locations) {
    if (!names.Contains(location.bundle) && Bundles::IsMissing(location.bundle)) names.push_back(location.bundle);
  }
  return names;
}

// Takes bundles from the back of the list, and asks for the next only when the one before has
// arrived. The first failure answers false and leaves the rest unrequested; an empty list answers
// true at once. The callback holds its own copy of the remaining names.
void DownloadInTurn(List<std::string> bundles, const Future<bool>& answer) {
  if (bundles.empty()) return answer.Resolve(true);
  const Future<bool> last = Bundles::Download(bundles.back());
  bundles.pop_back();
  last.Then([=](bool arrived) { arrived ? DownloadInTurn(bundles, answer) : answer.Resolve(false); });
}

}  // namespace

Future<Content::Locations> Content::Find(const List<std::string>& labels, Match match,
                                         std::optional<ContentLocation::Kind> kind) {
  // `DistinctAmong` has already limited the candidates to carriers of at least one label, so an
  // empty list of labels finds nothing, even for `Match::All`.
  const auto wanted = [&](const Catalogue::Entry& entry) {
    const auto carries = [&](const std::string& label) { return entry.labels.Contains(label); };
    return (!kind || entry.location.kind == kind) && labels.Any(carries) &&
           (match == Match::Any || labels.All(carries));
  };
  Locations found;
  // `found` stays without a value unless the look-up runs to its end, which tells a failure from
  // an empty result.
  if (!IsFailing()) Guarded(nullptr, [&] { found = catalogue->DistinctAmong(labels, wanted); });
  return Future<Locations>::Of(std::move(found));
}

int64_t Content::DownloadSize(const List<ContentLocation>& locations) {
  int64_t bytes = 0;
  for (const std::string& bundle : MissingBundles(locations)) bytes += Bundles::SizeOf(bundle);
  return bytes;
}

Future<bool> Content::Download(const List<ContentLocation>& locations) {
  const Future<bool> answer;
  DownloadInTurn(MissingBundles(locations), answer);
  return answer;
}

Future<Ref<Node>> Content::Instantiate(const ContentLocation& location, Ref<Node> parent) {
  Ref<Node> instance;
  const bool usable = !IsFailing() && !Bundles::IsMissing(location.bundle);
  if (usable) Guarded(nullptr, [&] { instance = platform::Instantiate(TreeOf(location), parent); });
  return Future<Ref<Node>>::Of(instance);
}

void Content::Release(Ref<Node> instance) { Destroy(instance); }

void Content::LetGoOfTrees(const List<ContentLocation>& locations) {
  for (const ContentLocation& location : locations) {
    // The part of the key before '#' names the document, which several locations may share;
    // forgetting it a second time does nothing.
    if (location.kind == ContentLocation::Kind::Node) ForgetDocument(Split(location.key, '#').front());
  }
}

std::optional<std::string> Content::Text(std::string_view path) {
  const std::filesystem::path file = Bundles::FileOf(path);
  if (!std::filesystem::is_regular_file(file)) return std::nullopt;
  std::ifstream stream(file, std::ios::binary);
  if (!stream) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(stream), {});
}

List<ContentLocation> Content::Everything() {
  return catalogue->Distinct([](const Catalogue::Entry&) { return true; });
}

// A node's key is its document's path, '#' and a zero-based position: "a.json#2" is the third of
// that document's `items`. The reference points into the cached document, so it must not be used
// after `LetGoOfTrees` has dropped that.
const Json& Content::TreeOf(const ContentLocation& location) {
  if (location.kind != ContentLocation::Kind::Node)
    throw ContentError(location.key + ": a sound cannot be instantiated");
  const List<std::string> fileAndIndex = Split(location.key, '#');
  return Document(fileAndIndex[0])["items"].Items().at(ParseInt(fileAndIndex[1]).value());
}

void Content::SetFailing(bool failing) { isFailing = failing; }

bool Content::IsFailing() { return *isFailing; }

}  // namespace platform
