/*
 * Packs a content tree in stages. Each stage queues jobs or works directly, and RunJobs empties
 * the queue on several threads before the next stage starts. Jobs hold references into the maps of
 * `library`, so entries are added there only while no job runs, and a job fills just its own
 * entry. What jobs throw is collected in `errors`, and the first stage with an error is the last
 * to run.
 */
#include "pack/packer.h"

#include <atomic>
#include <pugixml.hpp>
#include <thread>

#include "pack/bundles.h"
#include "pack/catalogue.h"
#include "pack/expander.h"
#include "pack/output.h"
#include "pack/placement.h"
#include "pack/props.h"
#include "pack/sounds.h"
#include "pack/texts.h"
#include "pack/world_picture.h"

namespace pack {
namespace {

bool HoldsTemplates(const std::string& path) {
  // The bare name has no dot in front, so the suffix test alone would miss it.
  return path.ends_with(".templates.json") || fs::path(path).filename() == "templates.json";
}
bool HoldsInterfaceTexts(const std::string& path) { return Matches("texts/*/*.xml", path); }
bool HoldsSounds(const std::string& path) { return path.ends_with(".sox.json"); }

class Packer {
 public:
  explicit Packer(const Options& options)
      : cache(options.cache), content(options.out / "content"), bundles(options.out / "bundles") {
    if (!fs::is_directory(options.content)) Refuse("there is no directory {}", options.content.string());
    FindFiles(options.content, "");
    // The prefix keeps test files apart from the main content, since both share one `library`.
    if (fs::is_directory(options.testContent)) FindFiles(options.testContent, "tests/");
  }

  /// Each stage needs all of the one before it, and errors there would only breed more.
  std::vector<std::string> Run() {
    for (const auto stage : {&Packer::FindProps, &Packer::ReadSources, &Packer::DrawWorlds, &Packer::FindTemplates,
                             &Packer::PackDocuments, &Packer::PackSounds, &Packer::PackBundles, &Packer::Finish}) {
      (this->*stage)();
      RunJobs();
      if (!errors.empty()) break;
    }
    // Threads add errors in no fixed order; sorting keeps the report the same from run to run.
    std::ranges::sort(errors);
    return errors;
  }

 private:
  struct Job {
    std::string subject;
    std::function<void()> work;
  };
  struct Sound {
    std::string file, name;
    Json recipe;
    double seconds = 0;
    // Only the last extension is cut: the sound "creak" of "sounds/door.sox.json" goes to
    // "sounds/door.sox/creak.ogg".
    std::string Path() const { return fmt::format("{}/{}.ogg", file.substr(0, file.rfind('.')), name); }
  };

  void FindFiles(const fs::path& root, const std::string& prefix) {
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
      const std::string path = prefix + entry.path().lexically_relative(root).string();
      if (entry.is_regular_file() && AssetName::Fits(path)) library.files[path] = entry.path();
    }
  }

  void FindProps() {
    for (const auto& [path, source] : library.files) {
      if (!Matches("props/*.svg", path)) continue;
      jobs.push_back({path, [&] {
                        const std::lock_guard lock(mutex);
                        props.Add(ReadFile(source));
                      }});
    }
  }

  // `svg` is called inside the job, so the workers do the reading. The entry in `drawings` is made
  // while queueing, because adding to the map from several threads would be a race. `props` is
  // read without the lock, so it must be complete by then.
  void Draw(const std::string& path, std::function<std::string()> svg) {
    jobs.push_back({path, [this, path, svg, &drawing = library.drawings[path]] {
                      drawing = PackDrawing(path, props.Complete(svg()), cache, content);
                    }});
  }

  /// A world that has no picture of its own gets one of its first room.
  void DrawWorlds() {
    // Must follow ReadSources, which would otherwise meet the new entry and draw the room's SVG as
    // it is. Adding to a std::map leaves the loop's iterators valid.
    for (const auto& [path, source] : library.files) {
      if (!Matches("worlds/*/*/room.svg", path)) continue;
      const std::string picture = PathFrom(path, "../picture.svg");
      // Paths come sorted, so the first room claims the name; emplace then fails for later rooms,
      // as it does for a world with its own picture.
      if (library.files.emplace(picture, source).second) Draw(picture, [&] { return WorldPicture(ReadFile(source)); });
    }
  }

  void ReadSources() {
    for (const auto& [path, source] : library.files) {
      if (path.ends_with(".svg")) {
        Draw(path, [&] { return ReadFile(source); });
      } else if (path.ends_with(".json")) {
        jobs.push_back({path, [&, &document = library.documents[path]] { document = ParseJson(ReadFile(source)); }});
      } else if (!HoldsInterfaceTexts(path)) {
        jobs.push_back({path, [&] { CopyText(path, source); }});
      }
      // This one file also sets off the merge of the texts in its folder, whose XML files are
      // passed over above.
      if (path == "texts/languages.json") jobs.push_back({"texts", [&] { PackTexts(source.parent_path()); }});
    }
  }

  void PackTexts(const fs::path& folder) {
    for (const auto& [language, xml] : MergeTexts(folder)) content.Write("Localization/" + language + ".xml", xml);
  }

  void CopyText(const std::string& path, const fs::path& source) {
    const std::string text = ReadFile(source);
    if (path.ends_with(".xml")) {
      if (const auto parsed = pugi::xml_document().load_buffer(text.data(), text.size()); !parsed) {
        Refuse("line {}: {}", std::count(text.begin(), text.begin() + parsed.offset, '\n') + 1, parsed.description());
      }
    }
    content.Write(path, text);
  }

  void FindTemplates() {
    for (const auto& [path, document] : library.documents) {
      if (!HoldsTemplates(path)) continue;
      for (const auto& member : document.items()) {
        // The template points into `library.documents`, which must not change from here on.
        // Duplicates are noted rather than thrown, so that one run reports them all.
        const auto [known, isNew] = library.templates.emplace(member.key(), Template{&member.value(), path});
        if (!isNew)
          errors.push_back(fmt::format("{}: {} has a template \"{}\" too", path, known->second.file, member.key()));
      }
    }
  }

  void PackDocuments() {
    for (const auto& [path, source] : library.documents) {
      if (HoldsTemplates(path) || NeedsArguments(source)) continue;
      jobs.push_back({path, [&] {
                        Json document = ExpandDocument(library, path);
                        PlaceNodes(document, path, library);
                        // Nothing is written for sounds yet: PackBundles writes this path once
                        // their lengths are known.
                        if (HoldsSounds(path)) return ListSounds(path, std::move(document));
                        catalogue.AddDocument(path, document);
                        content.Write(path, document.dump(1, '\t'));
                      }});
    }
  }

  void ListSounds(const std::string& path, Json document) {
    // Taken out first, or the loop would read "labels" as a sound. A sound's own labels replace
    // the shared ones whole.
    const Json sharedLabels = Take(document, "labels");
    const std::lock_guard lock(mutex);
    auto& listed = sounds[path];
    for (auto& member : document.items()) {
      if (member.key().find('/') != std::string::npos) Refuse("a sound's name cannot hold a slash: {}", member.key());
      const Json labels = Take(member.value(), "labels");
      catalogue.AddSound(path, member.key(), labels.is_null() ? sharedLabels : labels);
      listed.push_back({path, member.key(), member.value()});
    }
  }

  void PackSounds() {
    for (auto& [path, listed] : sounds) {
      // The lists no longer grow, so the references stay valid, and each job sets only its own
      // sound's length, so it needs no lock.
      for (Sound& sound : listed) {
        jobs.push_back(
            {path + ": " + sound.name, [&] { sound.seconds = PackSound(sound.Path(), sound.recipe, cache, content); }});
      }
    }
  }

  void PackBundles() {
    // The indexes are written first so that FilesBelow lists them with the other files.
    for (const auto& [path, listed] : sounds) {
      Json index = Json::object();
      for (const Sound& sound : listed) index[sound.name] = {{"file", sound.Path()}, {"seconds", sound.seconds}};
      content.Write(path, index.dump());
    }
    std::set<std::string> levels;
    for (const std::string& path : content.FilesBelow("worlds")) levels.insert(LevelFolderOf(path));
    levels.erase("");
    for (const std::string& level : levels) {
      // `level` is copied, since `levels` is gone by the time the jobs run.
      jobs.push_back(
          {level, [this, level] { catalogue.AddBundle(BundleName(level), PackBundle(level, content, bundles)); }});
    }
  }

  // All writes come before the removal, which deletes whatever is not in `kept`. An earlier error
  // ends the run before this stage, so old files then stay.
  void Finish() {
    content.Write("catalogue.json", catalogue.ToJson(false).dump());
    if (!content.FilesBelow("tests").empty()) content.Write("tests/catalogue.json", catalogue.ToJson(true).dump());
    bundles.Write("probe", "The game asks for this file to learn whether it can reach the server.\n");
    content.RemoveStaleFiles();
    bundles.RemoveStaleFiles();
  }

  // Each worker takes the next index until none is left. A job must not queue another, as `jobs`
  // is read without a lock.
  void RunJobs() {
    std::atomic<size_t> next = 0;
    const auto work = [&] {
      for (size_t i = next++; i < jobs.size(); i = next++) {
        try {
          jobs[i].work();
        } catch (const std::exception& error) {
          const std::lock_guard lock(mutex);
          errors.push_back(fmt::format("{}: {}", jobs[i].subject, error.what()));
        }
      }
    };
    // hardware_concurrency may return 0, hence the max. Three jobs on 8 hardware threads start 3
    // workers, and an empty queue starts none.
    std::vector<std::jthread> workers(std::min<size_t>(jobs.size(), std::max(1u, std::thread::hardware_concurrency())));
    for (std::jthread& worker : workers) worker = std::jthread(work);
    // Joins the threads, which still use `jobs` and `next` until then.
    workers.clear();
    jobs.clear();
  }

  Cache cache;
  Output content, bundles;
  Library library;
  Props props;
  Catalogue catalogue;
  std::map<std::string, std::vector<Sound>> sounds;
  std::vector<Job> jobs;
  std::mutex mutex;  // guards `props`, `sounds` and `errors` while jobs run
  std::vector<std::string> errors;
};

}  // namespace

std::vector<std::string> Pack(const Options& options) { return Packer(options).Run(); }

}  // namespace pack
