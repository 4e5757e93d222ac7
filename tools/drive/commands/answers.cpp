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
#include "room/zoom/zoom_zone_click_object.h"
#include "target.h"

namespace drive {
namespace {

constexpr double kAnswerSeconds = 0.8;
constexpr double kPanLength = 1;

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

/// The animators in the room that entered a state and the particles that were thrown, and the sounds that started and
/// can be heard, over some time.
struct Stir {
  std::set<const Component*> moved;
  std::set<const Component*> heard;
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
      if (IsInRoom(animator->node()) && animator->Entries() > entries[animator.Get()])
        stir.moved.insert(animator.Get());
    }
    for (const auto& system : FindComponents<ParticleSystem>()) {
      const auto before = particles.find(system.Get());
      const int had = before == particles.end() ? 0 : before->second;
      if (IsInRoom(system->node()) && system->ParticleCount() > had) stir.moved.insert(system.Get());
    }
    for (const auto& source : FindComponents<AudioSource>()) {
      if (source->Plays() > plays[source.Get()] && source->IsPlaying() && source->Loudness() > 0) {
        stir.heard.insert(source.Get());
      }
    }
  };
  for (int64_t tick = 0; tick < TicksFor(static_cast<float>(seconds)); ++tick) {
    session.Tick();
    look();
  }
  return stir;
}

bool AnyNewIn(const std::set<const Component*>& seen, const std::set<const Component*>& noise) {
  return std::ranges::any_of(seen, [&](const Component* each) { return !noise.contains(each); });
}

/// Taps each thing on the screen that has not been tried yet. What moves or sounds anyway, as an idle loop does,
/// proves nothing.
void TryWhatIsShown(Session& session, std::set<std::string>& tried, List<std::string>& silent) {
  for (const auto& collection : FindComponents<room::InteractableCollection>()) {
    Node& node = collection->node();
    if (tried.contains(node.Path()) || !TakesTaps(node)) continue;
    const auto aim = Target(node.name).AimAt(node, Target::Need::Touchable);
    if (!aim.point) continue;
    tried.insert(node.Path());
    if (session.options.verbose) session.Print("tapping " + node.Path());
    const Stir noise = Watch(session, kAnswerSeconds, [] {});
    const Stir answer = Watch(session, kAnswerSeconds, [&] { Tap(session, *aim.point); });
    const bool moves = AnyNewIn(answer.moved, noise.moved), sounds = AnyNewIn(answer.heard, noise.heard);
    if (!moves || !sounds) {
      silent.push_back(fmt::format("{} answers a tap with {}", collection->interactableName,
                                   moves    ? "no sound"
                                   : sounds ? "no motion"
                                            : "nothing"));
    }
  }
}

}  // namespace

COMMAND("check-answers", "", "taps every thing of the room, panning to both sides: each must move and sound") {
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
