/*
 * Turns the JSON of a cut-out figure into a `Rig` and refuses what does not fit together.
 * `Codec<Rig>::Read` drives the rest: pieces give slots and loose bones, the bones are put in a
 * tree, and skins and animations are checked against both. Each stage reads what the ones before
 * it have put into the rig, so their order matters. Bones, slots and layers are resolved from
 * names to indices here, which posing and drawing then use.
 */
#include "platform/animation/rig.h"

#include "platform/animation/timeline.h"

namespace platform {
namespace {

using Channel = Rig::Animation::Channel;
using Family = std::map<std::string, List<std::string>>;

constexpr const char* kRoot = "root";
constexpr std::string_view kMembers[] = {"pieces", "bones", "skins", "mix", "animations", "recordId"};

const std::map<std::string, List<Channel>> kBoneChannels = {
    {"x", {Channel::X}},           {"y", {Channel::Y}},           {"angle", {Channel::Angle}},
    {"scaleX", {Channel::ScaleX}}, {"scaleY", {Channel::ScaleY}}, {"scale", {Channel::ScaleX, Channel::ScaleY}}};

template <class T>
int IndexByName(const List<T>& items, std::string_view name) {
  return items.FindIndex([&](const T& item) { return item.name == name; });
}

/// Makes a slot of each picture, and gives the bones that pictures and markers stand for, as yet unrelated.
List<Rig::Bone> ReadPieces(Rig& rig, const Reader& pieces) {
  List<Rig::Bone> bones;
  for (int i = 0; i < pieces.Count(); ++i) {
    const Reader piece = pieces.Item(i);
    const std::string path = piece.Member("picture").As<std::string>();
    // Without a '#', find gives npos, and npos + 1 wraps to 0, so the whole path is the name.
    // "figure#arm.bent" gives bone and slot "arm" with the attachment "bent"; "figure#arm" gives
    // the plain attachment "arm".
    const std::string id = path.substr(path.find('#') + 1);
    const size_t dot = id.find('.');
    const std::string name = id.substr(0, dot);
    const Vec2 at = piece.Member("pivot").As<Vec2>();

    // The first piece of a name lends the bone its pivot until the plain piece, wherever it stands
    // in the list, sets its own.
    if (IndexByName(bones, name) < 0) bones.push_back({name, -1, at});
    if (dot == id.npos) bones[IndexByName(bones, name)].pivot = at;
    const Sprite sprite = Sprite::Find(path);
    if (!sprite) continue;
    // Slots keep the order in which their names first come with a sprite, and that is the drawing
    // order.
    if (rig.SlotIndex(name) < 0) rig.slots.push_back({name});
    rig.slots[rig.SlotIndex(name)].attachments.push_back({dot == id.npos ? name : id.substr(dot + 1), sprite, at});
  }
  return bones;
}

/// Lists the bones parents first.
void RelateBones(Rig& rig, List<Rig::Bone> loose, const Reader& reader) {
  if (IndexByName(loose, kRoot) < 0) loose.push_back({kRoot});
  std::map<std::string, std::string> parents;
  for (const auto& [parent, children] : reader.As<std::optional<Family>>().value_or(Family())) {
    for (const std::string& child : children) {
      if (IndexByName(loose, child) < 0) reader.Refuse(fmt::format("the picture has no \"{}\"", child));
      if (!parents.emplace(child, parent).second) reader.Refuse(fmt::format("\"{}\" has two parents", child));
    }
  }

  // The list grows while it is walked, so a parent stands before its children. With arm under body
  // and hand under arm, it becomes root (-1), body (0), arm (1), hand (2), where the numbers are
  // parent indices.
  rig.bones = {loose[IndexByName(loose, kRoot)]};
  // Left in the loose list, the root would be entered as its own child again and again, and the
  // walk would not end.
  loose.RemoveAt(IndexByName(loose, kRoot));
  for (int parent = 0; parent < rig.bones.Count(); ++parent) {
    for (const Rig::Bone& bone : loose) {
      // A bone with no stated parent hangs from the root: emplace adds that only where the name
      // has no entry yet.
      const std::string& parentName = parents.emplace(bone.name, kRoot).first->second;
      if (parentName == rig.bones[parent].name) rig.bones.push_back({bone.name, parent, bone.pivot});
    }
  }
  // Bones in a ring, or below a parent that is no bone, are not reached by the walk and so are
  // still missing here.
  for (const Rig::Bone& bone : loose) {
    if (rig.BoneIndex(bone.name) < 0) reader.Refuse(fmt::format("the parents of \"{}\" lead to no bone", bone.name));
  }
  for (Rig::Slot& slot : rig.slots) slot.bone = rig.BoneIndex(slot.name);
}

// An empty attachment name passes, as it empties the slot, and so does the slot's own name, even
// if the slot has variants but no plain picture. The slot itself must exist.
void CheckAttachment(const Rig& rig, std::string_view slot, std::string_view attachment, const Reader& reader) {
  const int index = rig.SlotIndex(slot);
  if (index >= 0 && (attachment.empty() || attachment == slot || rig.slots[index].Find(attachment))) return;
  reader.Refuse(fmt::format("the picture has no \"{}.{}\"", slot, attachment));
}

void ReadSkins(Rig& rig, const Reader& reader) {
  if (!reader.json.IsNull()) reader.Into(rig.skins);
  for (const auto& [name, skin] : rig.skins) {
    for (const auto& [slot, attachment] : skin) CheckAttachment(rig, slot, attachment, reader);
  }
}

void AddSlotTrack(const Rig& rig, Rig::Animation& animation, const Timeline::Track& track, const Reader& reader) {
  const int slot = rig.SlotIndex(track.target);
  if (slot < 0) reader.Refuse("there is no such slot");
  if (track.channel == "alpha") {
    animation.tracks.push_back({slot, Channel::Alpha, track.frames.ToCurves<float>(reader).front()});
  } else if (track.channel == "color") {
    int channel = static_cast<int>(Channel::Red);
    for (const Curve& curve : track.frames.ToCurves<Color>(reader)) {
      // Curves are matched to channels by position, so the enum must keep Red, Green, Blue and
      // Alpha together and in the order of the curves.
      animation.tracks.push_back({slot, static_cast<Channel>(channel++), curve});
    }
  } else if (track.channel == "show") {
    for (const Keyframes::Key& key : track.frames.keys) {
      const std::string attachment = reader.With(key.value).As<std::string>();
      CheckAttachment(rig, track.target, attachment, reader);
      // Skeleton::Pose stops at the first swap that lies ahead, so the list must stay in order of
      // time, even when several tracks add to it.
      InsertInTime(animation.swaps, {track.frames.SwitchTime(key), slot, attachment});
    }
  } else {
    reader.Refuse("there is no such channel");
  }
}

void AddTrack(const Rig& rig, Rig::Animation& animation, const Timeline::Track& track, const Reader& reader) {
  const auto channels = kBoneChannels.find(track.channel);
  if (channels == kBoneChannels.end()) return AddSlotTrack(rig, animation, track, reader);
  const int bone = rig.BoneIndex(track.target.empty() ? kRoot : track.target);
  if (bone < 0) reader.Refuse("there is no such bone");
  for (const Channel channel : channels->second) {
    animation.tracks.push_back({bone, channel, track.frames.ToCurves<float>(reader).front()});
  }
}

// Copies a layer's cues into the animation above it, once a round. A layer of 1 s under a length
// of 2.5 has 3 rounds; its cue at 0.7 comes at 0.7 and 1.7, while 2.7 is past the end and dropped.
void RepeatCues(const Rig::Animation& layer, float start, float length, Rig::Animation& animation) {
  // The tolerance keeps a rounding error in the quotient from adding a round, and a layer with no
  // duration gets one round instead of a division by 0.
  const int rounds = layer.duration > 0 ? static_cast<int>(std::ceil(length / layer.duration - kTimeTolerance)) : 1;
  for (int round = 0; round < rounds; ++round) {
    for (const Rig::Animation::Cue& cue : layer.cues) {
      const float time = static_cast<float>(round) * layer.duration + cue.time;
      if (time <= length) InsertInTime(animation.cues, {(start + time) / animation.speed, cue.name});
    }
  }
}

Rig::Animation ReadAnimation(const Rig& rig, const std::string& name, const Reader& reader) {
  Rig::Animation animation{.name = name, .speed = reader.Member("speed").As<std::optional<float>>().value_or(1)};
  if (animation.speed <= 0) reader.Refuse("the speed must be above 0");

  float layersLength = 0;
  animation.inTurn = reader.json.Find("inTurn") != nullptr;
  const char* layersKey = animation.inTurn ? "inTurn" : "with";
  const Reader with = reader.Member(layersKey);
  for (int i = 0; !with.json.IsNull() && i < with.Count(); ++i) {
    // The animation being read joins the rig's list after this function returns, so it cannot name
    // itself and layers cannot form a ring. The recursion in Skeleton::Pose relies on that.
    const int layer = rig.AnimationIndex(with.Item(i).As<std::string>());
    if (layer < 0) with.Item(i).Refuse("no earlier animation has this name");
    animation.layers.push_back(layer);
    const float duration = rig.animations[layer].duration;
    layersLength = animation.inTurn ? layersLength + duration : std::max(layersLength, duration);
  }

  const Timeline timeline = Timeline::Read(reader, {layersKey, "speed"}, layersLength);
  // From here on the duration and cues are in seconds as played, while tracks and swaps stay in
  // timeline time: a length of 3 at speed 2 lasts 1.5, and a cue at 1 comes at 0.5.
  animation.duration = timeline.length / animation.speed;
  for (const Timeline::Track& track : timeline.tracks) AddTrack(rig, animation, track, reader.Member(track.name));
  for (const Timeline::Cue& cue : timeline.cues) {
    animation.cues.push_back({cue.time / animation.speed, reader.With(cue.what).As<std::string>()});
  }
  float start = 0;
  for (const int index : animation.layers) {
    const Rig::Animation& layer = rig.animations[index];
    RepeatCues(layer, start, animation.inTurn ? layer.duration : timeline.length, animation);
    if (animation.inTurn) start += layer.duration;
  }
  return animation;
}

}  // namespace

const Rig::Attachment* Rig::Slot::Find(std::string_view attachment) const {
  return attachments.Find([&](const Attachment& candidate) { return candidate.name == attachment; });
}

int Rig::BoneIndex(std::string_view name) const { return IndexByName(bones, name); }

int Rig::SlotIndex(std::string_view name) const { return IndexByName(slots, name); }

int Rig::AnimationIndex(std::string_view name) const { return IndexByName(animations, name); }

const Rig::Animation* Rig::FindAnimation(std::string_view name) const {
  const int index = AnimationIndex(name);
  // The pointer goes into the list itself and is kept by the entries of SkeletonTracks, so the
  // list must stay as it is while one plays.
  return index < 0 ? nullptr : &animations[index];
}

void Codec<Rig>::Read(Rig& rig, const Reader& reader) {
  if (!reader.json.Find("pieces")) reader.Refuse("a rig is written {\"use\": \"rig\", ...}");
  for (const auto& member : reader.json.Members()) {
    if (!std::ranges::count(kMembers, member.first)) reader.Member(member.first).Refuse("a rig has no such member");
  }
  RelateBones(rig, ReadPieces(rig, reader.Member("pieces")), reader.Member("bones"));
  ReadSkins(rig, reader.Member("skins"));
  if (reader.json.Find("mix")) reader.Member("mix").Into(rig.mix);

  const Reader animations = reader.Member("animations");
  if (!animations.json.IsObject()) animations.Refuse("an object is expected");
  for (const auto& [name, value] : animations.json.Members()) {
    rig.animations.push_back(ReadAnimation(rig, name, animations.Member(name)));
  }
}

}  // namespace platform
