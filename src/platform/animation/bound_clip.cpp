/*
 * Ties the tracks and cues of a clip to live objects around one node. For each track a
 * `TrackBinder` finds the target node, then tries the channel as a pose, "alpha", "active",
 * "color" and last as a component's field. Numbers become `blends`, which follow curves;
 * everything else becomes `moments`, which happen once at their time. Key values and events are
 * decoded here, so a bad one is refused at binding and not in the middle of play.
 */
#include "platform/animation/bound_clip.h"

#include "platform/ui/canvas.h"
#include "platform/ui/ui_rect.h"

namespace platform {
namespace {

using Kind = AnimatedValue::Kind;
using Mode = AnimatedValue::Mode;

constexpr float kPixelsPerUnit = 100;

const std::map<std::string, List<Kind>> kPoseChannels = {
    {"x", {Kind::X}},           {"y", {Kind::Y}},           {"z", {Kind::Z}},
    {"angleX", {Kind::AngleX}}, {"angleY", {Kind::AngleY}}, {"angle", {Kind::Angle}},
    {"scaleX", {Kind::ScaleX}}, {"scaleY", {Kind::ScaleY}}, {"scale", {Kind::ScaleX, Kind::ScaleY}}};

/// The first component of `node` with a field of that name and type.
template <class T>
std::pair<Component*, T*> FieldOn(const Node& node, std::string_view name) {
  for (const auto& component : node.OwnedComponents()) {
    if (T* field = FindField(*component, name).As<T>()) return {component.get(), field};
  }
  return {};
}

void CollectOpacities(const Node& node, List<AnimatedValue>& found) {
  // A group stands for all that lies below it, so the walk stops here; otherwise it goes on
  // through every child.
  if (const auto group = node.Get<CanvasGroup>()) {
    found.emplace_back(*group, group->alpha);
    return;
  }
  if (const auto [component, color] = FieldOn<Color>(node, "color"); color) found.emplace_back(*component, color->a);
  for (const auto& child : node.OwnedChildren()) CollectOpacities(*child, found);
}

/// Adds one track to a bound clip.
class TrackBinder {
 public:
  TrackBinder(BoundClip& bound, const Timeline::Track& track, const Reader& reader)
      : bound(bound), frames(track.frames), reader(reader), channel(track.channel) {
    target = track.target.empty() ? *reader.context.node : reader.NodeAt(track.target);
    // "x+" adds to x and "x*" multiplies it. The sign is cut off so that the lookups in `Bind` see
    // the plain name.
    if (channel.ends_with('+') || channel.ends_with('*')) {
      mode = channel.back() == '+' ? Mode::Add : Mode::Multiply;
      channel.pop_back();
    }
  }

  void Bind() {
    if (const auto pose = kPoseChannels.find(channel); pose != kPoseChannels.end()) return BindPose(pose->second);
    if (channel == "alpha") return BindNumber(CollectOpacities);
    if (channel == "active") return BindFlag(target, &Node::SetActive);
    if (channel != "color") return BindNamedField();
    const auto [component, color] = FieldOn<Color>(*target, "color");
    if (!color) reader.Refuse("the node has nothing with a colour");
    BindFloats<Color>(*component, ValueView::Of(*color));
  }

 private:
  void BindPose(const List<Kind>& kinds) {
    // Under a `UiRect` a key of 1.5 becomes 150. `frames` is the binder's own copy, so the shared
    // clip keeps its world units for other nodes. This must come before `BindNumber`, which makes
    // the curve from these keys.
    if (bound.clip->worldUnits && kinds.front() <= Kind::Y && target->GetInParents<UiRect>()) {
      for (Keyframes::Key& key : frames.keys) key.value = reader.With(key.value).As<float>() * kPixelsPerUnit;
    }
    BindNumber([kinds](Node& node, List<AnimatedValue>& found) {
      for (const Kind kind : kinds) found.emplace_back(node, kind);
    });
  }

  void BindNumber(std::function<void(Node&, List<AnimatedValue>&)> collect) {
    // The lambda outlives the binder, so it captures copies and not `this`. The node may be gone
    // by a later start, which then finds no targets.
    bound.blends.push_back({frames.ToCurves<float>(reader).front(), mode, [node = target, collect] {
                              List<AnimatedValue> found;
                              if (node) collect(*node, found);
                              return found;
                            }});
  }

  void BindNamedField() {
    // The name is split at the first dot; any further dots stay in the field's name.
    const size_t dot = channel.find('.');
    if (dot == channel.npos) reader.Refuse("there is no such channel");
    const Ref<Component> component = FindComponentByName(*target, channel.substr(0, dot));
    if (!component) reader.Refuse("the node has no such component");
    const std::string name = channel.substr(dot + 1);
    // Goes through the setter, as "active" does, and does not write to a field.
    if (name == "enabled") return BindFlag(component, &Component::SetEnabled);

    const ValueView field = FindField(*component, name);
    if (!field) reader.Refuse("the component has no such field");
    // The first type that fits binds the track and ends the search. A field of any other type
    // cannot blend and switches at each key instead.
    if (BindFloats<float>(*component, field) || BindFloats<Vec2>(*component, field)) return;
    if (BindFloats<Vec3>(*component, field) || BindFloats<Color>(*component, field)) return;
    for (const Keyframes::Key& key : frames.keys) {
      // Each value is read once, now. The shared pointer keeps it alive for as long as the moment
      // exists, however often the clip plays.
      const std::shared_ptr<void> value = field.type->create();
      field.type->read(value.get(), reader.With(key.value));
      AddSwitch(key, [component, field, value] {
        // The address lies within the component, so it may be written only while the component
        // lives.
        if (component) field.type->copy(field.address, value.get());
      });
    }
  }

  /// False when the field is no `T`.
  template <class T>
  bool BindFloats(Component& component, ValueView field) {
    if (!field.As<T>()) return false;
    // Takes the field as a row of floats, in the order in which `ToCurves` gives its curves. A
    // `Vec2` thus adds two blends, for x and then y, and a `Color` four.
    float* number = static_cast<float*>(field.address);
    for (const Curve& curve : frames.ToCurves<T>(reader)) {
      bound.blends.push_back(
          {curve, mode, [value = AnimatedValue(component, *number++)] { return List<AnimatedValue>{value}; }});
    }
    return true;
  }

  template <class T>
  void BindFlag(Ref<T> owner, void (T::*set)(bool)) {
    for (const Keyframes::Key& key : frames.keys) {
      AddSwitch(key, [owner, set, on = reader.With(key.value).As<bool>()] {
        if (owner) std::invoke(set, *owner, on);
      });
    }
  }

  void AddSwitch(const Keyframes::Key& key, std::function<void()> happen) {
    // A switch has no number to add to or multiply, so "active+" is refused.
    if (mode != Mode::Absolute) reader.Refuse("only numbers can be relative");
    // `ClipRunner` steps through the moments with a single index, so they must stay in order of
    // time.
    InsertInTime(bound.moments, {frames.SwitchTime(key), std::move(happen)});
  }

  BoundClip& bound;
  Keyframes frames;
  const Reader& reader;
  Ref<Node> target;
  std::string channel;
  Mode mode = Mode::Absolute;
};

}  // namespace

BoundClip::BoundClip(Shared<AnimationClip> clip, Node& node) : clip(clip) {
  const Reader::Context context{.source = clip->source, .node = &node};
  const Json nothing;
  for (const Timeline::Track& track : clip->timeline.tracks) {
    // The binder holds the `Reader` by reference, and this temporary lives only to the end of the
    // statement, so `Bind` has to be called within it.
    TrackBinder(*this, track, Reader(nothing, context, track.name)).Bind();
  }
  for (const Timeline::Cue& cue : clip->timeline.cues) {
    InsertInTime(moments, {cue.time, [event = Reader(cue.what, context, "events").As<Event<>>()] { event.Raise(); }});
  }
}

}  // namespace platform
