#pragma once

#include "platform/animation/animated.h"
#include "platform/animation/clip_runner.h"

namespace platform {

/// Plays the clips of its states as triggers and parameters ask. See docs/animation.md.
///
/// Requests take effect later in the same tick, in order, or when the animator is next active.
class Animator final : public Component, private Animated {
 public:
  /// "Selected", "!Selected", "n=2", "n!=2", "n>0.5" or "n<1".
  struct Condition {
    enum class Test { IsSet, Equals, Differs, Above, Below };
    bool HoldsFor(float number) const;

    std::string parameter;
    Test test = Test::IsSet;
    float operand = 0;
  };

  struct State {
    Shared<AnimationClip> clip;
    std::optional<Condition> when;
    List<std::string> from;  // empty: from any
    std::string next;
    float speed = 1;
    bool armed = true;  // `when` has not entered it since it last was false
  };

  static void Describe(Type<Animator>& type);

  /// Plays the state that waits for this trigger or has its name, else the shared clip of that name.
  void SetTrigger(std::string_view name);
  /// Withdraws a trigger that has not taken effect yet.
  void ResetTrigger(std::string_view name);
  void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
  void SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
  void SetFloat(std::string_view name, float value);
  bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
  int GetInteger(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
  float GetFloat(std::string_view name) const;

  /// Plays a state or shared clip from its start, whatever plays now.
  void Play(std::string_view state);
  /// Starts over: at rest, with no parameters set.
  void Rebind();

  /// The state entered last; empty before the first.
  const std::string& CurrentState() const { return current; }
  /// False once a clip has ended and none follows.
  bool IsPlaying() const { return runner.IsPlaying() || !requests.empty(); }
  /// How many times a state has been entered, a loop not counting again.
  int64_t Entries() const { return entries; }

  float speed = 1;

 private:
  struct Request {
    std::string name;
    bool isTrigger;
  };

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Animate(float seconds) override;

  void BindStates();
  bool NamesOnlyKnownStates() const;
  State* FindState(const std::string& name);
  bool MayEnter(const State& state) const;
  void Serve(const Request& request);
  void FollowConditions();
  void Enter(const std::string& name);
  void Restart();

  std::map<std::string, State> states;
  std::string start;
  bool resume = false;

  std::map<std::string, float, std::less<>> parameters;
  List<Request> requests;
  std::string current;
  int64_t entries = 0;
  ClipRunner runner;
  bool restartDue = true;
};

template <>
struct Codec<Animator::State> {
  static void Read(Animator::State& state, const Reader& reader);
};

}  // namespace platform
