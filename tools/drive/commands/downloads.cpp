// The server of the level bundles, and what has come from it.
#include "loopback_server.h"
#include "platform/content/bundles.h"
#include "platform/content/documents.h"
#include "platform/storage/data_directory.h"
#include "session.h"

namespace drive {
namespace {

// Lets a script serve the level bundles over HTTP from this process, spoil the answers on purpose
// and check what was fetched. The first `serve` makes the one server and later ones keep it,
// changing only its flaw. Conditions that need a server reach it through Server(), which fails the
// script if none was started.
std::optional<LoopbackServer> server;

LoopbackServer& Server() {
  if (!server) Fail("no server runs; `serve` starts it");
  return *server;
}

}  // namespace

COMMAND(
    "serve", "[cut|corrupt|missing|stall NAME]",
    "serves the bundles over HTTP, as --content-url of later launches; soundly, or but for files with NAME in them; "
    "a stalled request is closed unanswered after a few seconds") {
  if (!server) server.emplace(ContentDirectory().parent_path() / "bundles");
  session.options.contentUrl = server->Address();
  using enum LoopbackServer::Flaw;
  // A bare `serve` clears the flaw that an earlier one set.
  if (args.Empty()) return server->SetFlaw(None, "");
  const auto flaw =
      args.Choice<LoopbackServer::Flaw>({{"cut", Cut}, {"corrupt", Corrupt}, {"missing", Missing}, {"stall", Stall}});
  server->SetFlaw(flaw, args.Word());
}

COMMAND("clear-downloads", "", "empties the cache of bundles, as a phone's system may") {
  // remove_all takes a folder that is not there as nothing to do, so this works before the first
  // download too.
  std::filesystem::remove_all(session.options.dataDirectory / "Bundles");
}

CONDITION("requests", "NAME COMPARISON", "how often the server was asked for files with NAME in them") {
  const std::string piece = args.Word();
  return Compare("the count of requests for " + piece, std::to_string(Server().Requests(piece)), args);
}

CONDITION("downloaded", "LEVEL", "that level's files are read from the cache of bundles") {
  const std::string level = args.Word();
  // The split is at the last underscore: "old_house_3" gives worlds/old_house/3/room.json.
  const size_t stage = level.rfind('_');
  const std::filesystem::path file =
      Bundles::FileOf(fmt::format("worlds/{}/{}/room.json", level.substr(0, stage), level.substr(stage + 1)));
  // Both must hold: the path chosen lies in the cache, and a file is really there.
  return {file.string().starts_with(DataDirectory::PathOf("Bundles").string()) && exists(file),
          fmt::format("it is read from {}", file.string())};
}

}  // namespace drive
