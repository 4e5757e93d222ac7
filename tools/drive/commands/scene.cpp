// Looking at the scene.
#include "platform/engine.h"
#include "platform/graphics/screen.h"
#include "platform/text/text.h"
#include "target.h"

namespace drive {
namespace {

// Finds nodes by path and reports on their state, fields and texts, for conditions in scripts and
// for printed dumps. A condition first makes sure that the node exists, so that a missing one
// yields a finding with its reason. Field values are turned into text or JSON before they are
// compared. The text checks can also be hung on the session, to run after each line.
Finding IsActive(const std::string& path, bool wanted) {
  if (FindNodes(path).empty()) return {false, WhyMissing(path)};
  const Node& node = NodeAt(path);
  return {node.IsActive() == wanted, node.IsActive() ? node.Path() + " is active" : WhyHidden(node)};
}

// These are computed from the node's methods. Any other name gives nullopt, which sends `field` on
// to the described fields.
std::optional<Json> NodeProperty(const Node& node, std::string_view name) {
  if (name == "position") return Codec<Vec2>::Write(node.Position());
  if (name == "localPosition") return Codec<Vec2>::Write(node.LocalPosition());
  if (name == "scale") return Codec<Vec2>::Write(node.LocalScale());
  if (name == "angle") return node.LocalAngle();
  if (name == "childCount") return node.ChildCount();
  return std::nullopt;
}

/// "field" of the node or any of its components, or "Type.field".
ValueView FieldOf(Node& node, const std::string& name) {
  if (const size_t dot = name.find('.'); dot != name.npos) {
    const Ref<Component> component = FindComponentByName(node, name.substr(0, dot));
    if (!component) Fail("{} has no {}", node.Path(), name.substr(0, dot));
    // If the component lacks the field, the search goes on below with the whole dotted name.
    if (const ValueView field = FindField(*component, name.substr(dot + 1))) return field;
  }
  // Components come before the node, and the first one with such a field wins. Write "Type.field"
  // where two components share a name.
  for (const auto& component : node.OwnedComponents()) {
    if (const ValueView field = FindField(*component, name)) return field;
  }
  if (const ValueView field = FindField(node, name)) return field;
  Fail("{} has no described field \"{}\"", node.Path(), name);
}

// Picks a textual form by type: a node reference is compared by the node's name, or "null"; a
// string as it is, without JSON's quotes; anything else as the JSON its type writes.
Finding CompareField(const std::string& what, ValueView field, Args& args) {
  if (const Ref<Node>* node = field.As<Ref<Node>>()) return Compare(what, *node ? (*node)->name : "null", args);
  if (const std::string* text = field.As<std::string>()) return Compare(what, *text, args);
  if (!field.type->write) Fail("{} cannot be written as text", what);
  const Json value = field.type->write(field.address);

  // A lone name, as of an enumeration's member or a colour, is read as content would be.
  const bool isNamed = args.Peek(1).empty() && (args.Peek().starts_with('#') || std::isupper(args.Peek()[0]));
  if (!isNamed) return Compare(what, value.Dump(), args);
  // The wanted word is read into a fresh value of the field's own type and written out again, so
  // both sides are in the same JSON form. A colour given as "#..." thus matches by value, not by
  // spelling.
  const std::shared_ptr<void> wanted = field.type->create();
  field.type->read(wanted.get(), Reader(Json(args.Word()), {.source = what}));
  return {value == field.type->write(wanted.get()), fmt::format("{} is {}", what, value.Dump())};
}

// Prefers an active node: the first match is kept, and an active one replaces it only while it is
// inactive. With matches off, on, on, the second is returned.
Node* NodeWithComponent(std::string_view type) {
  Node* found = nullptr;
  SceneRoot().Walk(Search::IncludeInactive, [&](Node& node) {
    if ((!found || (!found->IsActive() && node.IsActive())) && FindComponentByName(node, type)) found = &node;
  });
  return found;
}

// Builds one line: the name, the components with " off" on disabled ones, the first text, then the
// places. An inactive node's line ends before the places.
std::string Describe(Node& node) {
  std::string line = node.name;
  for (const auto& component : node.OwnedComponents()) {
    line += fmt::format(" <{}{}>", TypeOf(*component).name, component->IsEnabled() ? "" : " off");
  }
  if (const Text* text = node.First<Text>()) line += fmt::format(" \"{}\"", text->text);
  if (!node.IsActive()) return line + " (inactive)";
  const Vec3 world = node.Position();
  line += fmt::format(" at {:.2f},{:.2f},{:.3f}", world.x, world.y, world.z);
  if (const auto point = ScreenPoint(node)) {
    // Given as shares of the screen, so they hold at any size: x 640 on a screen 1280 wide prints
    // as 0.50.
    line += fmt::format(" screen {:.2f},{:.2f}", point->x / Screen::Size().x, point->y / Screen::Size().y);
  }
  return line;
}

// Indents by two spaces a level. Without `all`, an inactive child is left out with everything
// below it, but the node the dump starts from is printed in either case.
void Dump(Session& session, Node& node, int depth, bool all) {
  session.Print(std::string(2 * depth, ' ') + Describe(node));
  for (const auto& child : node.OwnedChildren()) {
    if (all || child->IsActive()) Dump(session, *child, depth + 1, all);
  }
}

}  // namespace

CONDITION("active", "PATH", "such a node is active") { return IsActive(args.Word(), true); }
CONDITION("inactive", "PATH", "there is such a node, and none is active") { return IsActive(args.Word(), false); }

CONDITION("exists", "PATH", "there is such a node") {
  const std::string path = args.Word();
  if (FindNodes(path).empty()) return {false, WhyMissing(path)};
  return {true, NodeAt(path).Path() + " exists"};
}

CONDITION("field", "PATH:[TYPE.]FIELD|@TYPE.FIELD COMPARISON",
          "a described field, or position, localPosition, angle, scale, childCount") {
  const std::string what = args.Word();
  if (what.starts_with('@')) {
    // The type lies between the @ and the first dot: "@Animator.speed" has its dot at 9, so eight
    // characters from 1 give "Animator". `FieldOf` then gets "Animator.speed" and looks on that
    // type alone first.
    const std::string type = what.substr(1, what.find('.') - 1);
    Node* node = NodeWithComponent(type);
    if (!node) return {false, "the scene has no " + type};
    return CompareField(what, FieldOf(*node, what.substr(1)), args);
  }
  // Splits at the last colon, so a path may itself contain colons.
  const size_t colon = what.rfind(':');
  if (colon == what.npos) Fail("\"{}\" is not like Door:Animator.speed", what);
  const std::string path = what.substr(0, colon), name = what.substr(colon + 1);
  if (FindNodes(path).empty()) return {false, WhyMissing(path)};
  // The computed properties take precedence: a component's own field called "angle" has to be
  // asked for as "Type.angle".
  if (const auto property = NodeProperty(NodeAt(path), name)) return Compare(what, property->Dump(), args);
  return CompareField(what, FieldOf(NodeAt(path), name), args);
}

CONDITION("text", "TEXT | PATH COMPARISON", "some active text contains it; or the first text at or below the node") {
  const std::string first = args.Word();
  // With a single word there is no path: it is looked for within each text found. With more words
  // the first is a path.
  if (args.Empty()) {
    List<std::string> shown;
    for (const Ref<Text>& text : FindComponents<Text>()) shown.push_back(text->text);
    return {shown.Any([&](const std::string& text) { return Contains(text, first); }),
            fmt::format("the texts are: {}", Join(shown, " | "))};
  }
  // An inactive or missing node fails here with its reason, before `NodeAt` is asked for its text.
  if (const Finding active = IsActive(first, true); !active.holds) return active;
  const Ref<Text> text = NodeAt(first).GetInChildren<Text>();
  return text ? Compare("the text of " + first, text->text, args) : Finding{false, first + " shows no text"};
}

CONDITION("texts-fit", "", "every active text has its glyphs and fits its box") {
  const List<std::string> defects = FindTextDefects();
  return {defects.empty(), defects.empty() ? "all texts fit" : Join(defects, "\n  ")};
}

COMMAND("check-texts", "on|off", "from now on every line also expects texts-fit, whatever it opens on the way") {
  if (!args.Choice<bool>({{"on", true}, {"off", false}})) {
    // Clears the hook, which ends the check for the lines that follow.
    session.afterEachLine = nullptr;
    return;
  }
  // The hook returns what is wrong, and an empty string when all texts fit. It captures nothing,
  // so it can outlive this command.
  session.afterEachLine = [] {
    const List<std::string> defects = FindTextDefects();
    return defects.empty() ? std::string() : "a text is wrong:\n  " + Join(defects, "\n  ");
  };
}

CONDITION("scene", "FILE", "that scene is up") { return Compare("the scene", CurrentScene(), args); }

COMMAND("dump", "[all] [PATH]", "prints the active nodes (or all), with their components and places") {
  session.EnsureRunning();
  // Taken before the path is read; otherwise "all" would be looked up as a node.
  const bool all = args.Take("all");
  Dump(session, args.Empty() ? SceneRoot() : NodeAt(args.Word()), 0, all);
}

COMMAND("screenshot", "FILE.png", "saves the picture under --out") {
  session.Print("saved " + session.Screenshot(args.Word()).string());
}

}  // namespace drive
