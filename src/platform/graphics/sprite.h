#pragma once

#include "platform/graphics/texture.h"
#include "platform/scene/codec.h"

namespace platform {

/// The texture coordinates of a whole picture. `min` goes with a quad's bottom left and `max` with its top right.
inline constexpr Rect kWholeTexture{{0, 1}, {1, 0}};

/// A part of a texture with a size in the world. It is cheap to copy, and keeps its atlas in memory.
/// As a field it is "folder/picture.svg#id", or null. Asking an empty one for anything is a fault.
class Sprite {
 public:
  struct Shape {
    std::string path;
    TexturePtr texture;
    Rect uv = kWholeTexture;
    Vec2 size;         // world units
    Vec2 pivot{0.5f};  // a fraction of the size, from the bottom left
    Vec4 border;       // left, bottom, right, top, in world units: what slicing leaves unstretched
  };

  Sprite() = default;
  Sprite(std::nullptr_t) {}
  explicit Sprite(Shape shape) : shape(std::make_shared<Shape>(std::move(shape))) {}

  /// Throws a `ContentError` when there is none at `path`.
  static Sprite Load(std::string_view path);
  /// Empty when there is none at `path`.
  static Sprite Find(std::string_view path);
  /// A whole texture, centred, at 100 pixels to the world unit.
  static Sprite Of(TexturePtr texture);

  explicit operator bool() const { return shape != nullptr; }
  bool operator==(const Sprite&) const = default;

  const std::string& Path() const { return Get().path; }
  /// The id after the '#'.
  std::string Name() const { return Path().substr(Path().find('#') + 1); }
  const TexturePtr& GetTexture() const { return Get().texture; }
  Rect Uv() const { return Get().uv; }
  Vec2 Size() const { return Get().size; }
  Vec2 Pivot() const { return Get().pivot; }
  Vec4 Border() const { return Get().border; }
  /// What it covers around its pivot, at its own size or another.
  Rect Bounds() const { return BoundsAt(Size()); }
  Rect BoundsAt(Vec2 size) const { return {-Pivot() * size, (1.f - Pivot()) * size}; }

 private:
  const Shape& Get() const {
    if (!shape) FaultEmpty();
    return *shape;
  }

  std::shared_ptr<const Shape> shape;
};

template <>
struct Codec<Sprite> {
  static void Read(Sprite& sprite, const Reader& reader);
};

}  // namespace platform
