/*
 * Turns a one-line description of a rectangle into anchors, pivot, size and position.
 * `ParsePlacement` splits the line at spaces and feeds each word to `Words`, which tells by its
 * form what it sets. When all words are read, the collected values become a `Placement`, so most
 * words may come in any order. Margins are the exception: they are recognised only after "fill". A
 * word that fits no form ends in `Refuse`, which throws.
 */
#include "platform/ui/placement.h"

#include "platform/core/strings.h"

namespace platform {
namespace {

constexpr std::string_view kPivotWord = "pivot:";
constexpr std::pair<std::string_view, Vec2> kSides[] = {
    {"top-left", {0, 1}},    {"top", {0.5f, 1}},       {"top-right", {1, 1}},
    {"left", {0, 0.5f}},     {"center", {0.5f, 0.5f}}, {"right", {1, 0.5f}},
    {"bottom-left", {0, 0}}, {"bottom", {0.5f, 0}},    {"bottom-right", {1, 0}},
};

[[noreturn]] void Refuse(std::string_view word) {
  throw ContentError(
      fmt::format(R"("{}" has no meaning in a rectangle such as "600x160 top 0,-40" or "fill 20")", word));
}

float Number(std::string_view text) {
  if (const auto number = ParseFloat(text)) return *number;
  Refuse(text);
}

List<float> Numbers(std::string_view word) {
  List<float> numbers;
  for (const auto& piece : Split(word, ',')) numbers.push_back(Number(piece));
  return numbers;
}

std::optional<Vec2> Side(std::string_view word) {
  for (const auto& [name, point] : kSides) {
    if (name == word) return point;
  }
  return std::nullopt;
}

Vec2 Point(std::string_view word) {
  const auto numbers = Numbers(word);
  if (numbers.Count() != 2) Refuse(word);
  return {numbers[0], numbers[1]};
}

/// The words of a line, before they are turned into anchors.
struct Words {
  void Read(std::string_view word) {
    if (word == "fill") {
      fills = true;
      stretches = {true, true};
    } else if (word == "free") {
      free = true;
    } else if (word.starts_with(kPivotWord)) {
      word.remove_prefix(kPivotWord.size());
      pivot = Side(word) ? *Side(word) : Point(word);
    } else if (const auto named = Side(word)) {
      side = *named;
    } else if (Contains(word, "x")) {
      // Side names are tried before this, so a word with an "x" that gets here must be a size or
      // is refused.
      ReadSize(word);
    } else if (fills) {
      ReadMargins(word);
    } else {
      // Without a "fill" before it, a pair such as "0,-40" is an offset; after one it would have
      // been read as margins.
      offset = Point(word);
    }
  }

  void ReadSize(std::string_view word) {
    const auto lengths = Split(word, 'x');
    if (lengths.Count() != 2) Refuse(word);
    for (int axis = 0; axis < 2; ++axis) {
      const std::string& length = lengths[axis];
      stretches[axis] = length.starts_with('*');
      // "600" is a plain length, "*" stretches with nothing added, and "*-40" stretches and leaves
      // 40 free. The plus of "*+20" is skipped with the star, so that `Number` gets "20".
      size[axis] = length == "*" ? 0 : Number(length.substr(length.starts_with("*+") ? 2 : stretches[axis]));
    }
  }

  // One number for all sides, two for across and up, or left, bottom, right and top.
  void ReadMargins(std::string_view word) {
    const auto margins = Numbers(word);
    const int count = margins.Count();
    // Lets through 1, 2 or 4 numbers. The remainders below then repeat a short list: "10,20" gives
    // 10 left and right, 20 bottom and top.
    if (4 % count != 0) Refuse(word);
    const Vec2 low(margins[0], margins[1 % count]), high(margins[2 % count], margins[3 % count]);
    // For "fill 10,20,30,40" the size is -40,-60 and the offset -10,-10: the rectangle shrinks by
    // both margins and its middle shifts toward the smaller one.
    size = -(low + high);
    offset = (low - high) * 0.5f;
  }

  Vec2 size{0}, side{0.5f}, offset{0}, pivot{0.5f};
  std::array<bool, 2> stretches{};
  bool fills = false, free = false;
};

}  // namespace

// For "600x160 top 0,-40" both anchors are 0.5,1 and the position is 0,-120: 40 down to the top
// edge and 80 more to the pivot in the middle.
Placement ParsePlacement(std::string_view line) {
  Words words;
  for (const auto& word : Split(line, ' ')) {
    if (!word.empty()) words.Read(word);
  }
  Placement placement{.pivot = words.pivot, .sizeDelta = words.size, .ignoreLayout = words.free};
  for (int axis = 0; axis < 2; ++axis) {
    placement.anchorMin[axis] = words.stretches[axis] ? 0 : words.side[axis];
    placement.anchorMax[axis] = words.stretches[axis] ? 1 : words.side[axis];
  }
  // The offset is measured from edge to edge, so that choosing another pivot never moves the rectangle.
  placement.anchoredPosition = words.offset + (words.pivot - words.side) * words.size;
  return placement;
}

}  // namespace platform
