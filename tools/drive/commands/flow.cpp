// The course of a script: other files, time, and conditions.
#include "platform/core/date_time.h"
#include "platform/core/random.h"
#include "session.h"

namespace drive {
namespace {

// Gives scripts their control over order and time: playing another script, waiting, testing a
// condition, fixing chance and moving the calendar. `wait` and `expect` share TakeCondition, which
// turns the rest of the line into a function; `expect` calls it once, while `wait` hands it to
// WaitUntil with a time limit.
constexpr double kLongestWaitSeconds = 60;

/// Takes a whole condition, with its "not", from the line; it can then be tested again and again.
std::function<Finding()> TakeCondition(Session& session, Args& args) {
  const bool negated = args.Take("not");
  const Condition& condition = Named<Condition>(args.Word());
  // The remaining words move into the function and leave args empty. Each test reads from a fresh
  // copy, as reading uses words up. Session is held by reference, so the function must not outlive
  // it.
  return [&session, &condition, negated, given = std::exchange(args, Args(""))] {
    Args words = given;
    const Finding finding = condition.test(session, words);
    if (finding.holds != negated) words.Finish();
    // With "not", a finding that does not hold is turned into one that does; the text of what was
    // seen stays as it is.
    return Finding{finding.holds != negated, finding.seen};
  };
}

DateTime TakeLocalTime(Args& args) {
  const std::string text = args.Rest();
  int year = 0, month = 0, day = 0, hour = 12, minute = 0;
  // Three fields read are a date alone, which keeps the default of 12:00; five are a date and
  // time. An hour without minutes reads four and is refused.
  const int read = std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d", &year, &month, &day, &hour, &minute);
  if (read != 3 && read != 5) Fail("\"{}\" is neither like +24h nor like 2026-03-01 09:30", text);
  return DateTime::Of(year, month, day, hour, minute, 0, DateTime::Kind::Local);
}

}  // namespace

COMMAND("include", "FILE", "plays another script, named from this one's folder") { session.Include(args.Word()); }

COMMAND("seed", "N", "fixes chance from here on, whatever --seed says") {
  session.options.seed = static_cast<uint64_t>(std::abs(args.Number()));
  Random::Seed(session.options.seed);
}

COMMAND("wait", "DURATION | [DURATION] [not] CONDITION", "lets time pass; or until it holds, for a minute at most") {
  // A first word that does not begin with a letter is a duration. The cast matters because isalpha
  // is undefined for negative char values.
  const bool isTimed = !args.Peek().empty() && !std::isalpha(static_cast<unsigned char>(args.Peek()[0]));
  const double seconds = isTimed ? args.Duration() : kLongestWaitSeconds;
  // A duration with nothing after it simply passes; with a condition after it, it replaces the
  // usual limit of 60 seconds.
  if (isTimed && args.Empty()) return session.Wait(seconds);
  session.WaitUntil(seconds, TakeCondition(session, args));
}

COMMAND("expect", "[not] CONDITION", "fails unless it holds at this very tick") {
  session.EnsureRunning();
  if (const Finding finding = TakeCondition(session, args)(); !finding.holds) Fail("{}", finding.seen);
}

COMMAND("clock", "+DURATION | -DURATION | YYYY-MM-DD [HH:MM]", "moves or sets the calendar; no time passes") {
  // Measured before the calendar changes and handed back with the new time, so that local time
  // keeps its present offset from UTC.
  const TimeSpan zone = DateTime::Now() - DateTime::UtcNow();
  const bool moves = args.Peek().starts_with('+') || args.Peek().starts_with('-');
  const DateTime utc =
      moves ? DateTime::UtcNow() + TimeSpan::FromSeconds(args.Duration()) : TakeLocalTime(args).ToUtc();
  SetSimulatedCalendar(utc, zone);
}

}  // namespace drive
