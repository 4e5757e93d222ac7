// --check: all content is loaded as the game would load it.
#include <fstream>

#include "platform/content/documents.h"
#include "platform/engine.h"
#include "session.h"

namespace drive {
namespace {

namespace fs = std::filesystem;

/// The game's packed documents, without the indexes of pictures and sounds.
std::set<std::string> DocumentPaths() {
  std::set<std::string> paths;
  for (const auto& entry : fs::recursive_directory_iterator(ContentDirectory())) {
    const fs::path path = entry.path().lexically_relative(ContentDirectory());
    if (path.extension() == ".json" && !path.stem().has_extension() && *path.begin() != "tests") paths.insert(path);
  }
  return paths;
}

bool IsNodeTree(const Json& json) {
  const auto isComponent = [](const Json::Member& member) { return FindComponentType(member.first) != nullptr; };
  return json.IsObject() && (json.Find("children") || std::ranges::any_of(json.Members(), isComponent));
}

/// Adds the files that were packed into a document of another name.
void CollectParts(const Json& json, const std::string& document, std::set<std::string>& parts) {
  if (json.IsArray()) {
    for (const Json& item : json.Items()) CollectParts(item, document, parts);
  } else if (json.IsObject()) {
    if (const Json& source = json["source"]; source.IsString() && source != Json(document))
      parts.insert(source.AsString());
    for (const auto& [key, member] : json.Members()) CollectParts(member, document, parts);
  }
}

template <class F>
void Attempt(std::vector<std::string>& problems, F check) {
  try {
    check();
  } catch (const std::exception& error) {
    problems.push_back(error.what());
  }
}

}  // namespace

CONTENT_CHECK("node trees") {
  const std::set<std::string> paths = DocumentPaths();
  std::set<std::string> parts;  // they may refer to what is around them, so they are checked where they are used
  for (const std::string& path : paths) CollectParts(Document(path), path, parts);
  for (const std::string& path : paths) {
    Json tree = Document(path);
    if (!IsNodeTree(tree) || (parts.contains(path) && !path.starts_with("scenes/"))) continue;
    if (!tree.Find("source")) tree.Set("source", path);
    tree.Erase("items");
    Attempt(problems, [&] { CheckTree(tree); });
  }
}

CONTENT_CHECK("labelled items") {
  for (const Json& entry : Document("catalogue.json")["entries"].Items()) {
    if (entry["kind"].AsString() != "Node") continue;
    const List<std::string> key = Split(entry["key"].AsString(), '#');
    Attempt(problems, [&] { CheckTree(Document(key[0])["items"].Items().at(ParseInt(key[1]).value())); });
  }
}

/// A copy of the content directory made of links to it, in which some files are replaced. It goes with the process.
struct DamagedCopy {
  ~DamagedCopy() {
    std::error_code ignored;
    if (!root.empty()) fs::remove_all(root, ignored);
  }

  /// Links every entry of `from` into `to`, which must not exist yet.
  static void Mirror(const fs::path& from, const fs::path& to) {
    fs::create_directory(to);
    for (const auto& entry : fs::directory_iterator(from))
      fs::create_symlink(entry.path(), to / entry.path().filename());
  }

  void Damage(const fs::path& path) {
    if (root.empty()) {
      std::string made = fs::temp_directory_path() / "latchkey-content-XXXXXX";
      if (!mkdtemp(made.data())) Fail("cannot make a directory in {}", fs::temp_directory_path().string());
      root = made;
      fs::remove(root);
      Mirror(ContentDirectory(), root);
    }
    // Each folder on the way becomes a real one, so that the damaged file replaces only its own link.
    fs::path here = root;
    for (const fs::path& part : path.parent_path()) {
      here /= part;
      if (!fs::is_symlink(here)) continue;
      const fs::path target = fs::read_symlink(here);
      fs::remove(here);
      Mirror(target, here);
    }
    if (!fs::exists(root / path)) Fail("there is no packed file {}", path.string());
    fs::remove(root / path);
    std::ofstream(root / path) << "\x7f\x01 not what was packed {[";
    SetContentDirectory(root);
  }

  fs::path root;
};

DamagedCopy damagedCopy;

COMMAND("damage-file", "PATH",
        "from now on, the packed file at that path below content/ holds garbage; the script fails unless the game "
        "running now or the next one launched reads it, and it is excused only until the launch after") {
  const std::string path = args.Word();
  damagedCopy.Damage(path);
  // The game reads it as a fault of its content, which it is.
  session.ExpectFault({.text = path + ":", .cause = "damage-file " + path});
}

COMMAND("check-content", "", "what --check does") {
  std::vector<std::string> problems;
  for (const ContentCheck& check : All<ContentCheck>()) {
    session.Launch("");
    Attempt(problems, [&] { check.run(session, problems); });
  }
  session.Quit();

  const std::set<std::string> distinct(problems.begin(), problems.end());
  if (!distinct.empty()) Fail("{}", Join({distinct.begin(), distinct.end()}, "\n"));
}

}  // namespace drive
