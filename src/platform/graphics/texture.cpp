#include "platform/graphics/texture.h"

#include <atomic>
#include <fstream>
#include <future>
#include <sstream>

#include "platform/core/static.h"
#include "platform/graphics/screen.h"

namespace platform {
namespace {

// The canvas that pictures are drawn for at their full scale, and how much smaller a screen may be for pictures at half
// that scale, magnified on it by at most 1.25, to look the same.
constexpr Vec2 kFullScaleScreen{2688, 1242};
constexpr float kHalfScaleUpTo = 0.625f;

bool decodeAhead = false;
bool letGoOfUnheld = false;
int64_t frame = 0;
std::atomic<int> liveCount = 0;
/// Textures that were being decoded ahead when last looked at.
Static<std::vector<std::weak_ptr<const Texture>>> decodedAhead;
/// Decoding that was given up, kept until it ends, since waiting for it would hold up the frame.
Static<std::vector<std::future<Bitmap>>> givenUp;

uint64_t NextStamp() {
  static std::atomic<uint64_t> last = 0;
  return ++last;
}

Bitmap ReadPng(const std::filesystem::path& file) {
  std::ostringstream bytes;
  bytes << std::ifstream(file, std::ios::binary).rdbuf();
  std::optional<Bitmap> bitmap = DecodePng(bytes.view());
  if (!bitmap) throw std::runtime_error(fmt::format("{} is missing or is not a PNG picture", file.string()));
  return std::move(*bitmap);
}

Bitmap Premultiplied(Bitmap bitmap) {
  for (Rgba& pixel : bitmap.pixels) {
    if (pixel.a == 255) continue;
    const auto scaled = [alpha = pixel.a](int channel) { return (channel * alpha + 127) / 255; };
    pixel = Rgba(scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a);
  }
  return bitmap;
}

}  // namespace

/// Where the pixels of a colour picture come from. A file's pixels are kept only until the device has them.
struct Texture::Source {
  /// The file to read now, and the scale of its pixels: the half file from the time that the screen was small when
  /// reading began until the device lets go.
  const std::filesystem::path& FileToRead() {
    if (!chosen) halfChosen = !halfFile.empty() && ReadsHalf();
    chosen = true;
    return halfChosen ? halfFile : file;
  }

  Bitmap bitmap;
  std::filesystem::path file, halfFile;
  bool chosen = false, halfChosen = false;
  std::future<Bitmap> decoding;
};

Texture::Texture(Kind kind, Pixels size)
    : kind(kind), size(glm::max(size, 1)), stamp(NextStamp()), source(std::make_unique<Source>()) {
  ++liveCount;
}

Texture::~Texture() {
  --liveCount;
  if (source && source->decoding.valid()) givenUp->push_back(std::move(source->decoding));
}

TexturePtr Texture::FromBitmap(Bitmap bitmap) {
  TexturePtr texture(new Texture(Kind::Color, bitmap.size));
  texture->source->bitmap = std::move(bitmap);
  return texture;
}

TexturePtr Texture::FromPng(std::string_view bytes) {
  std::optional<Bitmap> bitmap = DecodePng(bytes);
  return bitmap ? FromBitmap(std::move(*bitmap)) : nullptr;
}

TexturePtr Texture::FromFile(std::filesystem::path file, Pixels size, std::filesystem::path halfFile) {
  TexturePtr texture(new Texture(Kind::Color, size));
  texture->source->file = std::move(file);
  texture->source->halfFile = std::move(halfFile);
  return texture;
}

float Texture::Scale() const {
  const bool half = source->chosen ? source->halfChosen : !source->halfFile.empty() && ReadsHalf();
  return half ? 0.5f : 1;
}

bool Texture::ReadsHalf() {
  const Vec2 share = Screen::Size() / kFullScaleScreen;
  return std::max(share.x, share.y) <= kHalfScaleUpTo;
}

TexturePtr Texture::BlankAlpha(Pixels size) {
  TexturePtr texture(new Texture(Kind::Alpha, size));
  texture->alphaRows.resize(static_cast<size_t>(texture->size.x) * texture->size.y);
  return texture;
}

TexturePtr Texture::Target(Pixels size) { return TexturePtr(new Texture(Kind::Target, size)); }

void Texture::Write(Pixels topLeft, Pixels blockSize, std::span<const uint8_t> rows) {
  const Pixels end = topLeft + blockSize;
  const bool fits = glm::min(glm::min(topLeft, blockSize), 0) == Pixels(0) && glm::max(end, size) == size;
  if (kind != Kind::Alpha || !fits || std::ssize(rows) < blockSize.x * blockSize.y) {
    throw std::out_of_range("the block does not fit the texture");
  }
  for (int y = 0; y < blockSize.y; ++y) {
    std::copy_n(rows.begin() + y * blockSize.x, blockSize.x, alphaRows.begin() + (topLeft.y + y) * size.x + topLeft.x);
  }
  stamp = NextStamp();
}

Bitmap Texture::ToBitmap() const { return source->file.empty() ? source->bitmap : ReadPng(source->file); }

void Texture::Hold() const {
  if (holders++ == 0) DecodeAhead();
}

void Texture::Release() const {
  if (--holders == 0) releasedInFrame = frame;
}

void Texture::DecodeAhead() const {
  if (!decodeAhead || onDevice || source->file.empty() || source->decoding.valid()) return;
  source->decoding =
      std::async(std::launch::async, [file = source->FileToRead()] { return Premultiplied(ReadPng(file)); });
  decodedAhead->push_back(weak_from_this());
}

bool Texture::Decoded(std::chrono::steady_clock::time_point deadline) const {
  return !source->decoding.valid() || source->decoding.wait_until(deadline) == std::future_status::ready;
}

Bitmap Texture::TakePremultiplied() const {
  onDevice = true;
  if (source->decoding.valid()) return source->decoding.get();
  return Premultiplied(source->file.empty() ? source->bitmap : ReadPng(source->FileToRead()));
}

bool Texture::CanBeLetGo() const { return kind == Kind::Color && !source->file.empty() && holders == 0; }

void Texture::LetGo() const {
  onDevice = false;
  source->chosen = false;
}

void Texture::SetDecodeAhead(bool ahead) { decodeAhead = ahead; }

void Texture::SweepDecoded() {
  using namespace std::chrono_literals;
  std::erase_if(*givenUp,
                [](const std::future<Bitmap>& decoding) { return decoding.wait_for(0s) == std::future_status::ready; });
  ++frame;
  const bool all = std::exchange(letGoOfUnheld, false);
  std::erase_if(*decodedAhead, [&](const std::weak_ptr<const Texture>& entry) {
    const std::shared_ptr<const Texture> texture = entry.lock();
    if (!texture || !texture->source->decoding.valid()) return true;
    if (texture->holders > 0 || (!all && frame - texture->releasedInFrame < kFramesKeptUnheld)) return false;
    givenUp->push_back(std::move(texture->source->decoding));
    texture->source->chosen = false;
    return true;
  });
}

void Texture::LetGoOfUnheld() { letGoOfUnheld = true; }

bool Texture::LettingGoOfUnheld() { return letGoOfUnheld; }

int Texture::LiveCount() { return liveCount; }

}  // namespace platform
