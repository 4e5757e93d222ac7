#pragma once

#include "platform/content/content.h"
#include "platform/scene/codec.h"

namespace platform {

/// A sound. It is cheap to copy, and its samples are freed with the last copy.
/// As a field it is "folder/file.sox.json#Name", or null. Asking an empty one for its name is a fault.
class AudioClip {
 public:
  /// The decoded sound, which only the speakers know.
  struct Samples;

  AudioClip() = default;

  /// Throws a `ContentError` when there is none at `path`. It is decoded when first played.
  static AudioClip Load(std::string_view path);
  /// Loads what `Content::Find` found, decoding it off the main thread. The answer is empty when that failed.
  static Future<AudioClip> LoadLater(const ContentLocation& location);

  explicit operator bool() const { return data != nullptr; }
  bool operator==(const AudioClip&) const = default;

  const std::string& Name() const;
  /// In seconds; 0 for an empty clip.
  float Length() const;
  /// Null when there are no speakers, or the file is damaged.
  std::shared_ptr<Samples> Decoded() const;

 private:
  struct Data;
  std::shared_ptr<Data> data;
};

template <>
struct Codec<AudioClip> {
  static void Read(AudioClip& clip, const Reader& reader);
};

}  // namespace platform
