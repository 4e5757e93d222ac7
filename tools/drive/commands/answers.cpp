// Whether the things of a room answer a tap.
#include "gestures.h"
#include "platform/animation/animator.h"
#include "platform/animation/particle_system.h"
#include "platform/audio/audio_source.h"
#include "platform/core/time.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/screen.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/pointer.h"
#include "room/input/input_manager.h"
#include "room/interactables/background.h"
#include "room/interactables/collectable_object.h"
#include "room/interactables/interactable_collection.h"
#include "room/interactables/keypad.h"
#include "room/inventory/asset_bar.h"
#include "room/minigame/minigame_controller.h"
#include "room/minigame/minigame_object.h"
#include "room/reactions/reaction_controller.h"
#include "room/reactions/reaction_object.h"
#include "room/rules/single_level_controller.h"
#include "room/rules/task_collection.h"
#include "room/zoom/zoom_zone_click_object.h"
#include "room/zoom/zoom_zone_controller.h"
#include "shell/audio/sound_manager.h"
#include "shell/dialogs/ui_manager.h"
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
  /// As they were last found, which may miss some that have come since.
  const List<Ref<T>>& Earlier() {
    if (!found) return Now();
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
  // A launcher's shot flies from the top of the scene and is gone before a finger could follow it.
  if (!node.Parent()) return false;
  if (node.Get<room::CollectableObject>() || node.Get<room::ZoomZoneClickObject>() || node.Get<room::Background>()) {
    return false;
  }
  const auto collider = node.Get<Collider>();
  return collider && collider->IsActiveAndEnabled();
}

/// The reactions that the room announces, with how long the effects that answer each still wait for their delay.
class Announcements {
 public:
  Announcements() : controller(room::ReactionController::instance) {
    if (controller) {
      listener = controller->hint.Add([this](const std::string& id, room::CompletionType type) { Heard(id, type); });
    }
  }
  ~Announcements() {
    if (controller) controller->hint.Remove(listener);
  }
  Announcements(const Announcements&) = delete;
  Announcements& operator=(const Announcements&) = delete;

  /// Whether an effect of an announced reaction has yet to play, or has only just played.
  bool IsPending() const { return Time::Now() < busyUntil; }
  /// Between the sweep's taps, as the play goes on, what answers a reaction is looked for among the things found
  /// earlier: it is only to know how long delayed effects keep the room busy.
  void SetTapping(bool on) { tapping = on; }
  /// Whether it hears the room that is loaded now.
  bool Hears() const { return controller && controller == room::ReactionController::instance; }
  /// The effects that answered since the last call.
  List<std::pair<Ref<room::ReactionObject>, ReactionEvent>> TakeEffects() { return std::exchange(effects, {}); }

 private:
  void Heard(const std::string& id, room::CompletionType type) {
    for (const auto& object : tapping ? objects.Now() : objects.Earlier()) {
      if (!object) continue;
      for (const ReactionEvent& effect : object->reactionEvents) {
        if (effect.reactionId != id || effect.completionType != type) continue;
        effects.emplace_back(object, effect);
        busyUntil = std::max(busyUntil, Time::Now() + effect.delay + kAfterLastEffect);
      }
    }
  }

  Ref<room::ReactionController> controller;
  ListenerId listener{};
  SceneComponents<room::ReactionObject, Search::IncludeInactive> objects;
  float busyUntil = 0;
  bool tapping = true;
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
  SceneComponents<room::ReactionObject, Search::IncludeInactive> effects;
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

/// Whether something that the tap reached stirred more often than it does by itself. Over a long watch, a loop's
/// count may come out one higher by where its turns fall, so what stirs by itself then needs more than that.
bool AnyMoreIn(const std::map<const Component*, int64_t>& seen, const std::map<const Component*, int64_t>& noise,
               const std::function<bool(const Component&)>& reached, bool longWatch) {
  return std::ranges::any_of(seen, [&](const auto& each) {
    const auto alone = noise.find(each.first);
    const int64_t byItself = alone == noise.end() ? 0 : alone->second;
    return each.second > byItself + (longWatch && byItself > 0 ? 1 : 0) && reached(*each.first);
  });
}

struct Survey {
  std::set<std::string> tried;
  std::map<std::string, std::string> missed;   // by path: the thing, and what stood in its way the last time
  std::map<std::string, std::string> waiting;  // the same, for a thing under a cover that a step takes away
  List<std::string> silent;
  Watched watched;
  /// Along the play, a tap that a step open now waits for is left to the play, which goes on from what it did. What
  /// the room shows at its start is left to the sweep from the start, in a launch of its own.
  bool along = false;
  std::set<std::string> atStart;
  std::set<std::string> leftToPlay;             // what a step of the play took, when it came out
  std::map<std::string, Ref<Node>> notedAlong;  // what was out of reach along the play, while it stays out
  std::set<std::string> settled;                // what went out of the play along it unused, having been out of reach
  std::set<std::string> lookedFor;  // what a view was opened again for, along the play, and stayed untried in it
};

/// Whether the rules would count the event for a step: fed to the first open condition that waits for it, as the
/// rules feed it, or else undoing a finished one that can be undone. A step's side effect (`also`) counts for none.
bool CountsForAStep(room::ConditionEvent kind, const std::string& name) {
  const auto rules = room::SingleLevelController::instance;
  if (!rules || !rules->level) return false;
  const room::PlayerEvent event{kind, name, std::nullopt};
  for (const auto& collection : rules->level->taskCollection) {
    if (collection->isFinished || !collection->isActive) continue;
    for (const room::SingleTask& task : collection->tasks) {
      if (task.isCompleted) continue;
      if (task.conditions.Any([&](const auto& each) { return !each.completed && each.CheckCondition(event); }))
        return true;
    }
    if (collection->nonFlowConditions.Any(
            [&](const auto& each) { return !each.completed && each.CheckCondition(event); }))
      return false;
  }
  const auto undoes = [&](const room::TaskCondition& each) {
    return each.completed && each.canBeUnfinished && each.CheckCondition(event);
  };
  for (const auto& collection : rules->level->taskCollection) {
    if (collection->tasks.Any([&](const room::SingleTask& task) { return task.conditions.Any(undoes); })) return true;
    if (collection->nonFlowConditions.Any(undoes)) return false;
  }
  return false;
}

/// Whether a view holds a puzzle's board or a lock, whose state the play sets up and solves by its own moves.
bool HoldsABoard(const room::ZoomZoneClickObject& opener) {
  const auto views = room::ZoomZoneController::instance;
  const auto view = views ? views->GetZoomZone(opener.zoomZoneId) : nullptr;
  if (!view) return false;
  bool found = false;
  view->node().Walk(Search::IncludeInactive,
                    [&](Node& node) { found = found || node.Get<room::MinigameObject>() || node.Get<room::Keypad>(); });
  return found;
}

/// Along the play, what the room showed at its start is tried by the sweep from the start.
bool IsLeftForTheStart(const Survey& survey, const Node& node) {
  return survey.along && survey.atStart.contains(node.Path());
}

/// Whether a tap on the thing, or the view it opens, would take the play a step on, or change what a later step of
/// it needs: a lock's slot, a view with a board.
bool MovesThePlayOn(const Node& node) {
  if (node.GetInParents<room::Keypad>()) return true;
  if (const auto view = node.Get<room::ZoomZoneClickObject>(); view && HoldsABoard(*view)) return true;
  const auto collection = node.Get<room::InteractableCollection>();
  List<std::string> names{collection ? collection->interactableName : node.name};
  if (collection) {
    for (const auto& part : collection->interactables) {
      if (part) names.push_back(part->GetInteractableName());
    }
  }
  return names.Any([](const std::string& name) {
    return CountsForAStep(room::ConditionEvent::Clicked, name) ||
           CountsForAStep(room::ConditionEvent::OpenZoomZone, name);
  });
}

/// Along the play, a thing that a tap now would take a step on is the play's own: not tried, and not missed.
bool LeftToPlay(Survey& survey, const Node& node) {
  if (!survey.along || !MovesThePlayOn(node)) return false;
  survey.leftToPlay.insert(node.Path());
  survey.missed.erase(node.Path());
  survey.waiting.erase(node.Path());
  survey.notedAlong.erase(node.Path());
  return true;
}

/// Whether an effect of the room switches the node off or its collider: a cover that a step takes away, as a net
/// hauled off a chest.
bool IsLiftedLater(const Node& cover, Watched& watched) {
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
  return watched.effects.Now().Any([&](const Ref<room::ReactionObject>& object) {
    return object && object->reactionEvents.Any([&](const ReactionEvent& effect) { return lifts(*object, effect); });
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
  // Once tried or used by the play, a thing is out of the count; one gone from the play unused is out of the count
  // along it, but the sweep from the start finds it as the start shows it.
  if (survey.tried.contains(node.Path()) || survey.leftToPlay.contains(node.Path()) ||
      (survey.along && survey.settled.contains(node.Path())))
    return;
  const Ref<Node> cover = CoverOf(node);
  auto& why = cover && IsLiftedLater(*cover, survey.watched) ? survey.waiting : survey.missed;
  (&why == &survey.missed ? survey.waiting : survey.missed).erase(node.Path());
  why[node.Path()] = name + ": " + obstacle;
  if (survey.along) survey.notedAlong[node.Path()] = Ref<Node>(const_cast<Node*>(&node));
}

std::string NameOf(const Node& node) {
  const auto collection = node.Get<room::InteractableCollection>();
  return collection && !collection->interactableName.empty() ? collection->interactableName : node.name;
}

void MarkTried(Survey& survey, const Node& node) {
  survey.tried.insert(node.Path());
  survey.missed.erase(node.Path());
  survey.waiting.erase(node.Path());
  survey.notedAlong.erase(node.Path());
}

// Aims at a thing the sweep must reach and counts it tried; one that no tap reaches is noted with what is in its way.
std::optional<Vec2> ReachToTry(Survey& survey, Node& node, int depth) {
  const auto aim = Target(node.name).AimAt(node, Target::Need::Touchable);
  if (!aim.point) {
    NoteUnreached(survey, node, NameOf(node), aim.obstacle, depth);
    return std::nullopt;
  }
  MarkTried(survey, node);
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
  MarkTried(survey, node);
  if (session.options.verbose) session.Print("tapping " + node.Path());
  announced.TakeEffects();

  float until = Time::Now() + kAnswerSeconds;
  const Stir noise = Watcher(survey.watched).Until(session, [&] { return Time::Now() >= until; });
  announced.TakeEffects();  // what goes on by itself, as a clock that strikes

  Watcher watcher(survey.watched);
  const float watchedFrom = Time::Now();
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
  // A delayed answer is set against as long a watch of the room by itself, since a loop stirs more often in it.
  Stir quiet = noise;
  const float answered = Time::Now() - watchedFrom;
  const bool longWatch = answered > kAnswerSeconds + kAfterLastEffect;
  if (longWatch) {
    const float quietUntil = Time::Now() + answered;
    const Stir after = Watcher(survey.watched).Until(session, [&] { return Time::Now() >= quietUntil; });
    for (const auto* each : {&after.moved, &after.heard}) {
      auto& into = each == &after.moved ? quiet.moved : quiet.heard;
      for (const auto& [part, count] : *each) into[part] = std::max(into[part], count);
    }
  }

  const bool moves =
      AnyMoreIn(answer.moved, quiet.moved, [&](const Component& part) { return reach.Holds(part.node()); }, longWatch);
  const bool sounds = AnyMoreIn(
      answer.heard, quiet.heard,
      [&](const Component& part) {
        return reach.sounds.contains(static_cast<const AudioSource*>(&part)) || reach.Holds(part.node());
      },
      longWatch);
  if (!moves || !sounds) {
    survey.silent.push_back(fmt::format("{} answers a tap with {}", thing.interactableName,
                                        moves    ? "no sound"
                                        : sounds ? "no motion"
                                                 : "nothing"));
  }
}

/// Whether the node shows once the views around it are open: the content of a closed view is switched off, and what
/// is switched off in it stays off.
bool WouldShow(const Node& node) {
  for (Ref<Node> each(const_cast<Node*>(&node)); each; each = each->Parent()) {
    const Ref<Node> above = each->Parent();
    const bool isContent = above && above->Get<room::ZoomZoneClickObject>() && above->Child(0) == each;
    if (!isContent && !each->IsActiveSelf()) return false;
  }
  return true;
}

/// What a view holds that has come out in it since it was looked into, and has not been tried, found out of reach or
/// looked for in it before: a view's content is switched off while it is closed.
List<std::string> UntriedIn(const room::ZoomZoneClickObject& opener, const Survey& survey) {
  const auto views = room::ZoomZoneController::instance;
  const auto view = views ? views->GetZoomZone(opener.zoomZoneId) : nullptr;
  List<std::string> untried;
  if (!view || view->node().ChildCount() == 0) return untried;
  view->Content().Walk(Search::IncludeInactive, [&](Node& node) {
    const auto collider = node.Get<Collider>();
    if (!collider || !collider->IsEnabled() || node.Get<room::Background>() || !WouldShow(node)) return;
    if (!node.Get<room::InteractableCollection>() && !node.Get<room::CollectableObject>() &&
        !node.Get<room::ZoomZoneClickObject>())
      return;
    const std::string path = node.Path();
    for (const auto* known : {&survey.tried, &survey.lookedFor, &survey.leftToPlay, &survey.settled, &survey.atStart}) {
      if (known->contains(path)) return;
    }
    if (!survey.missed.contains(path) && !survey.waiting.contains(path) && !MovesThePlayOn(node))
      untried.push_back(path);
  });
  return untried;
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
      if (survey.tried.contains(node.Path()) || IsLeftForTheStart(survey, node) || !TakesTaps(node) ||
          LeftToPlay(survey, node))
        continue;
      AwaitQuiet(session, announced);
      if (!TakesTaps(node) || LeftToPlay(survey, node)) continue;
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
    if (survey.tried.contains(node.Path()) || IsLeftForTheStart(survey, node) || !IsInRoom(node) || !collider ||
        !collider->IsActiveAndEnabled())
      continue;
    AwaitQuiet(session, announced);
    ReachToTry(survey, node, depth);
  }
  if (depth >= kDeepestView) return;
  for (const auto& view : FindComponents<room::ZoomZoneClickObject>()) {
    if (!view) continue;
    Node& node = view->node();
    const auto collider = node.Get<Collider>();
    if (!IsInRoom(node) || !collider || !collider->IsActiveAndEnabled()) continue;
    // Along the play, a view is opened again for what has come out in it since.
    const bool known = survey.tried.contains(node.Path()) || IsLeftForTheStart(survey, node);
    List<std::string> fresh;
    if (known && !(survey.along && !(fresh = UntriedIn(*view, survey)).empty())) continue;
    if (LeftToPlay(survey, node)) continue;
    const auto point = ReachToTry(survey, node, depth);
    if (!point) continue;
    AwaitQuiet(session, announced);
    Tap(session, *point);
    session.Wait(kViewSeconds);
    const auto puzzles = room::MinigameController::instance;
    if (!puzzles || !puzzles->IsMiniGameOpened()) TryWhatIsShown(session, announced, survey, depth + 1);
    CloseView(session, node.name);
    survey.lookedFor.insert(fresh.begin(), fresh.end());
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

/// What the sweep has found in the script's room so far, over its launches: a thing is known by its path.
struct Sweep {
  Survey survey;
  std::unique_ptr<Announcements> announced;  // in the game that runs

  Announcements& Announced() {
    if (!announced || !announced->Hears()) {
      announced.reset();
      announced = std::make_unique<Announcements>();
    }
    return *announced;
  }
};

Sweep sweep;

/// Whether the play stands between two moves in the room alone: no view, puzzle or screen open, no finger down and
/// nothing held from the bar, so that a tap now is one a player could make before the next move.
bool IsBetweenMoves() {
  const auto rules = room::SingleLevelController::instance;
  const auto dialogs = shell::UIManager::instance;
  const auto views = room::ZoomZoneController::instance;
  const auto puzzles = room::MinigameController::instance;
  const auto bar = room::AssetBar::instance;
  const bool fingerDown = !Input::RawTouches().empty() && !Input::RawTouches().front().IsOver();
  return rules && rules->level && dialogs && dialogs->IsGameplayOnlyActive() && views && !views->isSomethingOpened() &&
         !views->isMoving() && (!puzzles || !puzzles->IsMiniGameOpened()) && (!bar || !bar->selected) && !fingerDown;
}

/// What the sweep from the start will try: what a tap reaches now, and what lies in the views.
std::set<std::string> StartThings() {
  std::set<std::string> things;
  for (const auto& collider : FindComponents<Collider>()) {
    if (!collider || !collider->IsActiveAndEnabled()) continue;
    Node& node = collider->node();
    const bool takes = node.Get<room::InteractableCollection>() || node.Get<room::ZoomZoneClickObject>() ||
                       node.Get<room::CollectableObject>();
    if (takes && IsInRoom(node) && Target(node.name).AimAt(node, Target::Need::Touchable).point)
      things.insert(node.Path());
  }
  for (const auto& view : FindComponents<room::ZoomZoneClickObject>(Search::IncludeInactive)) {
    if (!view || view->node().ChildCount() == 0) continue;
    view->Content().Walk(Search::IncludeInactive, [&](Node& node) {
      if (node.Get<Collider>() && WouldShow(node)) things.insert(node.Path());
    });
  }
  return things;
}

/// After a move of the play: tries what has come out and a tap cannot take a step on. What was out of reach and has
/// gone again left the play unused.
void SweepAlong(Session& session, std::string_view line) {
  Survey& survey = sweep.survey;
  // What follows a `seed` line draws on the chance it sets, which a tap would use up.
  if (!survey.along || Args(line).Take("seed") || !IsBetweenMoves()) return;
  for (auto each = survey.notedAlong.begin(); each != survey.notedAlong.end();) {
    const Ref<Node>& node = each->second;
    const auto collider = node ? node->Get<Collider>() : nullptr;
    if (collider && collider->IsActiveAndEnabled()) {
      ++each;
      continue;
    }
    survey.missed.erase(each->first);
    survey.waiting.erase(each->first);
    survey.settled.insert(each->first);
    each = survey.notedAlong.erase(each);
  }
  Announcements& announced = sweep.Announced();
  announced.SetTapping(true);
  TryWhatIsShown(session, announced, survey);
  announced.SetTapping(false);
}

}  // namespace

AT_LAUNCH() {
  sweep.announced.reset();
  sweep.survey.watched = Watched{};
}

COMMAND("check-answers", "[along]",
        "taps every thing of the room and of its views, panning to both sides: each must move and sound by its own "
        "tap, and none may be out of reach, nor left under a cover that nothing lifts. With `along`, from now on it "
        "also tries, after each line of the script, what has come out since, if a tap on it takes no step; what it "
        "finds is told by the next check-answers") {
  session.EnsureRunning();
  Survey& survey = sweep.survey;
  if (args.Take("along")) {
    AwaitQuiet(session, sweep.Announced());
    sweep.Announced().SetTapping(false);
    survey.atStart = StartThings();
    survey.along = true;
    session.betweenLines = [&session](std::string_view line) { SweepAlong(session, line); };
    return;
  }
  survey.along = false;
  session.betweenLines = nullptr;
  const size_t triedAlong = survey.tried.size();
  Announcements& announced = sweep.Announced();
  announced.SetTapping(true);
  TryWhatIsShown(session, announced, survey);
  // The second pan to the left goes beyond the start, to the other side.
  for (const char* way : {"right", "left", "left"}) {
    session.Run(fmt::format("swipe {} {} {}", PanPoint(), way, kPanLength));
    session.Wait(kAnswerSeconds);
    TryWhatIsShown(session, announced, survey);
  }
  if (session.options.verbose) {
    session.Print(fmt::format("tried {} things along the play and {} from the start", triedAlong,
                              survey.tried.size() - triedAlong));
    for (const std::string& path : survey.leftToPlay) {
      if (!survey.tried.contains(path)) session.Print("left to the play, whose step it takes: " + path);
    }
  }
  List<std::string> wrong = survey.silent;
  for (const auto& [path, why] : survey.missed) wrong.push_back("never tried " + why);
  for (const auto& [path, why] : survey.waiting)
    wrong.push_back("never tried " + why + ", and no step of the play took that away");
  const bool none = survey.tried.empty() && wrong.empty();
  sweep.survey = Survey{};
  if (none) Fail("the room has no thing to tap");
  if (!wrong.empty()) Fail("{}", Join(wrong, "\n  "));
}

}  // namespace drive
