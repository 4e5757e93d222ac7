/*
 * Keeps one figure's pose as offsets from rest and draws it. A frame starts with `BeginPose`,
 * which clears what was keyed before; calls of `Pose` then lay animations over each other, the
 * later winning, and `Draw` turns the result into matrices. Slots hold pointers to attachments in
 * the shared rig, which the skeleton keeps alive. A skin takes effect where a slot's plain
 * attachment is looked up.
 */
#include "platform/animation/skeleton.h"

#include "platform/animation/timeline.h"
#include "platform/graphics/painter.h"

namespace platform {
namespace {

using Channel = Rig::Animation::Channel;

/// Takes the picture at rest to where the bone has it, before its parents move it on.
glm::mat3 MotionOf(const Skeleton::Bone& bone, Vec2 pivot) {
  const float cosine = std::cos(Radians(bone.angle)), sine = std::sin(Radians(bone.angle));
  const Vec2 xAxis = Vec2(cosine, sine) * bone.scale.x, yAxis = Vec2(-sine, cosine) * bone.scale.y;
  // The last column makes the pivot the fixed point of turn and scale. With pivot (10, 0), 90
  // degrees and no offset it is (10, -10), so that (10, 0) stays put and (12, 0) goes to (10, 2).
  return {Vec3(xAxis, 0), Vec3(yAxis, 0), Vec3(pivot + bone.offset - xAxis * pivot.x - yAxis * pivot.y, 1)};
}

/// The end of each round belongs to that round, so that a layer as long as its animation holds its last pose.
float TimeInLayer(const Rig::Animation& layer, float time) {
  if (layer.duration <= 0) return 0;
  // For a layer of 1 s, time 2.5 gives 0.5, and time 2 gives 1 rather than 0.
  return time - std::max(std::ceil(time / layer.duration - kTimeTolerance) - 1, 0.f) * layer.duration;
}

}  // namespace

Skeleton::Skeleton(Shared<Rig> rig) : rig(rig), bones(rig->bones.size()), slots(rig->slots.size()) { ResetSlots(); }

void Skeleton::SetSkin(const std::string& name) {
  if (!name.empty() && !rig->skins.contains(name)) Fault(fmt::format("the rig has no skin \"{}\"", name));
  // Gathered before the skin changes, as PlainAttachmentOf answers by the current skin. A slot
  // that shows something else keeps it.
  List<int> plainSlots;
  for (int i = 0; i < slots.Count(); ++i) {
    if (slots[i].attachment == PlainAttachmentOf(i)) plainSlots.push_back(i);
  }
  skin = name.empty() ? nullptr : &rig->skins.at(name);
  for (const int i : plainSlots) slots[i].attachment = PlainAttachmentOf(i);
}

void Skeleton::ResetPose() {
  std::ranges::fill(bones, Bone());
  ResetSlots();
}

void Skeleton::ResetSlots() {
  for (int i = 0; i < slots.Count(); ++i) slots[i] = {PlainAttachmentOf(i)};
}

Skeleton::Slot* Skeleton::FindSlot(std::string_view name) {
  const int index = rig->SlotIndex(name);
  return index < 0 ? nullptr : &slots[index];
}

void Skeleton::SetAttachment(std::string_view slot, std::string_view attachment) {
  const int index = rig->SlotIndex(slot);
  if (index < 0 || !(attachment.empty() || attachment == slot || AttachmentOf(index, attachment))) {
    Fault(fmt::format("the rig has no attachment \"{}.{}\"", slot, attachment));
  }
  // The keyed flag is left alone, so on a slot that no animation has keyed the choice outlasts
  // BeginPose.
  slots[index].attachment = AttachmentOf(index, attachment);
}

float Skeleton::AngleOfBone(int bone) const {
  return bone < 0 ? 0 : bones[bone].angle + AngleOfBone(rig->bones[bone].parent);
}

void Skeleton::BeginPose() {
  std::ranges::fill(bones, Bone());
  for (int i = 0; i < slots.Count(); ++i) {
    if (std::exchange(slots[i].attachmentIsKeyed, false)) slots[i].attachment = PlainAttachmentOf(i);
    if (std::exchange(slots[i].colorIsKeyed, false)) slots[i].color = Color::White();
  }
}

void Skeleton::Pose(const Rig::Animation& animation, float time) {
  time *= animation.speed;
  float start = 0;
  // Layers go first, so that the animation's own tracks write over them. In turn, one layer is
  // posed: with layers of 1 s and 2 s, time 1.5 poses the second at 0.5. The last is known by its
  // address, as an index may occur twice, and it holds its end.
  for (const int& index : animation.layers) {
    const Rig::Animation& layer = rig->animations[index];
    if (!animation.inTurn) {
      Pose(layer, TimeInLayer(layer, time));
    } else if (time < start + layer.duration || &index == &animation.layers.back()) {
      Pose(layer, std::min(time - start, layer.duration));
      break;
    }
    start += layer.duration;
  }
  for (const Rig::Animation::Track& track : animation.tracks) Key(track, time);
  for (const Rig::Animation::Swap& swap : animation.swaps) {
    if (swap.time > time + kTimeTolerance) break;
    slots[swap.slot].attachment = AttachmentOf(swap.slot, swap.attachment);
    slots[swap.slot].attachmentIsKeyed = true;
  }
}

void Skeleton::Draw(Painter& painter, Color tint) const {
  List<glm::mat3> motions;
  motions.reserve(bones.size());
  for (int i = 0; i < bones.Count(); ++i) {
    const Rig::Bone& rest = rig->bones[i];
    const glm::mat3 own = MotionOf(bones[i], rest.pivot);
    // Parents stand earlier in the rig, so their motion is ready here.
    motions.push_back(rest.parent < 0 ? own : motions[rest.parent] * own);
  }
  for (int i = 0; i < slots.Count(); ++i) {
    const Slot& slot = slots[i];
    if (!slot.attachment) continue;
    const glm::mat3& motion = motions[rig->slots[i].bone];
    painter.SetTransform({Vec2(motion[0]), Vec2(motion[1]), Vec2(motion * Vec3(slot.attachment->at, 1))});
    painter.Draw(slot.attachment->sprite, slot.color * color * tint);
  }
}

const Rig::Attachment* Skeleton::AttachmentOf(int slot, std::string_view name) const {
  const Rig::Slot& data = rig->slots[slot];
  // Only the plain name is redirected: with a skin that maps "arm" to "gold", "arm" finds "gold"
  // while "bent" still finds "bent".
  return data.Find(skin && name == data.name && skin->contains(data.name) ? skin->at(data.name) : name);
}

void Skeleton::Key(const Rig::Animation::Track& track, float time) {
  // Rest is 0 for place and angle, 1 for scale and colour. The arrays below follow the order of
  // the Channel enum and must change with it: Blue is 7, less 5 for Red, so it picks `tint.b`.
  const float value = track.curve.EvaluateFrom(track.channel <= Channel::Angle ? 0 : 1, time);
  const int channel = static_cast<int>(track.channel);
  if (track.channel < Channel::Red) {
    Bone& bone = bones[track.target];
    *std::array{&bone.offset.x, &bone.offset.y, &bone.angle, &bone.scale.x, &bone.scale.y}[channel] = value;
  } else {
    Slot& slot = slots[track.target];
    Color& tint = slot.color;
    *std::array{&tint.r, &tint.g, &tint.b, &tint.a}[channel - static_cast<int>(Channel::Red)] = value;
    slot.colorIsKeyed = true;
  }
}

}  // namespace platform
