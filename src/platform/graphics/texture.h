// Pictures that can be drawn. None of this needs a graphics device until a frame that uses it is shown.
#pragma once

#include "platform/graphics/bitmap.h"

namespace platform {

/// A picture shared by all that draw it, and freed with the last of them.
/// Texture coordinates run from (0, 0) at the top left to (1, 1) at the bottom right.
class Texture : public std::enable_shared_from_this<Texture> {
 public:
  enum class Kind {
    Color,   ///< four bytes a pixel
    Alpha,   ///< one byte a pixel: coverage, or a distance field
    Target,  ///< drawn by the camera that has it as `targetTexture`
  };

  static std::shared_ptr<Texture> FromBitmap(Bitmap bitmap);

  /// Empty when the bytes are not a PNG file.
  static std::shared_ptr<Texture> FromPng(std::string_view bytes);

  /// A PNG file, read when it is first held or drawn, and read again when the device has let it go. `halfFile`, if
  /// given, is the same picture at half the scale, which is read instead while the screen is small (`ReadsHalf`).
  static std::shared_ptr<Texture> FromFile(std::filesystem::path file, Pixels size,
                                           std::filesystem::path halfFile = {});

  /// A cleared one-byte picture to `Write` into.
  static std::shared_ptr<Texture> BlankAlpha(Pixels size);

  /// A picture for a camera to draw into.
  static std::shared_ptr<Texture> Target(Pixels size);

  ~Texture();

  /// What texture coordinates are measured in. The pixels may be fewer: see `Scale`.
  Pixels Size() const { return size; }
  /// The share of `Size` at which its pixels are, or would be if read now: a half or 1.
  float Scale() const;
  /// Whether pictures that have a file at half the scale are read from it when they are next read: while the screen is
  /// no more than about 60 % of the canvas that pictures are drawn for, which is 2688x1242. Pictures already read keep
  /// their scale until they are let go.
  static bool ReadsHalf();
  Kind GetKind() const { return kind; }

  /// Replaces a block of a `BlankAlpha` picture with `rows`, which are tightly packed, from the top down.
  void Write(Pixels topLeft, Pixels blockSize, std::span<const uint8_t> rows);

  /// The pixels of a `Kind::Color` picture, as for `EncodePng`.
  Bitmap ToBitmap() const;

  /// Counts an enabled renderer that shows it. While frames are shown, a file's picture starts decoding off the main
  /// thread when it is first held, and the device keeps a picture for as long as anything holds it.
  void Hold() const;
  void Release() const;

  // For the graphics device.

  /// Differs between any two textures, and after every change of the pixels.
  uint64_t Stamp() const { return stamp; }
  /// Whether `TakePremultiplied` would not wait, waiting for decoding in progress until `deadline` at most.
  bool Decoded(std::chrono::steady_clock::time_point deadline) const;
  /// The pixels of a `Kind::Color` picture with alpha multiplied in. Waits for decoding in progress.
  Bitmap TakePremultiplied() const;
  std::span<const uint8_t> AlphaRows() const { return alphaRows; }
  /// Whether the device may let go of its copy, because the pixels can be read again and nothing holds them.
  bool CanBeLetGo() const;
  /// The device let go of its copy.
  void LetGo() const;
  /// Whether `Hold` starts decoding.
  static void SetDecodeAhead(bool ahead);
  /// Counts a frame, and gives up pixels decoded ahead that nothing has held for `kFramesKeptUnheld`, and those of
  /// decoding given up. Call before each frame.
  static void SweepDecoded();
  /// Has the next sweep, on the device as well, let go of everything that nothing holds however recently it was seen:
  /// for when what was shown is gone for good, as when a room is left for another.
  static void LetGoOfUnheld();
  /// Whether the coming sweep lets go of everything unheld.
  static bool LettingGoOfUnheld();
  /// For how many frames what nothing holds is kept decoded, or on the device, in case it is shown again.
  static constexpr int kFramesKeptUnheld = 300;
  /// How many textures exist.
  static int LiveCount();

 private:
  struct Source;

  Texture(Kind kind, Pixels size);

  void DecodeAhead() const;

  Kind kind;
  Pixels size;
  uint64_t stamp;
  std::vector<uint8_t> alphaRows;
  std::unique_ptr<Source> source;
  mutable int holders = 0;
  mutable bool onDevice = false;
  mutable int64_t releasedInFrame = 0;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace platform
