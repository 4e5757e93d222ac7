/*
 * Works out one JSON document into its final value. Document sets up the scope and binds
 * parameters, and then Expand walks the source: strings are interpolated, lists are expanded
 * element by element, and objects have their directives obeyed before a value is made of them.
 * Results gather in a Values, since one piece of source may yield nothing, one value or several.
 * Emitted pieces pile up during the walk and are placed by Deliver afterwards, because an "emit"
 * may come later than the list that collects it.
 */
#include "pack/expander.h"

#include <set>

#include "pack/bundles.h"
#include "pack/expression.h"
#include "pack/overrides.h"

namespace pack {
namespace {

constexpr int kDeepestNesting = 64;
constexpr char kRequired[] = "required";
constexpr std::string_view kSpread = "...";

bool IsDirective(std::string_view key) {
  static const std::set<std::string_view> kDirectives = {"for", "if",     "else",      "let",
                                                         "use", "params", "templates", "emit"};
  return kDirectives.contains(key);
}

bool IsArtKey(std::string_view key) { return key == "art" || key == "place" || key == "around" || key == "rest"; }

/// Stops templates and documents that use each other for ever.
class Nesting {
 public:
  Nesting() {
    // The depth is shared by all expanders of a thread, since the function "read" starts a new one
    // inside another. The check comes before the increment because a constructor that throws gets
    // no destructor call, and the count would stay too high.
    if (depth == kDeepestNesting) Refuse("it uses itself without end");
    ++depth;
  }
  ~Nesting() { --depth; }

 private:
  static inline thread_local int depth = 0;
};

/// What one piece of source comes to: nothing, a value, or several to be spliced.
struct Values {
  void Add(Json value) {
    if (!value.is_null()) list.push_back(std::move(value));
  }
  void Splice(Json values) {
    // Set even when there is nothing to add, so that an empty splice still counts as a list and
    // not as a missing value.
    several = true;
    for (Json& value : AsList(std::move(values))) list.push_back(std::move(value));
  }

  std::vector<Json> list;
  bool several = false;
};

/// One "value, index in source" of a repeat.
struct Loop {
  std::string names;
  Json source;
};

std::vector<Loop> ParseLoops(const Json& written) {
  std::vector<Loop> loops;
  if (written.is_object()) {
    for (const auto& loop : written.items()) loops.push_back({loop.key(), loop.value()});
    return loops;
  }
  for (const Json& loop : AsList(written)) {
    const std::string text = ToText(loop);
    // "v, i in items" becomes the names "v, i" and the source "${items}". The first " in "
    // divides, so a later one belongs to the source. The object form above gives the source as
    // plain JSON, as in {"i": 3}.
    const size_t in = text.find(" in ");
    if (in == text.npos) Refuse("\"for\" takes \"name in source\", not \"{}\"", text);
    loops.push_back({text.substr(0, in), "${" + text.substr(in + 4) + "}"});
  }
  return loops;
}

class Expander {
 public:
  Json Document(const Library& library, const std::string& file) {
    if (!library.documents.contains(file)) Refuse("it is not a JSON document");
    Scope scope(library, file);
    scope.variables = {{"file", "/" + file},
                       {"folder", Split(fs::path(file).parent_path().string(), "/")},
                       {"svg", library.SvgBeside(file)}};
    if (const std::string folder = LevelFolderOf(file); !folder.empty()) scope.variables["level"] = BundleName(folder);
    const Json& source = library.documents.at(file);
    try {
      // A document expanded by itself gets no arguments: Bind refuses it if a parameter is
      // required, and otherwise works out the defaults, with the variables above already in the
      // scope.
      Json none = Json::object();
      Bind(source, none, scope);
      Json document = Value(source, scope);
      Deliver(document);
      return document;
    } catch (const std::exception& error) {
      // With no trail the failure has no place inside the document to name. The steps bring their
      // own separators, so "/children", "/door" and "/size" join to "/children/door/size".
      if (trail.empty()) throw;
      Refuse("{}: {}", fmt::join(trail, ""), error.what());
    }
  }

 private:
  using Member = Json::const_iterator;

  /// Runs `work` one step further along the trail. A failure leaves the trail where it happened.
  void Step(std::string step, auto work) {
    trail.push_back(std::move(step));
    work();
    // Skipped when `work` throws. A guard that popped during unwinding would empty the trail
    // before Document could read it.
    trail.pop_back();
  }

  Json Value(const Json& source, const Scope& scope) {
    Values values;
    Expand(source, scope, values);
    // The flag decides, not the number of values: a repeat of one turn still gives a list of one
    // element, and a repeat of no turns gives an empty list instead of null.
    if (values.several) return std::move(values.list);
    return values.list.empty() ? Json() : std::move(values.list.front());
  }

  Json ValueAt(const std::string& key, const Json& source, const Scope& scope) {
    Json value;
    Step("/" + key, [&] {
      value = Value(source, scope);
      // Text has already put the string through Resolve. Under an art key, one that still starts
      // with "#" goes on to ResolveArt.
      if (IsArtKey(key) && value.is_string() && ToText(value).starts_with('#')) value = scope.ResolveArt(value);
    });
    return value;
  }

  void Expand(const Json& source, const Scope& scope, Values& out) {
    if (source.is_string()) return Text(source.get_ref<const std::string&>(), scope, out);
    if (source.is_array()) return out.Add(List(source, scope));
    if (source.is_object()) return Directives(source, source.begin(), scope, out);
    // Bypasses Add so that a null written in the source survives: [1, null] keeps both elements,
    // while a string that works out to null disappears from its list.
    out.list.push_back(source);
  }

  static void Text(std::string_view text, const Scope& scope, Values& out) {
    // "...$items" puts the elements of the list into the surrounding one. The dollar is part of
    // the test, so text that merely begins with three dots stays text. Spliced strings do not go
    // through Resolve here.
    if (text.starts_with("...$")) return out.Splice(Interpolate(text.substr(kSpread.size()), scope));
    Json value = Interpolate(text, scope);
    out.Add(value.is_string() ? Json(scope.Resolve(value)) : std::move(value));
  }

  Json List(const Json& source, const Scope& scope) {
    Values values;
    for (size_t i = 0; i < source.size(); ++i) {
      // A failure is easier to find under "/door" than under "/3", so an element with a written
      // name goes by it in the trail. The name is taken as written, before interpolation.
      const bool isNamed = source[i].contains("name") && source[i]["name"].is_string();
      Step("/" + (isNamed ? ToText(source[i]["name"]) : std::to_string(i)), [&] { Expand(source[i], scope, values); });
    }
    return std::move(values.list);
  }

  /// Obeys "for", "let" and "if" in the order written, from `member` on, and then makes the object's value.
  void Directives(const Json& object, Member member, const Scope& scope, Values& out) {
    for (; member != object.end(); ++member) {
      if (member.key() == "for") {
        out.several = true;
        const auto loops = ParseLoops(*member);
        // The members after "for" are handled anew in each turn. An "if" written after it
        // therefore filters single turns and can use the loop's variables, while an "if" written
        // before it decides on the whole repeat.
        return Repeat(loops, 0, scope, [&](const Scope& inner) { Directives(object, std::next(member), inner, out); });
      }
      if (member.key() == "let") {
        Scope inner = scope.Inner();
        // Each value is worked out in the scope being filled, so it can use the ones before it:
        // {"a": 2, "b": "${a * 3}"} makes b 6.
        for (const auto& let : member->items()) inner.variables[let.key()] = ValueAt(let.key(), let.value(), inner);
        return Directives(object, std::next(member), inner, out);
      }
      if (member.key() == "if" && !Holds(*member, scope)) {
        // The "else" sees the variables of any "for" and "let" that came before the "if". Without
        // one the object yields nothing, and its "emit" is not carried out either.
        if (object.contains("else")) Expand(object["else"], scope, out);
        return;
      }
    }
    Body(object, scope, out);
  }

  static bool Holds(const Json& condition, const Scope& scope) {
    if (!condition.is_string()) return IsTrue(condition);
    const std::string text = condition;
    // "n > 2" and "${n > 2}" mean the same. A bare "n" is evaluated as a variable, not taken as a
    // text that is true because it is not empty.
    return IsTrue(text.starts_with("${") ? Interpolate(text, scope) : Evaluate(text, scope));
  }

  void Repeat(const std::vector<Loop>& loops, size_t level, const Scope& scope,
              const std::function<void(const Scope&)>& body) {
    // Past the last loop all names are set, and the body runs once for this combination.
    if (level == loops.size()) return body(scope);
    const auto names = Split(loops[level].names, ", ");
    if (names.empty() || names.size() > 2) Refuse("\"for\" takes one name, or two for a value and its index");
    const auto turn = [&](const Json& value, Json index) {
      Scope inner = scope.Inner();
      inner.variables[names[0]] = value;
      if (names.size() == 2) inner.variables[names[1]] = std::move(index);
      Repeat(loops, level + 1, inner, body);
    };
    // Worked out inside the turn of the loop before it, so a later source can use an earlier name,
    // as in "row in rows" followed by "cell in row".
    const Json source = Value(loops[level].source, scope);
    if (source.is_number()) {
      // A fraction counts as a further turn and a negative number as none: 2.5 gives the indices
      // 0, 1 and 2, and -1 gives no turns.
      const int count = ToCount(Number(std::max(0.0, std::ceil(ToNumber(source)))));
      for (int i = 0; i < count; ++i) turn(i, i);
    } else if (source.is_object()) {
      for (const auto& member : source.items()) turn(member.value(), member.key());
    } else {
      // Null gives no turns, and a single value that is not a list gives one turn with index 0.
      for (int i = 0; const Json& element : AsList(source)) turn(element, i++);
    }
  }

  void Body(const Json& object, const Scope& scope, Values& out) {
    // Comes before every return below, so an object can emit pieces whatever its own value turns
    // out to be.
    if (object.contains("emit")) Emit(object["emit"], scope);
    if (object.contains("use")) return Use(object, scope, out);
    const auto plainKeys =
        std::ranges::count_if(object.items(), [](const auto& member) { return !IsDirective(member.key()); });
    // An object that does nothing but emit leaves no value behind, where the code below would add
    // an empty object.
    if (plainKeys == 0 && object.contains("emit")) return;
    // "do", "then" and "all" act as wrappers when they are the single plain key. Beside another
    // plain key they are ordinary members of the result.
    if (plainKeys == 1) {
      if (object.contains("do")) return Expand(object["do"], scope, out);
      if (object.contains("then") && object.contains("if")) return Expand(object["then"], scope, out);
      if (object.contains("all")) return out.Splice(ValueAt("all", object["all"], scope));
    }
    out.Add(Members(object, scope));
  }

  Json Members(const Json& object, const Scope& scope) {
    Json result = Json::object();
    result.get_ref<Json::object_t&>().reserve(object.size());  // growing would copy the members whole
    for (const auto& member : object.items()) {
      if (IsDirective(member.key())) continue;
      Json value = ValueAt(member.key(), member.value(), scope);
      if (member.key().starts_with(kSpread)) {
        Spread(result, std::move(value));
      } else if (!value.is_null() || member.value().is_null()) {
        result[ToText(Interpolate(member.key(), scope))] = std::move(value);
      }
    }
    return result;
  }

  static void Spread(Json& object, Json sources) {
    for (Json& source : AsList(std::move(sources))) {
      if (!source.is_object()) Refuse("\"...\" takes objects, not {}", source.dump());
      for (auto& member : source.items()) {
        // What has nothing to override here stays as it is, since this object may itself override a template.
        const std::string& key = member.key();
        // With "tags" present, "tags+" goes to Override; without it the key is stored as "tags+",
        // ready for an object that this one may later be laid over.
        const bool appends = key.ends_with('+') && object.contains(key.substr(0, key.size() - 1));
        const bool descends = key.starts_with('/') && object.contains("children");
        if (object.contains(key) || appends || descends) {
          Override(object, key, std::move(member.value()));
        } else {
          object[key] = std::move(member.value());
        }
      }
    }
  }

  void Use(const Json& object, const Scope& scope, Values& out) {
    const Nesting nesting;
    const std::string name = ToText(ValueAt("use", object["use"], scope));
    const bool isFile = AssetName::Fits(name);
    const Template used = isFile ? FileAsTemplate(AssetName(name), scope.library) : scope.FindTemplate(name);
    // Worked out in the scope of the caller, before the template's own scope exists, so arguments
    // refer to the caller's variables.
    Json arguments = Members(object, scope);

    Step(isFile ? " > " + used.file + " " : fmt::format(" > {} ({}) ", name, used.file), [&] {
      Scope inner = scope.Inner(used.file);
      if (Json svg = isFile ? scope.library.SvgBeside(used.file) : Json(); !svg.is_null()) inner.variables["svg"] = svg;
      // Takes the arguments that are parameters out of `arguments`; what remains overrides the
      // result. With a parameter "w", the arguments {"w": 2, "color": "red"} bind w and then set
      // the color of the result.
      Bind(*used.body, arguments, inner);
      // `out` may already hold values of earlier siblings, so the position is noted to find the
      // first value that this body adds. Later values of the same body get no overrides.
      const size_t first = out.list.size();
      Expand(*used.body, inner, out);
      if (first == out.list.size()) return;
      Json& result = out.list[first];
      if (isFile && result.is_object()) result[kOriginKey] = used.file;
      for (auto& change : arguments.items()) {
        // A leftover argument can only be an override, and a text, number or list has no members
        // to override, so the name must have been meant as a parameter.
        if (!result.is_object()) Refuse("there is no parameter \"{}\"", change.key());
        Override(result, change.key(), std::move(change.value()));
      }
    });
  }

  static Template FileAsTemplate(const AssetName& name, const Library& library) {
    if (!library.documents.contains(name.file) || !name.id.empty()) Refuse("only a whole JSON document can be used");
    return {&library.documents.at(name.file), name.file};
  }

  /// Moves the arguments that `body` has parameters for into its scope, and works out the defaults of the others.
  void Bind(const Json& body, Json& arguments, Scope& scope) {
    // Set before the defaults are worked out, so that a default can use these templates.
    if (body.contains("templates")) scope.templates = &body["templates"];
    if (!body.contains("params")) return;
    for (const auto& parameter : body["params"].items()) {
      const std::string& name = parameter.key();
      const bool isGiven = arguments.contains(name);
      // The text "required" marks the parameter and so cannot serve as a default value.
      if (!isGiven && parameter.value() == kRequired) Refuse("the parameter \"{}\" is required", name);
      // Parameters are bound in the order written, so a default can use the ones before it. An
      // argument that worked out to null was already left out by Members and gets the default too,
      // while a null written in the source counts as given.
      scope.variables[name] = isGiven ? Take(arguments, name) : ValueAt(name, parameter.value(), scope);
    }
  }

  void Emit(const Json& pieces, const Scope& scope) {
    Json lists = ValueAt("emit", pieces, scope);
    for (auto& list : lists.items()) {
      for (Json& piece : AsList(std::move(list.value()))) emitted[list.key()].push_back(std::move(piece));
    }
  }

  void Deliver(Json& document) {
    Collect(document);
    // Pieces may contain "collect" themselves. They all have to be searched before the loop below,
    // which takes a name missing from `collected` as one that nothing asked for.
    for (auto& [name, pieces] : emitted) {
      for (Json& piece : pieces) Collect(piece);
    }
    // Pieces that no list collected go to the document itself: those emitted to "lights" are
    // handed to Override under the key "lights+".
    for (auto& [name, pieces] : emitted) {
      if (collected.contains(name)) continue;
      if (document.is_null()) document = Json::object();
      if (!document.is_object()) Refuse("nothing collects \"{}\"", name);
      Override(document, name + "+", std::move(pieces));
    }
  }

  /// Replaces each {"collect": name} in a list by what was emitted to that name.
  void Collect(Json& value) {
    if (value.is_object()) {
      for (Json& member : value) Collect(member);
    }
    if (!value.is_array()) return;
    Values values;
    for (Json& element : value) {
      if (element.size() == 1 && element.contains("collect")) {
        // Stops pieces that collect their own name, directly or through each other.
        const Nesting nesting;
        const std::string name = ToText(element["collect"]);
        // Noted even if nothing was emitted to the name.
        collected.insert(name);
        // A copy, because several lists may collect the same name and Deliver still walks through
        // `emitted`.
        Json pieces = emitted.contains(name) ? Json(emitted[name]) : Json::array();
        Collect(pieces);
        values.Splice(std::move(pieces));
      } else {
        Collect(element);
        values.list.push_back(std::move(element));
      }
    }
    value = std::move(values.list);
  }

  std::vector<std::string> trail;
  std::map<std::string, std::vector<Json>> emitted;
  std::set<std::string> collected;
};

}  // namespace

Json ExpandDocument(const Library& library, const std::string& file) {
  const Nesting nesting;
  return Expander().Document(library, file);
}

bool NeedsArguments(const Json& document) {
  if (!document.contains("params")) return false;
  const Json& parameters = document["params"];
  // Iterating over a JSON object visits its values, so this looks at the defaults and not at the
  // parameter names.
  return std::find(parameters.begin(), parameters.end(), kRequired) != parameters.end();
}

}  // namespace pack
