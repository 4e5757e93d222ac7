#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>

namespace drive {

/// Ends the script: a line did not hold.
struct Failure : std::runtime_error {
  using runtime_error::runtime_error;
};

template <class... Values>
[[noreturn]] void Fail(fmt::format_string<Values...> reason, Values&&... values) {
  throw Failure(fmt::format(reason, std::forward<Values>(values)...));
}

/// The number that the whole text spells, if it does.
std::optional<double> ToNumber(std::string_view text);

/// The words of a line, taken from the left. Asking for what is not there fails the line.
class Args {
 public:
  /// Splits at spaces. "Double quotes" keep words together, and a # between spaces begins a comment.
  explicit Args(std::string_view line);

  bool Empty() const { return next == words.size(); }
  /// The word that comes `ahead` words after the next, or "" past the end.
  std::string Peek(size_t ahead = 0) const;
  /// Takes the next word only if it is this one.
  bool Take(std::string_view word);
  std::string Word();
  /// All the words left, joined by spaces.
  std::string Rest();
  double Number();
  double Number(double fallback) { return Empty() ? fallback : Number(); }
  /// Seconds, from "1.5", "90s", "5m", "+24h" or "-2d".
  double Duration();
  /// The entry of `choices` that the next word names.
  template <class T>
  T Choice(std::initializer_list<std::pair<std::string_view, T>> choices);
  /// Fails if any word is left.
  void Finish() const;

 private:
  std::vector<std::string> words;
  size_t next = 0;
};

template <class T>
T Args::Choice(std::initializer_list<std::pair<std::string_view, T>> choices) {
  std::string known;
  for (const auto& [name, value] : choices) {
    if (Take(name)) return value;
    known += fmt::format(" {}", name);
  }
  Fail("\"{}\" is none of:{}", Peek(), known);
}

}  // namespace drive
