/*
 * Finds sprites in atlases, each read from a JSON index and shared by its sprites. `Find` splits
 * the path at '#', `FindAtlas` reuses the atlas while something keeps it alive and otherwise reads
 * it again, and `ReadAtlas` loads the pages before the shapes that refer to them by number. `Load`
 * and the codec build on `Find` and differ in how they report a missing sprite.
 */
#include "platform/graphics/sprite.h"

#include "platform/content/bundles.h"
#include "platform/content/documents.h"
#include "platform/core/static.h"

namespace platform {
namespace {

constexpr float kSpritePixelsPerUnit = 100;

using Atlas = std::map<std::string, Sprite::Shape, std::less<>>;

/// Weak, so that a level's pictures go with the last of its sprites.
using Atlases = std::map<std::string, std::weak_ptr<const Atlas>, std::less<>>;
Static<Atlases> atlases;

Sprite::Shape ReadShape(const Reader& entry, const List<TexturePtr>& pages) {
  Sprite::Shape shape{.texture = pages[entry.Member("page").As<int>()], .size = entry.Member("size").As<Vec2>()};
  const Vec2 page = shape.texture->Size();
  const Vec4 block = entry.Member("rect").As<Vec4>() / Vec4(page, page);
  // On a page of 200 by 100, a rect of 50, 20, 100, 40 gives a `uv` from (0.25, 0.6) to (0.75,
  // 0.2): `min` takes the picture's lower edge, where v is greater.
  shape.uv = {{block.x, block.y + block.w}, {block.x + block.z, block.y}};
  if (entry.json.Find("pivot")) entry.Member("pivot").Into(shape.pivot);
  if (entry.json.Find("border")) entry.Member("border").Into(shape.border);
  return shape;
}

Atlas ReadAtlas(const std::string& picture, const std::string& index) {
  const Reader::Context context{.source = index};
  const Reader reader(Document(index), context);
  List<TexturePtr> pages;
  const Reader pageList = reader.Member("pages");
  for (int i = 0; i < pageList.Count(); ++i) {
    const Reader page = pageList.Item(i);
    const auto file = [&](const char* scale) { return Bundles::FileOf(page.Member(scale).As<std::string>()); };
    pages.push_back(Texture::FromFile(file("file"), page.Member("size").As<Vec2>(),
                                      page.json.Find("half") ? file("half") : std::filesystem::path()));
  }
  Atlas atlas;
  const Reader sprites = reader.Member("sprites");
  for (const auto& [id, entry] : sprites.json.Members()) {
    atlas[id] = ReadShape(sprites.Member(id), pages);
    atlas[id].path = picture + '#' + id;
  }
  return atlas;
}

std::shared_ptr<const Atlas> FindAtlas(std::string_view picture) {
  const auto known = atlases->find(picture);
  if (known != atlases->end()) {
    if (std::shared_ptr<const Atlas> atlas = known->second.lock()) return atlas;
  }
  const std::string index = fmt::format("{}.json", picture);
  if (!HasDocument(index)) return nullptr;
  auto atlas = std::make_shared<const Atlas>(ReadAtlas(std::string(picture), index));
  // This also replaces an expired entry, which a plain insert would leave in place.
  atlases->insert_or_assign(std::string(picture), atlas);
  ForgetDocument(index);  // the atlas holds all of it, and lives only as long as its sprites
  return atlas;
}

std::string Missing(std::string_view path) { return fmt::format("there is no sprite \"{}\"", path); }

}  // namespace

Sprite Sprite::Find(std::string_view path) {
  const size_t mark = path.find('#');
  if (mark == path.npos) return {};
  const std::shared_ptr<const Atlas> atlas = FindAtlas(path.substr(0, mark));
  if (!atlas) return {};
  Sprite sprite;
  // The sprite points at a shape inside the atlas but shares ownership of the whole atlas, so one
  // sprite keeps all its shapes alive. Two finds of the same id compare equal while the atlas
  // lives.
  if (const auto found = atlas->find(path.substr(mark + 1)); found != atlas->end())
    sprite.shape = {atlas, &found->second};
  return sprite;
}

Sprite Sprite::Load(std::string_view path) {
  Sprite sprite = Find(path);
  if (!sprite) throw ContentError(Missing(path));
  return sprite;
}

Sprite Sprite::Of(TexturePtr texture) {
  if (!texture) return {};
  // The size is read before `texture` is moved from. A texture of 320 by 200 pixels becomes 3.2 by
  // 2 units.
  const Vec2 size = Vec2(texture->Size()) / kSpritePixelsPerUnit;
  return Sprite({.texture = std::move(texture), .size = size});
}

void Codec<Sprite>::Read(Sprite& sprite, const Reader& reader) {
  const std::string path = reader.json.IsNull() ? "" : reader.As<std::string>();
  sprite = Sprite::Find(path);
  if (!sprite && !path.empty()) reader.Refuse(Missing(path));
}

}  // namespace platform
