/*
 * Holds the functions that expressions can call, in a table from name to argument count and code.
 * CallFunction checks both before it makes the call, and the function gets its arguments and the
 * caller's scope in a Call, whose accessors refuse values of the wrong type. Through "read" an
 * expression can expand another document, so evaluation and expansion can nest in each other.
 */
#include "pack/functions.h"

#include <cmath>
#include <numbers>

#include "pack/expander.h"
#include "pack/expression.h"

namespace pack {
namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180;

// Holds references, so it must not outlive the evaluation of the call.
struct Call {
  const Json& operator[](size_t i) const { return arguments[i]; }
  double Real(size_t i) const { return ToNumber(arguments[i]); }
  std::string Text(size_t i) const { return ToText(arguments[i]); }
  const Shape& Art() const { return scope.library.ShapeOf(scope.ResolveArt(Text(0))); }

  const Json& arguments;
  const Scope& scope;
};

Json Range(Call call) {
  const double from = call.Real(0), to = call.Real(1);
  // Leaves out `to`, as range(1, 4) is 1, 2, 3, and range(0, 2.5) is 0, 1, 2. A range that runs
  // backwards is empty; without the test ToCount would refuse its negative length.
  const int count = from < to ? ToCount(Number(std::ceil(to - from))) : 0;
  Json numbers = Json::array();
  for (int i = 0; i < count; ++i) numbers.push_back(Number(from + i));
  return numbers;
}

Json Has(Call call) {
  if (call[0].is_object()) return call[0].contains(call.Text(1));
  if (call[0].is_string()) return call.Text(0).find(call.Text(1)) != std::string::npos;
  // Null has no elements, so it has nothing.
  return std::find(call[0].begin(), call[0].end(), call[1]) != call[0].end();
}

Json Keys(Call call) {
  Json keys = Json::array();
  // For a list the keys are its indices as texts, such as "0".
  for (const auto& member : call[0].items()) keys.push_back(member.key());
  return keys;
}

Json SplitText(Call call) {
  // Each character of the second text separates by itself, and empty pieces are left out. With an
  // empty second text the first is cut into single bytes.
  if (!call.Text(1).empty()) return Split(call.Text(0), call.Text(1));
  Json letters = Json::array();
  for (const char letter : call.Text(0)) letters.push_back(std::string(1, letter));
  return letters;
}

Json Points(Call call) {
  if (call.Art().points.empty()) Refuse("it takes a <polygon> or <polyline> with no transform");
  return call.Art().points;
}

Json Arts(Call call) {
  const AssetName pattern(call.scope.ResolveArt(call.Text(0)));
  Json names = Json::array();
  for (const Shape* shape : call.scope.library.ShapesMatching(pattern))
    names.push_back("/" + pattern.file + "#" + shape->id);
  return names;
}

Json Files(Call call) {
  const std::string written = call.Text(0);
  const std::string pattern = written.starts_with('/') ? written.substr(1) : PathFrom(call.scope.file, written);
  Json names = Json::array();
  for (const auto& [path, source] : call.scope.library.files) {
    if (Matches(pattern, path)) names.push_back("/" + path);
  }
  return names;
}

Json Read(Call call) {
  const AssetName name(call.scope.library.Resolve(call.Text(0), call.scope.file));
  // Expands the document without arguments, so one with a required parameter is refused. Documents
  // that read each other are stopped by the nesting limit in ExpandDocument.
  return Within(name.file, [&] { return ExpandDocument(call.scope.library, name.file); });
}

struct Function {
  size_t arguments;
  Json (*call)(Call);
};

// The lambdas capture nothing, which lets them convert to the plain function pointer in Function.
// Angles are in degrees, and Number clears the noise of the conversion, so sin(180) is exactly 0.
// "pad" fills with zeros from the left: pad(7, 3) is "007", and a longer text stays whole.
const std::map<std::string, Function> kFunctions = {
    {"floor", {1, [](Call call) { return Number(std::floor(call.Real(0))); }}},
    {"round", {1, [](Call call) { return Number(std::round(call.Real(0))); }}},
    {"abs", {1, [](Call call) { return Number(std::abs(call.Real(0))); }}},
    {"sqrt", {1, [](Call call) { return Number(std::sqrt(call.Real(0))); }}},
    {"sin", {1, [](Call call) { return Number(std::sin(call.Real(0) * kRadiansPerDegree)); }}},
    {"cos", {1, [](Call call) { return Number(std::cos(call.Real(0) * kRadiansPerDegree)); }}},
    {"min", {2, [](Call call) { return Number(std::min(call.Real(0), call.Real(1))); }}},
    {"max", {2, [](Call call) { return Number(std::max(call.Real(0), call.Real(1))); }}},
    {"len", {1, [](Call call) { return Json(call[0].is_string() ? call.Text(0).size() : call[0].size()); }}},
    {"range", {2, Range}},
    {"has", {2, Has}},
    {"keys", {1, Keys}},
    {"pad", {2, [](Call call) { return Json(fmt::format("{:0>{}}", call.Text(0), ToCount(call[1]))); }}},
    {"split", {2, SplitText}},
    {"number", {1, [](Call call) { return Number(std::stod(call.Text(0))); }}},
    {"type", {1, [](Call call) { return Json(call[0].type_name()); }}},
    {"at", {1, [](Call call) { return Json(call.Art().at); }}},
    {"center", {1, [](Call call) { return Json(call.Art().center); }}},
    {"size", {1, [](Call call) { return Json(call.Art().size); }}},
    {"points", {1, Points}},
    {"arts", {1, Arts}},
    {"id", {1, [](Call call) { return Json(AssetName(call.Text(0)).id); }}},
    {"files", {1, Files}},
    {"read", {1, Read}},
};

}  // namespace

Json CallFunction(const std::string& name, const Json& arguments, const Scope& scope) {
  const auto found = kFunctions.find(name);
  if (found == kFunctions.end()) Refuse("there is no function \"{}\"", name);
  // The functions index their arguments without a check of their own, so a wrong count must not
  // get past this line.
  if (arguments.size() != found->second.arguments) Refuse("{} takes {} argument(s)", name, found->second.arguments);
  return found->second.call({arguments, scope});
}

}  // namespace pack
