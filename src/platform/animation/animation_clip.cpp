/*
 * Loads animation clips from JSON, written in place or taken by name from the shared library. The
 * codec for a shared clip tells the two apart, and the codec for the clip itself fills in its
 * timeline and flags.
 */
#include "platform/animation/animation_clip.h"

#include "platform/content/documents.h"

namespace platform {
namespace {

Shared<AnimationClip> ReadRecord(const Reader& reader) {
  return std::static_pointer_cast<AnimationClip>(detail::ReadShared(detail::kRecordKind<AnimationClip>, reader));
}

}  // namespace

Shared<AnimationClip> AnimationClip::FromLibrary(std::string_view name) {
  const std::string path = fmt::format("clips/{}.json", name);
  // The name walk leads to clips/walk.json. Without such a document the result is null, which the
  // shared codec below turns into a refusal.
  return HasDocument(path) ? ReadRecord(Reader(Json(path), {.source = path})) : nullptr;
}

void Codec<AnimationClip>::Read(AnimationClip& clip, const Reader& reader) {
  // A clip written in place shares its object with the settings of its animator state.
  clip.timeline = Timeline::Read(reader, {"loop", "worldUnits", "when", "from", "next", "speed"});
  clip.loop = reader.Member("loop").As<std::optional<bool>>().value_or(false);
  clip.worldUnits = reader.Member("worldUnits").As<std::optional<bool>>().value_or(false);
  clip.source = reader.context.source;
  if (clip.loop && clip.Length() <= 0) reader.Refuse("a loop needs a length");
}

void Codec<Shared<AnimationClip>>::Read(Shared<AnimationClip>& clip, const Reader& reader) {
  // A string without a dot or hash is a library name. Other strings, and values that are no
  // strings, go to ReadRecord.
  const bool isBareName = reader.json.IsString() && reader.json.AsString().find_first_of(".#") == std::string::npos;
  clip = isBareName ? AnimationClip::FromLibrary(reader.json.AsString()) : ReadRecord(reader);
  if (isBareName && !clip) reader.Refuse(fmt::format("there is no shared clip \"{}\"", reader.json.AsString()));
}

}  // namespace platform
