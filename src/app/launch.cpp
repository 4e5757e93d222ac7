/*
 * Brings the game up in the constructor of Launch and takes it down in the destructor. Content is
 * checked before anything is opened, so a wrong directory fails with nothing to undo. Once the
 * data directory is open, a failing step runs the same End as the destructor.
 */
#include "app/launch.h"

#include "app/back_ends.h"
#include "platform/content/bundles.h"
#include "platform/content/documents.h"
#include "platform/engine.h"
#include "platform/loop.h"
#include "platform/online/notifications.h"
#include "platform/storage/data_directory.h"
#include "platform/storage/prefs.h"

namespace app {
namespace {

using namespace platform;

void CheckContent(const std::string& firstScene) {
  const std::string directory = ContentDirectory().string();
  if (!std::filesystem::is_directory(directory)) {
    throw std::runtime_error(fmt::format("The content directory {} does not exist.", directory));
  }
  if (!firstScene.empty() && !HasDocument(firstScene)) {
    throw std::runtime_error(fmt::format("The content directory {} has no scene {}.", directory, firstScene));
  }
}

void End() {
  Shutdown();
  Prefs::Close();
  DataDirectory::Close();
}

}  // namespace

Launch::Launch(const Settings& settings) {
  CheckContent(settings.firstScene);
  DataDirectory::Open(settings.dataDirectory);
  // C++ runs no destructor for an object whose constructor throws, so the handler has to call End
  // itself.
  try {
    Prefs::Open();
    Time::Restart();
    Random::Seed(settings.seed);
    Screen::SetSize(settings.screenSize.x, settings.screenSize.y);
    InstallBackEnds(settings.remoteConfig);
    Bundles::UseServer(settings.contentUrl);
    // Needs the back end that InstallBackEnds has just put in place.
    if (settings.notification) Notifications::Get().Tap(*settings.notification);
    if (!settings.firstScene.empty()) LoadScene(settings.firstScene);
  } catch (...) {
    End();
    throw;
  }
}

Launch::~Launch() { End(); }

}  // namespace app
