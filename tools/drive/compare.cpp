/*
 * Judges a value seen in the game against the comparison words of a script, and returns the
 * verdict with the value quoted. Compare hands the words to Holds, which picks the operator;
 * equality goes on to Same, which compares lists of numbers where both sides can be read as such.
 * The words are consumed on the way, so the caller's Args stand behind the comparison afterwards.
 */
#include "registry.h"

namespace drive {
namespace {

// Used for equality and "!=" only; the ordering operators compare exactly.
constexpr double kTolerance = 0.001;

/// The numbers of "1.5", "1,2" or "[1,2,0]"; none if the text is anything else.
std::vector<double> NumbersIn(std::string_view text) {
  if (text.starts_with('[') && text.ends_with(']')) text = text.substr(1, text.size() - 2);
  std::vector<double> numbers;
  // The bound includes the end, so an empty piece after a last comma is still put to ToNumber. For
  // "1,2" the start goes 0, 2, 4 and the loop ends.
  for (size_t start = 0; start <= text.size();) {
    const size_t end = std::min(text.find(',', start), text.size());
    const auto number = ToNumber(text.substr(start, end - start));
    if (!number) return {};
    numbers.push_back(*number);
    start = end + 1;
  }
  return numbers;
}

bool Same(const std::string& seen, const std::string& wanted) {
  const auto numbers = NumbersIn(seen);
  const auto close = [](double a, double b) { return std::abs(a - b) <= kTolerance; };
  // Lists must be equally long and close in each place: "1.5" equals "1.5004". The test for empty
  // keeps two texts without numbers, which both give empty lists, from passing as equal.
  return seen == wanted || (!numbers.empty() && std::ranges::equal(numbers, NumbersIn(wanted), close));
}

bool Holds(const std::string& seen, Args& args) {
  const auto number = ToNumber(seen);
  // Text that is no number becomes NAN, which makes all four orderings false.
  if (args.Take("<")) return number.value_or(NAN) < args.Number();
  if (args.Take("<=")) return number.value_or(NAN) <= args.Number();
  if (args.Take(">")) return number.value_or(NAN) > args.Number();
  if (args.Take(">=")) return number.value_or(NAN) >= args.Number();
  if (args.Take("contains")) return seen.find(args.Word()) != std::string::npos;
  if (args.Take("!=")) return !Same(seen, args.Word());
  // The sign is optional, so a bare value means equality.
  args.Take("=");
  return Same(seen, args.Word());
}

}  // namespace

Finding Compare(std::string_view what, const std::string& seen, Args& args) {
  return {Holds(seen, args), fmt::format("{} is \"{}\"", what, seen)};
}

}  // namespace drive
