// Outages of the local services, and what analytics were told.
#include <map>
#include <random>

#include "platform/content/content.h"
#include "platform/core/strings.h"
#include "platform/core/time.h"
#include "platform/device/device.h"
#include "platform/online/local/local_analytics.h"
#include "session.h"

namespace drive {
namespace {

/// They outlast a relaunch.
std::map<std::string, Outage> outages;
/// How many lines of the analytics log the script has put behind it.
int forgotten = 0;

// Content is switched outside LocalService and can only fail or work, so Stalled and Offline both
// count as failing there. Every other name goes to LocalService, and one it does not know ends in
// Fail.
void Apply(const std::string& service, Outage outage) {
  if (service == "content") return Content::SetFailing(outage != Outage::None);
  if (!LocalService::SetOutage(service, outage)) Fail("there is no service \"{}\"", service);
}

// Records the outage whether or not the game runs. A running game gets it at once; otherwise the
// launch block below applies it. A mended service keeps its entry, with None.
void SetOutage(Session& session, const std::string& service, Outage outage) {
  outages[service] = outage;
  if (session.IsRunning()) Apply(service, outage);
}

/// Services that break and mend at random: once a game second each is drawn again, broken by `share`, in one of the
/// three ways. "network" is the device's connection. The chance is the driver's own, so the game's is unchanged.
struct RandomOutages {
  // From 0 to 1; a draw below it breaks the service.
  double share = 0;
  List<std::string> services;
  std::mt19937_64 chance;
  Reachability network = Reachability::LocalNetwork;  // as it was before
  int64_t ticks = 0;
};
RandomOutages randomly;

constexpr float kRandomOutageSeconds = 1;

// Each service gets its own draw from 0 up to but not including 1, whatever its state was before.
// With a share of 0.25 a draw of 0.1 breaks it and 0.6 mends it; a share of 0 breaks nothing and 1
// breaks everything.
void Redraw(Session& session) {
  for (const std::string& service : randomly.services) {
    const bool broken = std::uniform_real_distribution<double>()(randomly.chance) < randomly.share;
    if (service == "network") {
      Device::Profile().reachability = broken ? Reachability::NotReachable : randomly.network;
      continue;
    }
    constexpr Outage kWays[] = {Outage::Failing, Outage::Stalled, Outage::Offline};
    // Only a broken service takes a second number from the generator, to choose the way: 7 % 3 is
    // 1, so Stalled. The draws that follow therefore depend on the earlier results and on the
    // order of the list.
    SetOutage(session, service, broken ? kWays[randomly.chance() % std::size(kWays)] : Outage::None);
  }
}

// Emptying the list is what stops the redraws. When it is empty already nothing happens, so the
// device's connection is not overwritten with a value that was never saved.
void EndRandomOutages(Session& session) {
  for (const std::string& service : randomly.services) {
    if (service == "network") {
      Device::Profile().reachability = randomly.network;
    } else {
      SetOutage(session, service, Outage::None);
    }
  }
  randomly.services.clear();
}

std::string TextOf(const Json& value) { return value.IsString() ? value.AsString() : value.Dump(); }

/// "NAME" of the main service, or "Attribution:NAME" or "Second:NAME". A user property goes by its name too.
std::string NameOf(const Json& entry) {
  const std::string service = TextOf(entry["service"]);
  return (service == "Main" ? "" : service + ":") + TextOf(entry[entry.Find("event") ? "event" : "property"]);
}

// The fields a KEY is looked up in: an event keeps them under "parameters", a user property in the
// entry itself. The result refers into the entry, which must outlive it.
const Json& ValuesOf(const Json& entry) { return entry.Find("event") ? entry["parameters"] : entry; }

/// A name, and the KEY=VALUE words that follow it.
struct Pattern {
  // Stops at the first word without "=", such as `count` or `then`, and at one that begins with a
  // comparison sign. "start level=3 count >= 2" gives the name "start" and one pair, and leaves
  // the rest to the caller.
  explicit Pattern(Args& args) : name(args.Word()) {
    while (args.Peek().find_first_of("=<>!") != 0 && Contains(args.Peek(), "=")) values.push_back(args.Word());
  }

  // Without any pairs the name alone decides.
  bool operator()(const Json& entry) const {
    return NameOf(entry) == name && values.All([&](const std::string& pair) {
      // Splits at the first "=", so the wanted value may hold more of them: "a=b=c" asks for "b=c"
      // under "a".
      const size_t mark = pair.find('=');
      const std::string seen = TextOf(ValuesOf(entry)[pair.substr(0, mark)]), wanted = pair.substr(mark + 1);
      // Numbers match by value, so "3" equals "3.0". The first ToNumber must succeed on its own,
      // or two different texts that are no numbers would compare as equal.
      return seen == wanted || (ToNumber(seen) && ToNumber(seen) == ToNumber(wanted));
    });
  }

  std::string name;
  List<std::string> values;
};

// The log itself is never cut, only this copy: with 10 entries and 4 forgotten, the last 6 remain.
// The minimum keeps the range valid if the log is shorter than the count.
List<Json> Sent() {
  List<Json> entries = LocalAnalytics::ReadAll();
  entries.erase(entries.begin(), entries.begin() + std::min(forgotten, entries.Count()));
  return entries;
}

// Values are written out only for entries with the name in question, so a failed check shows how
// they differ while the rest stays short.
std::string Listing(const List<Json>& entries, const std::string& detailed) {
  List<std::string> names;
  for (const Json& entry : entries) {
    names.push_back(NameOf(entry) + (NameOf(entry) == detailed ? ValuesOf(entry).Dump() : ""));
  }
  return fmt::format("analytics were told: [{}]", Join(names, ", "));
}

}  // namespace

AT_LAUNCH() {
  for (const auto& [service, outage] : outages) Apply(service, outage);
}

// The ticks count only while there are services to draw for. The command has already made the
// first draw, so this one comes a full game second later.
AFTER_TICK() {
  if (!randomly.services.empty() && ++randomly.ticks % TicksFor(kRandomOutageSeconds) == 0) Redraw(session);
}

COMMAND("fail", "SERVICE [stall|offline] | random SHARE [SERVICE...]",
        "breaks a local service, or `content`, until `mend`; or, each game second, breaks each of those services at "
        "random in one of the ways, for that share of the time: ads, store, network and database unless named") {
  const std::string service = args.Word();
  if (service == "random") {
    // Must come before the reachability is saved below: an earlier random run may have cut the
    // connection, and that state would then be restored as the normal one.
    EndRandomOutages(session);
    randomly.share = args.Number();
    if (randomly.share < 0 || randomly.share > 1) Fail("a share is between 0 and 1");
    while (!args.Empty()) randomly.services.push_back(args.Word());
    if (randomly.services.empty()) randomly.services = {"ads", "store", "network", "database"};
    // Seeding anew each time makes the same seed, share and list give the same outages.
    randomly.chance.seed(session.options.seed);
    randomly.network = Device::Profile().reachability;
    randomly.ticks = 0;
    return Redraw(session);
  }
  using enum Outage;
  SetOutage(session, service, args.Empty() ? Failing : args.Choice<Outage>({{"stall", Stalled}, {"offline", Offline}}));
}

COMMAND("mend", "SERVICE | random", "ends its outage, or the random ones; stalled requests are answered") {
  const std::string service = args.Word();
  if (service == "random") return EndRandomOutages(session);
  // A service that is also on the random list can break again at the next draw.
  SetOutage(session, service, Outage::None);
}

COMMAND("forget-analytics", "", "makes `analytics` look only at what is sent from here on") {
  session.EnsureRunning();
  forgotten = LocalAnalytics::ReadAll().Count();
}

CONDITION("analytics", "EVENT [KEY=VALUE]... [count COMPARISON | then EVENT ...]",
          "it was sent, in any launch; that often; or before the next. Also Attribution:EVENT and Second:EVENT") {
  const List<Json> entries = Sent();
  Pattern pattern(args);
  if (args.Take("count"))
    return Compare("the count of " + pattern.name, std::to_string(entries.CountIf(pattern)), args);

  // Each `then` searches on from the entry after the last match, so "A then A" needs two entries.
  // Taking the earliest match each time leaves the most entries for the patterns that follow.
  auto found = std::ranges::find_if(entries, pattern);
  while (args.Take("then")) {
    const Pattern next(args);
    // After a miss the remaining patterns are still read, so that no words are left over, but
    // `pattern` stays at the one that was missed and the listing shows its values.
    if (found == entries.end()) continue;
    pattern = next;
    found = std::find_if(found + 1, entries.end(), pattern);
  }
  return {found != entries.end(), Listing(entries, pattern.name)};
}

}  // namespace drive
