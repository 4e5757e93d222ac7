/*
 * Looks up sounds in JSON documents and decodes them on demand. `Load` reads only the name, file
 * and length; `Decoded` fetches the samples later and keeps them in `Data`, which all copies of a
 * clip share. `LoadLater` does both ahead of time.
 */
#include "platform/audio/audio_clip.h"

#include "platform/audio/speakers.h"
#include "platform/content/bundles.h"
#include "platform/content/documents.h"

namespace platform {

struct AudioClip::Data {
  std::string name;
  std::filesystem::path file;
  float seconds;
  // No value means not tried yet; a null pointer means that decoding failed, which is not tried
  // again.
  std::optional<std::shared_ptr<Samples>> samples;
};

AudioClip AudioClip::Load(std::string_view path) {
  const size_t mark = path.find('#');
  const std::string_view name = path.substr(mark + 1);
  const Json* entry = mark == path.npos ? nullptr : Document(path.substr(0, mark)).Find(name);
  if (!entry || !entry->Find("seconds")) throw ContentError(fmt::format("there is no sound \"{}\"", path));
  AudioClip clip;
  clip.data = std::make_shared<Data>(Data{std::string(name), Bundles::FileOf((*entry)["file"].AsString()),
                                          static_cast<float>((*entry)["seconds"].AsNumber())});
  return clip;
}

Future<AudioClip> AudioClip::LoadLater(const ContentLocation& location) {
  AudioClip clip;
  if (!Content::IsFailing()) Guarded(nullptr, [&] { clip = Load(location.key); });
  // Without speakers there is nothing to decode, so the clip is delivered as it is.
  if (!clip || !Speakers::IsOpen()) return Future<AudioClip>::Of(clip);
  // `samples` has no lock; the clip is handed out only once this decoding is over.
  return InBackground([clip] { return clip.Decoded() ? clip : AudioClip(); });
}

const std::string& AudioClip::Name() const {
  if (!data) FaultEmpty();
  return data->name;
}

float AudioClip::Length() const { return data ? data->seconds : 0; }

std::shared_ptr<AudioClip::Samples> AudioClip::Decoded() const {
  // Closed speakers leave `samples` unset, so a later call can still decode.
  if (!data || !Speakers::IsOpen()) return nullptr;
  if (!data->samples) data->samples = Speakers::Decode(data->file);
  return *data->samples;
}

void Codec<AudioClip>::Read(AudioClip& clip, const Reader& reader) {
  try {
    clip = reader.json.IsNull() ? AudioClip() : AudioClip::Load(reader.json.AsString());
  } catch (const std::exception& error) {
    reader.Refuse(error.what());
  }
}

}  // namespace platform
