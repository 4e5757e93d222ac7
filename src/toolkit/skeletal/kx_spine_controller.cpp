/*
 * Switches a skeleton's animations by name, remembers the one before, and can run an authored list
 * of them in turn. The play methods call Remember before they set the new name, since it saves
 * what the player holds at that moment. RunLoop is a routine that plays its entries through those
 * same methods. Queued animations go onto track 0 without touching the remembered names.
 */
#include "toolkit/skeletal/kx_spine_controller.h"

namespace toolkit {
namespace {

constexpr const char* kIdleAnimation = "Idle";
constexpr float kLeastEntrySeconds = 0.1f;

constexpr std::pair<std::string_view, std::string_view> kNamedColors[] = {
    {"aqua", "#00ffff"},   {"black", "#000000"},     {"blue", "#0000ff"},    {"brown", "#a52a2a"},
    {"cyan", "#00ffff"},   {"darkblue", "#00008b"},  {"fuchsia", "#ff00ff"}, {"green", "#008000"},
    {"grey", "#808080"},   {"lightblue", "#add8e6"}, {"lime", "#00ff00"},    {"magenta", "#ff00ff"},
    {"maroon", "#800000"}, {"navy", "#000080"},      {"olive", "#808000"},   {"orange", "#ffa500"},
    {"purple", "#800080"}, {"red", "#ff0000"},       {"silver", "#c0c0c0"},  {"teal", "#008080"},
    {"white", "#ffffff"},  {"yellow", "#ffff00"}};

Color ParseColor(std::string_view text) {
  for (const auto& [name, hex] : kNamedColors) {
    // A name is swapped for its hex text and then parsed like any other; text that does not parse
    // gives a clear color.
    if (EqualsIgnoringCase(name, text)) text = hex;
  }
  return Color::FromHex(text).value_or(Color::Clear());
}

// Needs another value in the range besides `current`, or the loop would not end. RunLoop first
// passes -1, which accepts any draw.
int GetRandomIndex(int min, int max, int current) {
  int index = current;
  while (index == current) index = Random::Range(min, max);
  return index;
}

}  // namespace

REGISTER(KX_SpineController::AnimationLoop::AnimationData) { FIELDS(animationName, animationDuration, loop); }

REGISTER(KX_SpineController::AnimationLoop) { FIELDS(random, animations); }

REGISTER(KX_SpineController) {
  using Self = KX_SpineController;
  FIELDS(skeleton, flipAnimation, animationLoops);
  OPERATIONS(PlayAnimation, PlayAnimationLoop, PlayPrevious, AddNextAnimation, AddNextAnimationLoop, StartAnimationLoop,
             StopAnimationLoop, SetFlip, Flip, SetLoop, SetOrder, SetAlpha, SetColor, SetTimeScale, SetSkin);
  type.Operation("PlayAnimation", [](Self& self, std::string name) { self.PlayAnimation(name); });
  type.Operation("PlayAnimationLoop", [](Self& self, std::string name) { self.PlayAnimationLoop(name); });
  type.Operation("PlayPrevious", [](Self& self) { self.PlayPrevious(); });
  type.Operation("AddNextAnimation", [](Self& self, std::string name) { self.AddNextAnimation(name); });
  type.Operation("AddNextAnimationLoop", [](Self& self, std::string name) { self.AddNextAnimationLoop(name); });
}

void KX_SpineController::Awake() {
  if (!skeleton) skeleton = Get<KxSkeletonPlayer>();
  if (skeleton) currentAnimation = skeleton->AnimationName();
}

void KX_SpineController::Start() {
  skeleton->SetAnimationName(kIdleAnimation);
  skeleton->Advance(0);
  skeleton->Tracks().Play(0, kIdleAnimation, true);
}

void KX_SpineController::PlayAnimation(std::string animationName, bool stopLoop) {
  if (!skeleton || !skeleton->IsBuilt()) return;
  Remember(false, stopLoop);
  // True when the same name is asked for again: track and pose are then cleared, so that the
  // animation starts over.
  const bool restarts = std::exchange(currentAnimation, animationName) == animationName;
  if (restarts) {
    skeleton->Tracks().Clear(0);
    skeleton->GetSkeleton().ResetPose();
  }
  skeleton->SetAnimationName(animationName);
  if (restarts) skeleton->Advance(0);
}

void KX_SpineController::PlayAnimationLoop(std::string animationName, bool stopLoop) {
  if (!skeleton) return;
  Remember(true, stopLoop);
  skeleton->SetAnimationName(currentAnimation = animationName);
  skeleton->Advance(0);
}

void KX_SpineController::PlayPrevious(bool stopLoop) {
  if (previousAnimation == "" || !skeleton) return;
  // Read before Remember overwrites it with the animation being left. With "Run" played after
  // "Walk", repeated calls therefore alternate between the two.
  currentAnimation = previousAnimation.value_or("");
  Remember(previousAnimationLoop, stopLoop);
  skeleton->SetAnimationName(currentAnimation);
}

void KX_SpineController::AddNextAnimation(std::string animationName, bool stopLoop) {
  Queue(animationName, false, stopLoop);
}

void KX_SpineController::AddNextAnimationLoop(std::string animationName, bool stopLoop) {
  Queue(animationName, true, stopLoop);
}

void KX_SpineController::StartAnimationLoop(int index) {
  Log("Start Animation Loop");
  if (!animationLoops.HasIndex(index)) return LogError("Animation Loop index is invalid! \ngo: {}", node().name);
  if (animationLoops[index].animations.empty()) {
    return LogError("Animation Loop animations list is empty! \ngo: {}", node().name);
  }
  // Two loop routines would otherwise switch the animations against each other.
  StopAnimationLoop();
  animationLoopCoroutine = StartRoutine(RunLoop(animationLoops[index]));
}

void KX_SpineController::SetFlip(bool mirrored) {
  Vec3 scale = node().LocalScale();
  // The absolute value keeps repeated calls from flipping back: an x of 2 becomes -2 when mirrored
  // and stays -2 the next time.
  scale.x = std::abs(scale.x) * (mirrored ? -1.f : 1.f);
  node().SetLocalScale(scale);
}

void KX_SpineController::Flip() {
  if (!skeleton) return;
  if (flipAnimation.empty()) {
    Log("<color=red>Flip animation not set!</color>");
  } else {
    const std::string interrupted = skeleton->AnimationName();
    // The flip plays once; the interrupted animation is queued behind it with the loop setting it
    // had.
    const bool looped = std::exchange(skeleton->loop, false);
    skeleton->SetAnimationName(flipAnimation);
    Queue(interrupted, looped, false);
  }
  // The node is mirrored at once, whether or not there is a flip animation.
  SetFlip(node().LocalScale().x > 0);
}

void KX_SpineController::SetLoop(bool value) {
  if (skeleton) skeleton->loop = value;
}

void KX_SpineController::SetOrder(int order) {
  // The player on this node, which need not be `skeleton`.
  if (const auto renderer = Get<SkeletonPlayer>()) renderer->sortingOrder = order;
}

void KX_SpineController::SetAlpha(float alpha) {
  if (skeleton) skeleton->GetSkeleton().color.a = Clamp01(alpha);
}

void KX_SpineController::SetColor(const std::string& hex) {
  // Replaces the opacity as well, so an earlier SetAlpha is lost.
  if (skeleton) skeleton->GetSkeleton().color = ParseColor(hex);
}

void KX_SpineController::Remember(bool nextLoops, bool stopLoop) {
  if (stopLoop) StopAnimationLoop();
  previousAnimation = skeleton->AnimationName();
  previousAnimationLoop = std::exchange(skeleton->loop, nextLoops);
}

void KX_SpineController::Queue(const std::string& animationName, bool loop, bool stopLoop) {
  if (!skeleton) return;
  if (stopLoop) StopAnimationLoop();
  skeleton->Tracks().Queue(0, animationName, loop);
}

Routine KX_SpineController::RunLoop(AnimationLoop loop) {
  const int count = loop.animations.Count();
  for (int current = -1;;) {
    // Counting from -1, an ordered list of three gives 0, 1, 2, 0. StartAnimationLoop has ruled
    // out an empty list, which would divide by zero here.
    current = loop.random ? GetRandomIndex(0, count, current) : (current + 1) % count;
    const AnimationLoop::AnimationData& entry = loop.animations[current];
    // The false matters: stopping the loop here would stop this very routine.
    entry.loop ? PlayAnimationLoop(entry.animationName, false) : PlayAnimation(entry.animationName, false);
    if (skeleton) skeleton->Tracks().MarkInCycle(0);
    // A lone entry is played once and left to its own loop setting.
    if (count < 2) co_return;

    const bool hasDuration = entry.animationDuration > 0;
    if (!hasDuration) LogError("Animation Loop duration is <= 0! \ngo: {}", node().name);
    // An entry without a duration still waits 0.1 seconds, so the routine yields between entries.
    co_await Seconds(hasDuration ? entry.animationDuration : kLeastEntrySeconds);
  }
}

}  // namespace toolkit
