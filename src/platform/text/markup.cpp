/*
 * Turns a text with inline tags into code points with a style beside each one. The reader walks
 * the text in pieces that start at a '<'. The tag at the head of a piece changes stacks of open
 * values, and the rest of the piece is appended in the style that the stack tops give. Characters
 * and styles grow together, and a style names its link by an index into the list of ids.
 */
#include "platform/text/markup.h"

#include <charconv>

#include "platform/core/strings.h"
#include "platform/text/unicode.h"

namespace platform {
namespace {

constexpr float kLargestScale = 100;

constexpr std::pair<std::string_view, uint32_t> kNamedColors[] = {
    {"black", 0x000000ff}, {"white", 0xffffffff},  {"red", 0xff0000ff},    {"green", 0x00ff00ff},  {"blue", 0x0000ffff},
    {"cyan", 0x00ffffff},  {"yellow", 0xffff00ff}, {"orange", 0xff8000ff}, {"purple", 0xa020f0ff},
};

std::string_view Unquoted(std::string_view text) {
  // Without the length test a lone quote would count as both ends, and size() - 2 would wrap
  // around.
  const bool quoted = text.size() >= 2 && text.starts_with('"') && text.ends_with('"');
  return quoted ? text.substr(1, text.size() - 2) : text;
}

std::optional<uint32_t> ParseHex(std::string_view text) {
  uint32_t value = 0;
  const char* end = text.data() + text.size();
  // from_chars stops at the first character that is no hex digit, so reaching the end means that
  // all were read. ParseColor passes exactly eight digits, which cannot overflow 32 bits.
  return std::from_chars(text.data(), end, value, 16).ptr == end ? std::optional(value) : std::nullopt;
}

std::optional<uint32_t> ParseColor(std::string_view text) {
  for (const auto& [name, color] : kNamedColors) {
    if (EqualsIgnoringCase(text, name)) return color;
  }
  if (!text.starts_with('#')) return std::nullopt;
  std::string digits(text.substr(1));
  // The short form doubles its digits and then gets full opacity: #f80 becomes ff8800, then
  // ff8800ff.
  if (digits.size() == 3) digits = fmt::format("{0}{0}{1}{1}{2}{2}", digits[0], digits[1], digits[2]);
  if (digits.size() == 6) digits += "ff";
  return digits.size() == 8 ? ParseHex(digits) : std::nullopt;
}

std::optional<float> ParseScale(std::string_view text, float size) {
  const bool percent = text.ends_with('%');
  const auto number = ParseFloat(percent ? text.substr(0, text.size() - 1) : text);
  if (!number) return std::nullopt;
  // 150% gives 1.5, and 40 in a text of size 60 gives about 0.67. The range test also turns away
  // the infinity that a size of 0 would give.
  const float scale = *number / (percent ? 100 : size);
  return scale > 0 && scale <= kLargestScale ? std::optional(scale) : std::nullopt;
}

/// Each kind of tag nests on its own, so tags of different kinds may close in any order.
class MarkupReader {
 public:
  explicit MarkupReader(float size) : size(size) {}

  StyledText Read(std::string_view text) {
    while (!text.empty()) {
      // Searching from 1 steps over a '<' that opens this piece, so a piece is never empty and the
      // loop ends.
      const size_t next = std::min(text.find('<', 1), text.size());
      const std::string_view piece = text.substr(0, next);
      const size_t close = piece.starts_with('<') ? piece.find('>') : piece.npos;
      // Apply runs before Append, so the characters after a tag already have its style. If Apply
      // refuses, the whole piece goes in, brackets included.
      const bool isTag = close != piece.npos && Apply(Trim(piece.substr(1, close - 1)));
      Append(isTag ? piece.substr(close + 1) : piece);
      text.remove_prefix(next);
    }
    return std::move(result);
  }

 private:
  bool Apply(std::string_view tag) {
    if (tag.starts_with('#')) return Push(colors, ParseColor(tag));
    const size_t equals = tag.find('=');
    const std::string name = ToLower(tag.substr(0, equals));  // a text may have been put in capitals, tags and all
    if (equals != tag.npos) return Open(name, Unquoted(tag.substr(equals + 1)));
    if (name.starts_with('/')) return Close(name.substr(1));
    if (name == "b") return Push(bolds, {true});
    if (name == "u") return Push(underlines, {true});
    if (name == "br") Append("\n");
    return name == "br";
  }

  bool Open(std::string_view name, std::string_view value) {
    if (name == "color") return Push(colors, ParseColor(value));
    if (name == "size") return Push(scales, ParseScale(value, size));
    if (name != "link") return false;
    // Taken before the id is added, so it is the index of the new entry. Closing the link drops
    // the index but keeps the id, which styled characters still refer to.
    links.push_back(static_cast<int>(result.links.size()));
    result.links.emplace_back(value);
    return true;
  }

  bool Close(std::string_view name) {
    // Both spellings of a colour tag share this stack, so it also closes one that began with '#'.
    if (name == "color") return Pop(colors);
    if (name == "size") return Pop(scales);
    if (name == "link") return Pop(links);
    if (name == "b") return Pop(bolds);
    return name == "u" && Pop(underlines);
  }

  template <typename T>
  static bool Push(std::vector<T>& stack, std::optional<T> value) {
    if (value) stack.push_back(*value);
    return value.has_value();
  }

  template <typename T>
  static bool Pop(std::vector<T>& stack) {
    if (stack.empty()) return false;
    stack.pop_back();
    return true;
  }

  void Append(std::string_view text) {
    CharacterStyle style{.bold = !bolds.empty(), .underline = !underlines.empty()};
    if (!colors.empty()) style.color = colors.back();
    if (!scales.empty()) style.scale = scales.back();
    if (!links.empty()) style.link = links.back();
    result.characters += DecodeUtf8(text);
    // resize fills only the new places, so characters appended earlier keep their style.
    result.styles.resize(result.characters.size(), style);
  }

  float size;
  StyledText result;
  std::vector<uint32_t> colors;
  std::vector<float> scales;
  std::vector<int> links;
  // Only the depth counts, since true is all that is pushed.
  std::vector<bool> bolds, underlines;
};

}  // namespace

StyledText ParseMarkup(std::string_view text, float size) { return MarkupReader(size).Read(text); }

StyledText PlainText(std::string_view text) {
  StyledText result{.characters = DecodeUtf8(text)};
  result.styles.resize(result.characters.size());
  return result;
}

}  // namespace platform
