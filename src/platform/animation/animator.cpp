/*
 * Runs a state machine of clips on one node. Triggers and `Play` only queue requests. `Animate`
 * then works in a fixed order: a due restart, the parameter conditions, the queued requests, and
 * last the runner's clock, so a request overrides a condition met in the same tick. Clips start
 * only through `Enter`, which sets `current` along with the runner; whenever the runner plays,
 * `current` therefore names an entry of `states`.
 */
#include "platform/animation/animator.h"

#include "platform/core/log.h"
#include "platform/core/motion.h"
#include "platform/core/strings.h"

namespace platform {
namespace {

using Test = Animator::Condition::Test;

Animator::Condition ReadCondition(const Reader& reader) {
  // The order matters: "!=" must be tried before "=", or "n!=2" would be cut into "n!" and "2".
  static constexpr std::pair<std::string_view, Test> kSigns[] = {
      {"!=", Test::Differs}, {"=", Test::Equals}, {">", Test::Above}, {"<", Test::Below}};
  const std::string text = ReplaceAll(reader.As<std::string>(), "==", "=");
  for (const auto& [sign, test] : kSigns) {
    const size_t at = text.find(sign);
    if (at == text.npos) continue;
    const std::string parameter(Trim(std::string_view(text).substr(0, at)));
    const auto operand = ParseFloat(text.substr(at + sign.size()));
    // "n>=2" is cut at its "=", which leaves "n>" as the name; the search for "<" and ">" refuses
    // it.
    if (!operand || parameter.find_first_of("<>") != text.npos)
      reader.Refuse("a condition is like n=2, n!=2, n>2 or n<2");
    return {parameter, test, *operand};
  }
  // "!Selected" holds while the parameter is 0, and so also before it has ever been set.
  if (text.starts_with('!')) return {text.substr(1), Test::Equals, 0};
  return {text};
}

}  // namespace

void Codec<Animator::State>::Read(Animator::State& state, const Reader& reader) {
  const bool wrapsClip = reader.json.Find("clip") != nullptr;
  // Without a "clip" member the value is itself the clip, perhaps with the state's own members
  // among the clip's. Unknown members are then not refused here, as they may belong to the clip.
  if (!wrapsClip) reader.Into(state.clip);
  if (reader.json.IsObject()) {
    for (const auto& [name, value] : reader.json.Members()) {
      const Reader member = reader.Member(name);
      if (name == "clip") {
        member.Into(state.clip);
      } else if (name == "when") {
        state.when = ReadCondition(member);
      } else if (name == "from") {
        state.from = value.IsString() ? List<std::string>{value.AsString()} : member.As<List<std::string>>();
      } else if (name == "next") {
        member.Into(state.next);
      } else if (name == "speed") {
        member.Into(state.speed);
      } else if (wrapsClip) {
        member.Refuse("beside \"clip\" a state has only when, from, next and speed");
      }
    }
  }
  if (!state.clip) reader.Refuse("a state needs a clip");
}

bool Animator::Condition::HoldsFor(float number) const {
  if (test == Test::Above) return number > operand;
  if (test == Test::Below) return number < operand;
  // `IsSet` shares this line with `Differs`: its operand stays 0, so it holds for every number but
  // 0. For 2, both sides are false, and thus equal.
  return (number == operand) == (test == Test::Equals);
}

REGISTER(Animator) {
  FIELDS(states, start, resume, speed);
  OPERATIONS(SetTrigger, ResetTrigger, SetBool, SetInteger, SetFloat, Play, Rebind);
  type.Require("start, next and from must name states or shared clips", std::mem_fn(&Animator::NamesOnlyKnownStates));
  type.AfterLoad([](Animator& animator) { animator.BindStates(); });
}

void Animator::SetTrigger(std::string_view name) { requests.push_back({std::string(name), true}); }

void Animator::ResetTrigger(std::string_view name) {
  // A queued `Play` of the same name stays.
  requests.RemoveIf([&](const Request& request) { return request.isTrigger && request.name == name; });
}

void Animator::SetFloat(std::string_view name, float value) { parameters[std::string(name)] = value; }

float Animator::GetFloat(std::string_view name) const {
  const auto found = parameters.find(name);
  return found == parameters.end() ? 0 : found->second;
}

void Animator::Play(std::string_view state) { requests.push_back({std::string(state), false}); }

// `current` and the armed flags change only in `Restart`, at the next `Animate`. Requests made in
// between are kept, and are served after the start state is entered.
void Animator::Rebind() {
  parameters.clear();
  requests.clear();
  runner.Reset();
  restartDue = true;
}

// A clone has only the fields of its original, so it finds its own targets here.
void Animator::Awake() { BindStates(); }

void Animator::OnEnable() { SetAnimating(*this, true); }

void Animator::OnDisable() {
  SetAnimating(*this, false);
  // Disabling just the component keeps the clip's place. Only an inactive node leads back to
  // `start`, and not with `resume`.
  if (!node().IsActive() && !start.empty() && !resume) restartDue = true;
}

void Animator::Animate(float seconds) {
  if (std::exchange(restartDue, false)) Restart();
  FollowConditions();
  if (!requests.empty()) Motion::Note();
  // The queue is emptied before it is served, so a request added meanwhile would wait for the next
  // tick and not disturb this loop.
  for (const Request& request : std::exchange(requests, {})) Serve(request);
  if (!runner.IsPlaying()) return;

  const State& state = states.at(current);
  if (!state.clip || !state.clip->loop) Motion::Note();
  runner.Advance(seconds * speed * state.speed);
  // `next` is followed whatever its `from` says. A looping clip never ends by itself and so never
  // gets here.
  if (!runner.IsPlaying() && !state.next.empty()) Enter(state.next);
}

void Animator::BindStates() {
  // A clip that is already bound is only looked up, so binding again after a load costs little.
  for (const auto& [name, state] : states) runner.Bind(state.clip, node());
}

bool Animator::NamesOnlyKnownStates() const {
  const auto isKnown = [this](const std::string& name) {
    return name.empty() || states.contains(name) || AnimationClip::FromLibrary(name);
  };
  return isKnown(start) && std::ranges::all_of(states, [&](const auto& named) {
           return isKnown(named.second.next) && named.second.from.All(isKnown);
         });
}

// A shared clip becomes a state under its own name, with default speed and no `next`, so that
// `states.at(current)` finds it later. Adding to the map leaves pointers to other states valid.
Animator::State* Animator::FindState(const std::string& name) {
  if (const auto found = states.find(name); found != states.end()) return &found->second;
  const Shared<AnimationClip> clip = AnimationClip::FromLibrary(name);
  return clip ? &(states[name] = {clip}) : nullptr;
}

bool Animator::MayEnter(const State& state) const { return state.from.empty() || state.from.Contains(current); }

void Animator::Serve(const Request& request) {
  if (request.isTrigger) {
    for (const auto& [name, state] : states) {
      // Only a condition that is a bare name answers a trigger. The first such state in order of
      // name that may be entered takes it, and the others get nothing.
      const bool waitsForIt = state.when && state.when->test == Test::IsSet && state.when->parameter == request.name;
      if (waitsForIt && MayEnter(state)) return Enter(name);
    }
  }
  const State* state = FindState(request.name);
  if (!state) return LogWarning("{} has no animation \"{}\"", node().Path(), request.name);
  // `Play` ignores `from`. A trigger that `from` forbids is dropped, not kept for later.
  if (!request.isTrigger || MayEnter(*state)) Enter(request.name);
}

// Enters a state when its condition becomes true, not for as long as it is true. With "n>0.5",
// setting n to 1 enters once; n must fall to 0.5 or below before it can enter again. A state held
// back by `from` stays armed and enters once `current` allows it. If several enter in one pass,
// the last in order of name remains.
void Animator::FollowConditions() {
  for (auto& [name, state] : states) {
    if (!state.when) continue;
    if (!state.when->HoldsFor(GetFloat(state.when->parameter))) {
      state.armed = true;
    } else if (state.armed && MayEnter(state)) {
      state.armed = false;
      Enter(name);
    }
  }
}

// The name must be one that `FindState` resolves, since its result is used unchecked: `Serve`
// looks it up first, and `start` and `next` were checked on load.
void Animator::Enter(const std::string& name) {
  runner.Start(FindState(name)->clip, node());
  current = name;
  ++entries;
}

void Animator::Restart() {
  runner.Reset();
  current.clear();
  // Without this, a condition that stayed true through the restart could not enter its state
  // again.
  for (auto& [name, state] : states) state.armed = true;
  if (!start.empty()) Enter(start);
}

}  // namespace platform
