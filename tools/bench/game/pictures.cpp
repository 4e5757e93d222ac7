// What reading the packed pages costs at each scale, and what halving a page as it is read would cost instead. Built
// with the optimisation of the game, unlike the rest of the benchmark.

#include <chrono>
#include <fstream>
#include <sstream>

#include "figures.h"
#include "pack/atlas.h"
#include "platform/content/documents.h"
#include "platform/graphics/bitmap.h"

namespace drive {

using namespace platform;

namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

// Times three whole decodes and gives the median, so one slow run doesn't skew the figure. The
// decoded picture is a temporary of the condition, destroyed before the clock is read again, so
// freeing it counts too. A page that fails to decode throws.
double MillisecondsToDecode(const std::string& bytes) {
  std::vector<double> ms;
  for (int run = 0; run < 3; ++run) {
    const Clock::time_point start = Clock::now();
    if (!DecodePng(bytes)) throw std::runtime_error("a page is not a PNG picture");
    ms.push_back(Milliseconds(Clock::now() - start).count());
  }
  return Median(ms);
}

/// The page as the packer holds it, one 32-bit word a pixel.
pack::Bitmap ForThePacker(const Bitmap& page) {
  // Both bitmaps are walked by one flat index, so the packer's must have the same width, height
  // and row order as the page.
  pack::Bitmap packed(page.size.x, page.size.y);
  for (size_t i = 0; i < page.pixels.size(); ++i) {
    const Rgba p = page.pixels[i];
    // Alpha takes the top byte, then red, green and blue: r=1, g=2, b=3, a=4 gives 0x04010203.
    // Alpha is widened first because 128 or more shifted by 24 does not fit a signed int.
    packed.pixels[i] = uint32_t{p.a} << 24 | uint32_t{p.r} << 16 | uint32_t{p.g} << 8 | p.b;
  }
  return packed;
}

}  // namespace

void Pictures() {
  struct Figures {
    int pages = 0;
    double fullMb = 0, halfMb = 0, fullMs = 0, halfMs = 0, halvingMs = 0;
  } all, largest;
  const std::filesystem::path& content = ContentDirectory();
  for (const auto& entry : std::filesystem::recursive_directory_iterator(content)) {
    const std::string name = entry.path().filename().string();
    if (!name.ends_with(".png") || name.ends_with(".half.png")) continue;
    // Drops the four characters of ".png", so "a.png" is paired with "a.half.png". A page without
    // that partner is left out, which keeps the full and half totals over the same pages.
    const std::filesystem::path halfFile = entry.path().parent_path() / (name.substr(0, name.size() - 4) + ".half.png");
    if (!std::filesystem::exists(halfFile) || entry.path().string().find("/content/tests/") != std::string::npos)
      continue;
    // Reads in binary so that no byte is translated. Calling str() on the moved stream hands over
    // its buffer instead of copying it.
    const auto read = [](const std::filesystem::path& file) {
      std::ostringstream bytes;
      bytes << std::ifstream(file, std::ios::binary).rdbuf();
      return std::move(bytes).str();
    };
    const std::string full = read(entry.path()), half = read(halfFile);
    Figures page{.pages = 1, .fullMb = full.size() / 1e6, .halfMb = half.size() / 1e6};
    page.fullMs = MillisecondsToDecode(full);
    page.halfMs = MillisecondsToDecode(half);
    // Decoding and repacking happen before the clock starts, so halvingMs covers Halved alone. The
    // dereference relies on MillisecondsToDecode having thrown already if the page doesn't decode.
    const pack::Bitmap decoded = ForThePacker(*DecodePng(full));
    const Clock::time_point start = Clock::now();
    // Named so that the result lives past the clock reading, which keeps its release out of the
    // time. Unlike decoding, this is timed once.
    [[maybe_unused]] const pack::Bitmap halved = pack::Halved(decoded);
    page.halvingMs = Milliseconds(Clock::now() - start).count();
    // Largest goes by the byte size of the full file, not by its pixels, and the first page wins a
    // tie.
    if (page.fullMb > largest.fullMb) largest = page;
    // The values follow the declaration order of Figures, so a new or moved field must change here
    // as well.
    all = {all.pages + 1,
           all.fullMb + page.fullMb,
           all.halfMb + page.halfMb,
           all.fullMs + page.fullMs,
           all.halfMs + page.halfMs,
           all.halvingMs + page.halvingMs};
  }
  for (const auto& [what, figures] : {std::pair("all", all), std::pair("largest", largest)}) {
    fmt::print(
        "pictures {} pages={} full_mb={:.1f} half_mb={:.1f} decode_full_ms={:.1f} decode_half_ms={:.1f} "
        "halving_ms={:.1f}\n",
        what, figures.pages, figures.fullMb, figures.halfMb, figures.fullMs, figures.halfMs, figures.halvingMs);
  }
}

}  // namespace drive
