// Whether the things of a room answer a tap.
#include "gestures.h"
#include "platform/animation/animator.h"
#include "platform/animation/particle_system.h"
#include "platform/audio/audio_source.h"
#include "platform/core/time.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/screen.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/pointer.h"
#include "room/input/input_manager.h"
#include "room/interactables/background.h"
#include "room/interactables/collectable_object.h"
#include "room/interactables/interactable_collection.h"
#include "room/minigame/minigame_controller.h"
#include "room/reactions/reaction_controller.h"
#include "room/reactions/reaction_object.h"
#include "room/zoom/zoom_zone_click_object.h"
#include "room/zoom/zoom_zone_controller.h"
#include "shell/audio/sound_manager.h"
#include "target.h"
#include "toolkit/behaviours/tap_behaviours.h"
#include "toolkit/skeletal/kx_skeleton_player.h"

namespace drive {
namespace {

using room::ReactionEvent;
using room::ReactionType;

constexpr float kAnswerSeconds = 0.8f;
constexpr float kAfterLastEffect = 0.3f;  // for an effect that has just played to show
constexpr float kLongestAnswer = 15;      // the most that a tap's delayed effects are waited for
constexpr double kPanLength = 1;
constexpr double kViewSeconds = 1.5;  // for a view to open or close
constexpr int kDeepestView = 5;

bool IsInRoom(const Node& node) { return !node.GetInParents<Canvas>(); }

/// The scene's components of a class, found again only when the scene has changed: the watch below looks at them
/// after every tick, and most ticks change no node.
template <class T, Search search = Search::ActiveOnly>
class SceneComponents {
 public:
  const List<Ref<T>>& Now() {
    if (const uint64_t changes = SceneChanges(search); !found || changes != seenAt) {
      found = FindComponents<T>(search);
      seenAt = changes;
    }
    return *found;
  }

 private:
  std::optional<List<Ref<T>>> found;
  uint64_t seenAt = 0;
};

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

/// The reactions that the room announces, with how long the effects that answer each still wait for their delay.
class Announcements {
 public:
  Announcements() {
    if (const auto controller = room::ReactionController::instance) {
      listener = controller->hint.Add([this](const std::string& id, room::CompletionType type) { Heard(id, type); });
    }
  }
  ~Announcements() {
    if (const auto controller = room::ReactionController::instance) controller->hint.Remove(listener);
  }
  Announcements(const Announcements&) = delete;
  Announcements& operator=(const Announcements&) = delete;

  /// Whether an effect of an announced reaction has yet to play, or has only just played.
  bool IsPending() const { return Time::Now() < busyUntil; }
  /// The effects that answered since the last call.
  List<std::pair<Ref<room::ReactionObject>, ReactionEvent>> TakeEffects() { return std::exchange(effects, {}); }

 private:
  void Heard(const std::string& id, room::CompletionType type) {
    for (const auto& object : objects.Now()) {
      if (!object) continue;
      for (const ReactionEvent& effect : object->reactionEvents) {
        if (effect.reactionId != id || effect.completionType != type) continue;
        effects.emplace_back(object, effect);
        busyUntil = std::max(busyUntil, Time::Now() + effect.delay + kAfterLastEffect);
      }
    }
  }

  ListenerId listener{};
  SceneComponents<room::ReactionObject, Search::IncludeInactive> objects;
  float busyUntil = 0;
  List<std::pair<Ref<room::ReactionObject>, ReactionEvent>> effects;
};

/// The node of the scene's component that an "@Type" call finds, an active one first, as the call looks for it.
Ref<Node> SceneNodeOf(const TypeInfo& type) {
  Ref<Node> found;
  for (const Search search : {Search::ActiveOnly, Search::IncludeInactive}) {
    SceneRoot().Walk(search, [&](Node& node) {
      if (found) return;
      for (const auto& component : node.OwnedComponents()) {
        if (TypeOf(*component).DerivesFrom(type)) found = node;
      }
    });
    if (found) break;
  }
  return found;
}

/// The nodes that a tap reached: the thing itself, what its own press behaviour calls, and every node that an effect
/// of the reactions it set off acts on. And the sounds that those effects play.
struct Reach {
  List<Ref<Node>> nodes;
  std::set<const AudioSource*> sounds;

  void AddNode(Ref<Node> node) {
    if (node && !nodes.Contains(node)) nodes.push_back(node);
  }
  /// What data bound to an event calls: a node or component, or the sound that it asks the sound manager for.
  void AddTargets(const EventBase& event) {
    for (const Binding& binding : event.Bindings()) {
      if (const auto component = binding.target.As<Component>()) AddNode(component->node());
      if (const auto node = binding.target.As<Node>()) AddNode(node);
      const bool asksForSound = binding.sceneType == &TypeOf<shell::SoundManager>() && binding.operation == "PlaySound";
      if (asksForSound && !binding.constants.empty() && binding.constants[0])
        AddSound(*static_cast<const shell::SoundItem*>(binding.constants[0].get()));
      // Any other "@Type" call acts on the scene's component of that type; the sound manager plays every sound.
      if (binding.sceneType && binding.sceneType != &TypeOf<shell::SoundManager>())
        AddNode(SceneNodeOf(*binding.sceneType));
    }
  }
  void AddSound(shell::SoundItem item) {
    if (const auto manager = shell::SoundManager::instance) {
      if (const auto source = manager->GetSoundFromID(item)) sounds.insert(source.Get());
    }
  }
  void Add(const room::ReactionObject& object, const ReactionEvent& effect) {
    AddNode(object.node());
    switch (effect.reactionType) {
      case ReactionType::Toggle:
        if (!effect.toogleSelf) AddNode(effect.objectToToggle);
        break;
      case ReactionType::Event:
        AddTargets(effect.multiEvent);
        break;
      case ReactionType::SendMessage:
        AddNode(FindNode(effect.scriptName));
        break;
      case ReactionType::SpineAnimation:
        if (!effect.spineAnimationOnThisObject && effect.objectWithSpineAnimation)
          AddNode(effect.objectWithSpineAnimation->node());
        for (const auto& sound : effect.randomSpineSounds) AddSound(sound.randomSoundItem);
        break;
      case ReactionType::PlaySound:
        AddSound(effect.soundItem);
        for (const shell::SoundItem item : effect.randomSounds) AddSound(item);
        break;
      default:
        break;
    }
  }
  bool Holds(const Node& node) const {
    return nodes.Any([&](const Ref<Node>& reached) { return reached && node.IsWithin(*reached); });
  }
};

/// How often each animator in the room entered a state, each particle system threw, and each sound that can be heard
/// started, over some time.
struct Stir {
  std::map<const Component*, int64_t> moved, heard;
};

/// What the watch looks at, kept from one watch to the next.
struct Watched {
  SceneComponents<Animator> animators;
  SceneComponents<ParticleSystem> systems;
  SceneComponents<AudioSource> sources;
  SceneComponents<AudioSource, Search::IncludeInactive> allSources;
};

/// Counts what stirs from now until `done` holds, checking after each tick.
class Watcher {
 public:
  explicit Watcher(Watched& lists) : watched(lists) {
    for (const auto& animator : watched.animators.Now()) entries[animator.Get()] = animator->Entries();
    for (const auto& system : watched.systems.Now()) particles[system.Get()] = system->ParticleCount();
    for (const auto& source : watched.allSources.Now()) plays[source.Get()] = source->Plays();
  }

  Stir Until(Session& session, const std::function<bool()>& done) {
    Stir stir;
    while (!done()) {
      session.Tick();
      for (const auto& animator : watched.animators.Now()) {
        if (animator && IsInRoom(animator->node()))
          stir.moved[animator.Get()] = animator->Entries() - entries[animator.Get()];
      }
      for (const auto& system : watched.systems.Now()) {
        if (!system) continue;
        const auto before = particles.find(system.Get());
        const int had = before == particles.end() ? 0 : before->second;
        if (IsInRoom(system->node()) && system->ParticleCount() > had) stir.moved[system.Get()] = 1;
      }
      for (const auto& source : watched.sources.Now()) {
        if (!source) continue;
        if (source->Plays() > plays[source.Get()] && source->IsPlaying() && source->Loudness() > 0) {
          stir.heard[source.Get()] = source->Plays() - plays[source.Get()];
        }
      }
    }
    return stir;
  }

 private:
  std::map<const Animator*, int64_t> entries;
  std::map<const AudioSource*, int64_t> plays;
  std::map<const ParticleSystem*, int> particles;
  Watched& watched;
};

/// Whether something that the tap reached stirred more often than it does by itself.
bool AnyMoreIn(const std::map<const Component*, int64_t>& seen, const std::map<const Component*, int64_t>& noise,
               const std::function<bool(const Component&)>& reached) {
  return std::ranges::any_of(seen, [&](const auto& each) {
    const auto alone = noise.find(each.first);
    return each.second > (alone == noise.end() ? 0 : alone->second) && reached(*each.first);
  });
}

struct Survey {
  std::set<std::string> tried;
  std::map<std::string, std::string> missed;   // by path: the thing, and what stood in its way the last time
  std::map<std::string, std::string> waiting;  // the same, for a thing under a cover that a step takes away
  List<std::string> silent;
  Watched watched;
};

/// Whether an effect of the room switches the node off or its collider: a cover that a step takes away, as a net
/// hauled off a chest.
bool IsLiftedLater(const Node& cover) {
  const auto lifts = [&](const room::ReactionObject& object, const ReactionEvent& effect) {
    if (effect.reactionType == ReactionType::Toggle) {
      const Ref<Node> toggled = effect.toogleSelf ? Ref<Node>(object.node()) : effect.objectToToggle;
      return toggled && cover.IsWithin(*toggled);
    }
    if (effect.reactionType != ReactionType::Event) return false;
    return effect.multiEvent.Bindings().Any([&](const Binding& binding) {
      const auto collider = binding.target.As<Collider>();
      return collider && binding.operation == "SetEnabled" && &collider->node() == &cover;
    });
  };
  return FindComponents<room::ReactionObject>(Search::IncludeInactive)
      .Any([&](const Ref<room::ReactionObject>& object) {
        return object->reactionEvents.Any([&](const ReactionEvent& effect) { return lifts(*object, effect); });
      });
}

/// The node whose collider takes a touch meant for the middle of this one, if any.
Ref<Node> CoverOf(const Node& node) {
  const auto collider = node.Get<Collider>();
  if (!collider) return nullptr;
  const Hit hit = Physics::PointCast(collider->Bounds().Center());
  return hit && !hit.node->IsWithin(node) ? hit.node : nullptr;
}

/// Notes a thing that no tap reaches now, with what stands in its way; a thing under a cover that an effect lifts
/// waits for that.
void NoteUnreached(Survey& survey, const Node& node, const std::string& name, const std::string& obstacle, int depth) {
  // In an open view, what stands in the way of a thing of the room is the view itself.
  const bool known = survey.missed.contains(node.Path()) || survey.waiting.contains(node.Path());
  if (depth > 0 && known) return;
  const Ref<Node> cover = CoverOf(node);
  auto& why = cover && IsLiftedLater(*cover) ? survey.waiting : survey.missed;
  (&why == &survey.missed ? survey.waiting : survey.missed).erase(node.Path());
  why[node.Path()] = name + ": " + obstacle;
}

std::string NameOf(const Node& node) {
  const auto collection = node.Get<room::InteractableCollection>();
  return collection && !collection->interactableName.empty() ? collection->interactableName : node.name;
}

// Aims at a thing the sweep must reach and counts it tried; one that no tap reaches is noted with what is in its way.
std::optional<Vec2> ReachToTry(Survey& survey, Node& node, int depth) {
  const auto aim = Target(node.name).AimAt(node, Target::Need::Touchable);
  if (!aim.point) {
    NoteUnreached(survey, node, NameOf(node), aim.obstacle, depth);
    return std::nullopt;
  }
  survey.tried.insert(node.Path());
  survey.missed.erase(node.Path());
  survey.waiting.erase(node.Path());
  return aim.point;
}

/// Until no effect waits for its delay and the room hears touches again.
void AwaitQuiet(Session& session, const Announcements& announced) {
  session.WaitUntil(kLongestAnswer, [&] {
    const bool open = !room::InputManager::instance || room::InputManager::instance->isBlockerActive();
    return Finding{!announced.IsPending() && open, "a delayed effect is still pending, or input stays blocked"};
  });
}

/// Taps one thing once the room is quiet, and follows its answer to the last of its delayed effects.
void TryThing(Session& session, Announcements& announced, room::InteractableCollection& thing, Vec2 point,
              Survey& survey) {
  Node& node = thing.node();
  survey.tried.insert(node.Path());
  survey.missed.erase(node.Path());
  survey.waiting.erase(node.Path());
  if (session.options.verbose) session.Print("tapping " + node.Path());
  announced.TakeEffects();

  float until = Time::Now() + kAnswerSeconds;
  const Stir noise = Watcher(survey.watched).Until(session, [&] { return Time::Now() >= until; });
  announced.TakeEffects();  // what goes on by itself, as a clock that strikes

  Watcher watcher(survey.watched);
  Tap(session, point);
  until = Time::Now() + kAnswerSeconds;
  const float latest = Time::Now() + kLongestAnswer;
  const Stir answer =
      watcher.Until(session, [&] { return Time::Now() >= latest || (Time::Now() >= until && !announced.IsPending()); });

  Reach reach;
  reach.AddNode(node);
  for (const auto& press : node.GetAllInChildren<toolkit::KX_OnClickAction>()) reach.AddTargets(press->eventToInvoke);
  for (const auto& [object, effect] : announced.TakeEffects()) {
    if (object) reach.Add(*object, effect);
  }
  const bool moves =
      AnyMoreIn(answer.moved, noise.moved, [&](const Component& part) { return reach.Holds(part.node()); });
  const bool sounds = AnyMoreIn(answer.heard, noise.heard, [&](const Component& part) {
    return reach.sounds.contains(static_cast<const AudioSource*>(&part)) || reach.Holds(part.node());
  });
  if (!moves || !sounds) {
    survey.silent.push_back(fmt::format("{} answers a tap with {}", thing.interactableName,
                                        moves    ? "no sound"
                                        : sounds ? "no motion"
                                                 : "nothing"));
  }
}

/// Closes the view that is open, once its close button takes a touch again: a board may hold every touch while it
/// opens. A view that the tap did not open, as one whose step has not come, needs nothing.
void CloseView(Session& session, const std::string& opener) {
  const auto views = room::ZoomZoneController::instance;
  if (!views || !views->isSomethingOpened()) return;
  Target::Aim close;
  session.WaitUntil(kLongestAnswer, [&] {
    close = Target("CloseZoomZone").Find(Target::Need::Touchable);
    return Finding{close.point.has_value(),
                   "the close button of " + opener + "'s view takes no touch: " + close.obstacle};
  });
  Tap(session, *close.point);
  session.Wait(kViewSeconds);
}

/// Taps each thing on the screen that has not been tried yet, over again while a tap makes another one reachable.
/// What moves or sounds anyway, as an idle loop does, proves nothing. Then it opens each view that is shown, tries what
/// lies in it, and closes it again; a puzzle's board answers by its own rules.
void TryWhatIsShown(Session& session, Announcements& announced, Survey& survey, int depth = 0) {
  for (bool more = true; more;) {
    more = false;
    for (const auto& collection : FindComponents<room::InteractableCollection>()) {
      if (!collection) continue;
      Node& node = collection->node();
      if (survey.tried.contains(node.Path()) || !TakesTaps(node)) continue;
      AwaitQuiet(session, announced);
      if (!TakesTaps(node)) continue;
      const auto aim = Target(node.name).AimAt(node, Target::Need::Touchable);
      if (!aim.point) {
        NoteUnreached(survey, node, collection->interactableName, aim.obstacle, depth);
        continue;
      }
      TryThing(session, announced, *collection, *aim.point, survey);
      more = true;
    }
  }
  // A thing to pick up answers by flying into the bar, which would change the room; that a tap reaches it is enough.
  for (const auto& item : FindComponents<room::CollectableObject>()) {
    if (!item) continue;
    Node& node = item->node();
    const auto collider = node.Get<Collider>();
    if (survey.tried.contains(node.Path()) || !IsInRoom(node) || !collider || !collider->IsActiveAndEnabled()) continue;
    AwaitQuiet(session, announced);
    ReachToTry(survey, node, depth);
  }
  if (depth >= kDeepestView) return;
  for (const auto& view : FindComponents<room::ZoomZoneClickObject>()) {
    if (!view) continue;
    Node& node = view->node();
    const auto collider = node.Get<Collider>();
    if (survey.tried.contains(node.Path()) || !IsInRoom(node) || !collider || !collider->IsActiveAndEnabled()) continue;
    const auto point = ReachToTry(survey, node, depth);
    if (!point) continue;
    AwaitQuiet(session, announced);
    Tap(session, *point);
    session.Wait(kViewSeconds);
    const auto puzzles = room::MinigameController::instance;
    if (!puzzles || !puzzles->IsMiniGameOpened()) TryWhatIsShown(session, announced, survey, depth + 1);
    CloseView(session, node.name);
  }
}

/// A place to pan from: a point of the screen where only the backdrop takes the touch.
std::string PanPoint() {
  for (const Vec2& fraction : {Vec2(0.5f, 0.85f), Vec2(0.5f, 0.5f), Vec2(0.3f, 0.7f), Vec2(0.7f, 0.7f),
                               Vec2(0.3f, 0.3f), Vec2(0.7f, 0.3f), Vec2(0.5f, 0.15f)}) {
    const Vec2 world(Camera::Main()->ScreenToWorld(fraction * Screen::Size()));
    const Hit hit = Physics::PointCast(world);
    if (!HitTest(fraction * Screen::Size()) && hit && hit.node->Get<room::Background>())
      return fmt::format("{},{}", fraction.x, fraction.y);
  }
  return "0.5,0.85";
}

}  // namespace

COMMAND("check-answers", "",
        "taps every thing of the room and of its views, panning to both sides: each must move and sound by its own "
        "tap, and none may be out of reach") {
  session.EnsureRunning();
  Announcements announced;
  Survey survey;
  TryWhatIsShown(session, announced, survey);
  // The second pan to the left goes beyond the start, to the other side.
  for (const char* way : {"right", "left", "left"}) {
    session.Run(fmt::format("swipe {} {} {}", PanPoint(), way, kPanLength));
    session.Wait(kAnswerSeconds);
    TryWhatIsShown(session, announced, survey);
  }
  for (const auto& [path, why] : survey.waiting) {
    if (session.options.verbose) session.Print("left for later, under a cover that a step takes away: " + why);
  }
  List<std::string> wrong = survey.silent;
  for (const auto& [path, why] : survey.missed) wrong.push_back("never tried " + why);
  if (survey.tried.empty() && wrong.empty()) Fail("the room has no thing to tap");
  if (!wrong.empty()) Fail("{}", Join(wrong, "\n  "));
}

}  // namespace drive
