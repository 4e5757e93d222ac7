// Whether the things of a room answer a tap.
#include "gestures.h"
#include "platform/animation/animator.h"
#include "platform/animation/particle_system.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "room/interactables/background.h"
#include "room/interactables/collectable_object.h"
#include "room/interactables/interactable_collection.h"
#include "room/minigame/minigame_controller.h"
#include "room/zoom/zoom_zone_click_object.h"
#include "target.h"

namespace drive {
namespace {

constexpr double kAnswerSeconds = 0.8;
constexpr double kPanLength = 1;
constexpr double kViewSeconds = 1.5;  // for a view to open or close
constexpr int kDeepestView = 5;

bool IsInRoom(const Node& node) { return !node.GetInParents<Canvas>(); }

/// What a tap can be tried on: a thing that takes touches but neither flies into the bar nor opens a view, which
/// answer in their own way. The backdrop only pans.
bool TakesTaps(const Node& node) {
  if (!node.IsActive() || !IsInRoom(node) || !node.Get<room::InteractableCollection>()) return false;
  if (node.Get<room::CollectableObject>() || node.Get<room::ZoomZoneClickObject>() || node.Get<room::Background>()) {
    return false;
  }
  const auto collider = node.Get<Collider>();
  return collider && collider->IsActiveAndEnabled();
}

/// How often each animator in the room entered a state, each particle system threw, and each sound that can be heard
/// started, over some time.
struct Stir {
  std::map<const Component*, int64_t> moved, heard;
};

Stir Watch(Session& session, double seconds, const std::function<void()>& action) {
  std::map<const Animator*, int64_t> entries;
  std::map<const AudioSource*, int64_t> plays;
  std::map<const ParticleSystem*, int> particles;
  for (const auto& animator : FindComponents<Animator>()) entries[animator.Get()] = animator->Entries();
  for (const auto& system : FindComponents<ParticleSystem>()) particles[system.Get()] = system->ParticleCount();
  for (const auto& source : FindComponents<AudioSource>(Search::IncludeInactive)) plays[source.Get()] = source->Plays();
  action();
  Stir stir;
  const auto look = [&] {
    for (const auto& animator : FindComponents<Animator>()) {
      if (IsInRoom(animator->node())) stir.moved[animator.Get()] = animator->Entries() - entries[animator.Get()];
    }
    for (const auto& system : FindComponents<ParticleSystem>()) {
      const auto before = particles.find(system.Get());
      const int had = before == particles.end() ? 0 : before->second;
      if (IsInRoom(system->node()) && system->ParticleCount() > had) stir.moved[system.Get()] = 1;
    }
    for (const auto& source : FindComponents<AudioSource>()) {
      if (source->Plays() > plays[source.Get()] && source->IsPlaying() && source->Loudness() > 0) {
        stir.heard[source.Get()] = source->Plays() - plays[source.Get()];
      }
    }
  };
  for (int64_t tick = 0; tick < TicksFor(static_cast<float>(seconds)); ++tick) {
    session.Tick();
    look();
  }
  return stir;
}

/// Whether something stirred more often than it does by itself.
bool AnyMoreIn(const std::map<const Component*, int64_t>& seen, const std::map<const Component*, int64_t>& noise) {
  return std::ranges::any_of(seen, [&](const auto& each) {
    const auto alone = noise.find(each.first);
    return each.second > (alone == noise.end() ? 0 : alone->second);
  });
}

/// Taps each thing on the screen that has not been tried yet. What moves or sounds anyway, as an idle loop does,
/// proves nothing. Then it opens each view that is shown, tries what lies in it, and closes it again; a puzzle's board
/// answers by its own rules.
void TryWhatIsShown(Session& session, std::set<std::string>& tried, List<std::string>& silent, int depth = 0) {
  for (const auto& collection : FindComponents<room::InteractableCollection>()) {
    Node& node = collection->node();
    if (tried.contains(node.Path()) || !TakesTaps(node)) continue;
    const auto aim = Target(node.name).AimAt(node, Target::Need::Touchable);
    if (!aim.point) continue;
    tried.insert(node.Path());
    if (session.options.verbose) session.Print("tapping " + node.Path());
    const Stir noise = Watch(session, kAnswerSeconds, [] {});
    const Stir answer = Watch(session, kAnswerSeconds, [&] { Tap(session, *aim.point); });
    const bool moves = AnyMoreIn(answer.moved, noise.moved), sounds = AnyMoreIn(answer.heard, noise.heard);
    if (!moves || !sounds) {
      silent.push_back(fmt::format("{} answers a tap with {}", collection->interactableName,
                                   moves    ? "no sound"
                                   : sounds ? "no motion"
                                            : "nothing"));
    }
  }
  if (depth >= kDeepestView) return;
  for (const auto& view : FindComponents<room::ZoomZoneClickObject>()) {
    Node& node = view->node();
    const auto collider = node.Get<Collider>();
    if (tried.contains(node.Path()) || !IsInRoom(node) || !collider || !collider->IsActiveAndEnabled()) continue;
    const auto aim = Target(node.name).AimAt(node, Target::Need::Touchable);
    if (!aim.point) continue;
    tried.insert(node.Path());
    Tap(session, *aim.point);
    session.Wait(kViewSeconds);
    const auto puzzles = room::MinigameController::instance;
    if (!puzzles || !puzzles->IsMiniGameOpened()) TryWhatIsShown(session, tried, silent, depth + 1);
    if (const auto close = Target("CloseZoomZone").Find(Target::Need::Touchable); close.point)
      Tap(session, *close.point);
    session.Wait(kViewSeconds);
  }
}

}  // namespace

COMMAND("check-answers", "",
        "taps every thing of the room and of its views, panning to both sides: each must move and sound") {
  session.EnsureRunning();
  std::set<std::string> tried;
  List<std::string> silent;
  TryWhatIsShown(session, tried, silent);
  // The second pan to the left goes beyond the start, to the other side.
  for (const char* way : {"right", "left", "left"}) {
    session.Run(fmt::format("swipe 0.5,0.85 {} {}", way, kPanLength));
    session.Wait(kAnswerSeconds);
    TryWhatIsShown(session, tried, silent);
  }
  if (tried.empty()) Fail("the room has no thing to tap");
  if (!silent.empty()) Fail("{}", Join(silent, "\n  "));
}

}  // namespace drive
