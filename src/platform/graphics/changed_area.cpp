#include "platform/graphics/changed_area.h"

namespace platform {
namespace {

/// How far ahead a frame is searched for the next triangle that the other shares, past ones that were added or taken
/// away: a mote that comes or goes, a skeleton's attachment that changes.
constexpr size_t kLookAhead = 48;
/// Two boxes become one when that adds no more pixels than this, since each box is another pass over the list.
constexpr int64_t kMergeSlack = 64 * 64;

/// A triangle with its fill, or a batch that draws nothing but acts on the whole target, as clearing the marks does.
struct Piece {
  const Fill* fill;
  const uint32_t* indices;  // its three, or none
};

void Cut(const DrawList& list, std::vector<Piece>& pieces) {
  pieces.clear();
  for (const DrawList::Batch& batch : list.batches) {
    if (batch.fill.stencil == Fill::Stencil::Clear) pieces.push_back({&batch.fill, nullptr});
    for (uint32_t i = 0; i + 3 <= batch.count; i += 3) pieces.push_back({&batch.fill, &list.indices[batch.first + i]});
  }
}

int64_t AreaOf(PixelBox box) { return static_cast<int64_t>(std::max(box.z - box.x, 0)) * std::max(box.w - box.y, 0); }

bool IsEmpty(PixelBox box) { return box.z <= box.x || box.w <= box.y; }

PixelBox Union(PixelBox a, PixelBox b) {
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.z, b.z), std::max(a.w, b.w)};
}

PixelBox Intersection(PixelBox a, PixelBox b) {
  return {std::max(a.x, b.x), std::max(a.y, b.y), std::min(a.z, b.z), std::min(a.w, b.w)};
}

/// The pixels that joining them would draw though neither needs them.
int64_t Waste(PixelBox a, PixelBox b) {
  const PixelBox both = Intersection(a, b);
  return AreaOf(Union(a, b)) - AreaOf(a) - AreaOf(b) + (IsEmpty(both) ? 0 : AreaOf(both));
}

class Frames {
 public:
  Frames(const DrawList& before, const DrawList& after, size_t most, double mostShare)
      : before(before),
        after(after),
        whole(0, 0, after.size.x, after.size.y),
        most(std::max<size_t>(most, 1)),
        mostShare(mostShare) {}

  std::vector<PixelBox> Compare(std::span<const PixelBox> alsoChanged) {
    if (before.size != after.size || before.background != after.background) return {whole};
    for (const PixelBox& box : alsoChanged) Add(Intersection(box, whole));
    thread_local std::vector<Piece> was, is;
    Cut(before, was);
    Cut(after, is);
    // What both share is kept in the same order, so a pixel that no other triangle touches is drawn alike.
    size_t i = 0, j = 0;
    while (i < was.size() && j < is.size()) {
      if (Same(was[i], is[j])) {
        ++i, ++j;
        continue;
      }
      size_t dropped = 0, added = 0;
      for (size_t ahead = 1; ahead <= kLookAhead && !dropped && !added; ++ahead) {
        if (i + ahead < was.size() && Same(was[i + ahead], is[j])) dropped = ahead;
        if (!dropped && j + ahead < is.size() && Same(was[i], is[j + ahead])) added = ahead;
      }
      if (!dropped && !added) dropped = added = 1;  // changed where it was
      for (; dropped > 0; --dropped) Add(BoxOf(was[i++], before));
      for (; added > 0; --added) Add(BoxOf(is[j++], after));
      if (boxes.size() == 1 && boxes.front() == whole) return boxes;
    }
    for (; i < was.size(); ++i) Add(BoxOf(was[i], before));
    for (; j < is.size(); ++j) Add(BoxOf(is[j], after));

    int64_t area = 0;
    for (const PixelBox& box : boxes) area += AreaOf(box);
    if (static_cast<double>(area) > mostShare * static_cast<double>(AreaOf(whole))) return {whole};
    return boxes;
  }

 private:
  bool Same(const Piece& a, const Piece& b) const {
    if (!a.indices || !b.indices) return !a.indices && !b.indices && *a.fill == *b.fill;
    for (int k = 0; k < 3; ++k) {
      if (before.corners[a.indices[k]] != after.corners[b.indices[k]]) return false;
    }
    return *a.fill == *b.fill;
  }

  PixelBox BoxOf(const Piece& piece, const DrawList& list) const {
    if (!piece.indices) return whole;
    glm::vec2 low(INFINITY), high(-INFINITY);
    for (int k = 0; k < 3; ++k) {
      const glm::vec2 at = list.corners[piece.indices[k]].position;
      low = glm::min(low, at);
      high = glm::max(high, at);
    }
    // A pixel beyond the edges, for filtering and rounding.
    PixelBox box(glm::floor(low) - 1.f, glm::ceil(high) + 1.f);
    if (const auto& clip = piece.fill->clip) box = Intersection(box, PixelBox(glm::round(*clip)));
    return Intersection(box, whole);
  }

  void Add(PixelBox box) {
    if (IsEmpty(box)) return;
    for (bool joined = true; joined;) {
      joined = false;
      for (auto other = boxes.begin(); other != boxes.end(); ++other) {
        if (Waste(*other, box) > kMergeSlack) continue;
        box = Union(*other, box);
        boxes.erase(other);
        joined = true;
        break;
      }
    }
    boxes.push_back(box);
    while (boxes.size() > most) JoinClosest();
  }

  void JoinClosest() {
    size_t first = 0, second = 1;
    for (size_t a = 0; a < boxes.size(); ++a) {
      for (size_t b = a + 1; b < boxes.size(); ++b) {
        if (Waste(boxes[a], boxes[b]) < Waste(boxes[first], boxes[second])) first = a, second = b;
      }
    }
    boxes[first] = Union(boxes[first], boxes[second]);
    boxes.erase(boxes.begin() + static_cast<ptrdiff_t>(second));
  }

  const DrawList& before;
  const DrawList& after;
  const PixelBox whole;
  const size_t most;
  const double mostShare;
  std::vector<PixelBox> boxes;
};

}  // namespace

std::vector<PixelBox> ChangedArea(const DrawList& before, const DrawList& after, size_t most, double mostShare,
                                  std::span<const PixelBox> alsoChanged) {
  return Frames(before, after, most, mostShare).Compare(alsoChanged);
}

}  // namespace platform
