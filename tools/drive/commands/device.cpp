// The app's life, and the phone that it runs on.
#include "platform/device/device.h"

#include "platform/core/strings.h"
#include "platform/device/host.h"
#include "platform/graphics/screen.h"
#include "platform/input/input_feed.h"
#include "platform/storage/data_directory.h"
#include "platform/storage/prefs.h"
#include "session.h"

namespace drive {
namespace {

/// One to load the first scene, and one to start it.
constexpr int kLaunchTicks = 2;

// Changes focus and background state together, then delivers them at once, since a game in the
// background gets no ticks from `wait` to pick them up.
void SetInBackground(Session& session, bool inBackground) {
  session.EnsureRunning();
  InputFeed::SetFocused(!inBackground);
  InputFeed::SetInBackground(inBackground);
  session.DeliverInput();
}

}  // namespace

COMMAND("launch", "[SCENE]", "starts the game as a player does and passes the gate; or just starts that scene") {
  if (session.IsRunning()) Fail("the game is running already");
  // Must be read before Word() below takes the scene's name, because the choice to pass the gate
  // depends on it later.
  const bool asPlayer = args.Empty();
  session.Launch(asPlayer ? std::nullopt : std::optional(args.Word()));
  // These ticks have to come before `pass-gate`, which returns at once if it finds no gate, and
  // would do so while the first scene is still unloaded.
  session.Tick(kLaunchTicks);
  if (asPlayer) session.Run("pass-gate");
}

COMMAND("relaunch", "[SCENE]", "quits and launches, with the same data directory") {
  session.Quit();
  // Hands the arguments on unread, so `launch` itself decides between a scene and a player's
  // start. The Quit() above is needed because `launch` fails while a game is running.
  Named<Command>("launch").run(session, args);
}

COMMAND("quit", "", "closes the game") { session.Quit(); }
COMMAND("background", "", "sends the game to the background, where `wait` runs no ticks") {
  SetInBackground(session, true);
}
COMMAND("foreground", "", "brings it back") { SetInBackground(session, false); }

COMMAND("network", "none|mobile|wifi", "sets the device's connection") {
  using enum Reachability;
  Device::Profile().reachability =
      args.Choice<Reachability>({{"none", NotReachable}, {"mobile", MobileData}, {"wifi", LocalNetwork}});
}

COMMAND("locale", "NAME", "sets the device's locale, as pt_BR") { Device::Profile().locale = args.Word(); }
COMMAND("free-space", "MEGABYTES", "sets the device's free storage") {
  // The cast drops any fraction: 99.9 becomes 99.
  Device::Profile().freeMegabytes = static_cast<int>(args.Number());
}

COMMAND("cut-out", "LEFT RIGHT", "hides that many pixels at the screen's sides behind a notch") {
  // Each Number() takes the next argument, so the order of these two statements is what makes the
  // first one the left side.
  Device::Profile().cutOutLeft = static_cast<float>(args.Number());
  Device::Profile().cutOutRight = static_cast<float>(args.Number());
}

COMMAND("size", "WIDTH HEIGHT", "resizes the screen") {
  const double width = args.Number(), height = args.Number();
  // Checked before anything is changed, so a refused size leaves both the options and the screen
  // as they were.
  if (width < 1 || height < 1) Fail("a screen needs a width and a height");
  // Kept in the session's options as well as applied to the current screen.
  session.options.size = {width, height};
  Screen::SetSize(session.options.size.x, session.options.size.y);
}

CONDITION("pref", "KEY [COMPARISON]", "the preference exists, or compares so") {
  const std::string key = args.Word();
  // A missing preference makes the condition false whatever comparison follows, so even a test for
  // being different from some value does not hold.
  if (!Prefs::Has(key)) return {false, fmt::format("there is no preference \"{}\"", key)};
  if (args.Empty()) return {true, fmt::format("{} is \"{}\"", key, Prefs::ToText(key))};
  // The comparison works on the preference's text form, whatever type was stored.
  return Compare(key, Prefs::ToText(key), args);
}

CONDITION("file", "NAME", "the data directory has that file") {
  const std::string name = args.Word();
  const bool exists = DataDirectory::Exists(name);
  return {exists, fmt::format("{} is {}", name, exists ? "there" : "not there")};
}

CONDITION("host", "TEXT", "a toast, share or opened address of this launch contains the text") {
  // Takes all that remains of the line, so the text may contain spaces. One request containing it
  // is enough.
  const std::string text = args.Rest();
  return {Host::Requests().Any([&](const std::string& request) { return Contains(request, text); }),
          fmt::format("the host was asked: [{}]", Join(Host::Requests(), "; "))};
}

CONDITION("quitting", "", "the game has asked to be closed") {
  return {Device::QuitRequested(), Device::QuitRequested() ? "the game is quitting" : "the game goes on"};
}

}  // namespace drive
