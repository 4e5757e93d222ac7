// What reading the packed pages costs at each scale, and what halving a page as it is read would cost instead. Built
// with the optimisation of the game, unlike the rest of the benchmark.

#include <chrono>
#include <fstream>
#include <sstream>

#include "platform/content/documents.h"
#include "platform/graphics/bitmap.h"

namespace drive {

using namespace platform;

namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

double MillisecondsToDecode(const std::string& bytes) {
  std::vector<double> ms;
  for (int run = 0; run < 3; ++run) {
    const Clock::time_point start = Clock::now();
    if (!DecodePng(bytes)) throw std::runtime_error("a page is not a PNG picture");
    ms.push_back(Milliseconds(Clock::now() - start).count());
  }
  return Median(ms);
}

/// The mean of each block of two by two, as the packer makes the half-scale pages, here on straight alpha.
Bitmap Halved(const Bitmap& page) {
  Bitmap half((page.size + 1) / 2);
  for (int y = 0; y < half.size.y; ++y) {
    for (int x = 0; x < half.size.x; ++x) {
      glm::uvec4 sum(2);
      for (const Pixels& corner : {Pixels(0, 0), Pixels(1, 0), Pixels(0, 1), Pixels(1, 1)}) {
        const Pixels at = glm::min(Pixels(x, y) * 2 + corner, page.size - 1);
        sum += glm::uvec4(page.At(at.x, at.y));
      }
      half.At(x, y) = Rgba(sum / 4u);
    }
  }
  return half;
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
    const std::filesystem::path halfFile = entry.path().parent_path() / (name.substr(0, name.size() - 4) + ".half.png");
    if (!std::filesystem::exists(halfFile) || entry.path().string().find("/content/tests/") != std::string::npos)
      continue;
    const auto read = [](const std::filesystem::path& file) {
      std::ostringstream bytes;
      bytes << std::ifstream(file, std::ios::binary).rdbuf();
      return std::move(bytes).str();
    };
    const std::string full = read(entry.path()), half = read(halfFile);
    Figures page{.pages = 1, .fullMb = full.size() / 1e6, .halfMb = half.size() / 1e6};
    page.fullMs = MillisecondsToDecode(full);
    page.halfMs = MillisecondsToDecode(half);
    const Bitmap decoded = *DecodePng(full);
    const Clock::time_point start = Clock::now();
    [[maybe_unused]] const Bitmap halved = Halved(decoded);
    page.halvingMs = Milliseconds(Clock::now() - start).count();
    if (page.fullMb > largest.fullMb) largest = page;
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
