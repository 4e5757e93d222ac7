/*
 * Expands the short text form of steps into the JSON of task collections. `ExpandSteps` hands each
 * short step to `Step`, whose constructor sorts the clauses into fields through `Add`; `Task` and
 * `Condition` turn words into objects, and `Collection` joins the parts. Authored settings and
 * members are merged over the generated ones, so they win. The order of the steps matters, since
 * `hint` can refer only to an earlier one.
 */
#include "room/rules/step_form.h"

#include "room/rules/short_form.h"

namespace room {
namespace {

const List<std::string> kClauses = {"after", "afterAny", "in", "finishes", "mutes", "also", "hint"};

// The first word is the event, a trailing `-> id` names a reaction, and the words between are the
// objects. `DroppedOn key door -> open` gives the names `key` and `door` and the reaction `open`.
Json Condition(Clause clause) {
  List<std::string>& words = clause.words;
  if (words.empty()) throw ContentError("a condition is missing");
  Json condition = Json::Object{{"conditionEvent", words.front()}};
  if (words.front() == "Shaken") condition.Set("showPointerHint", false);  // a hand cannot show a shake
  words.RemoveAt(0);
  if (words.Count() >= 2 && words[words.Count() - 2] == "->") {
    condition.Set("reactionID", words.back());
    words.resize(words.size() - 2);
  }
  condition.Set("interactableNames", ToArray(words));
  return Merged(condition, clause.settings);
}

/// "A & B" or "A | B". Settings hold for all of its conditions.
Json Task(const std::string& name, const Clause& clause) {
  // `Clicked a | Clicked b` becomes two conditions joined by OR. Without a `|` the link is AND,
  // also for a single condition.
  const bool any = clause.words.Contains("|");
  if (any && clause.words.Contains("&")) RefuseLine(name, "a step joins its conditions by & or by |, not by both");
  List<Clause> parts{{.settings = clause.settings}};
  for (const std::string& word : clause.words) {
    if (word == "&" || word == "|") {
      parts.push_back({.settings = clause.settings});
    } else {
      parts.back().words.push_back(word);
    }
  }
  Json::Array conditions;
  for (const Clause& part : parts) conditions.push_back(Condition(part));

  Json task = Json::Object{{"taskName", name}, {"conditionLinkIsAnd", !any}};
  // Only a condition's id is also broadcast before a hint and at an undo, so a lone condition carries the step's.
  const bool lone = conditions.size() == 1 && !conditions.front().Find("reactionID");
  (lone ? conditions.front() : task).Set("reactionID", name);
  task.Set("conditions", conditions);
  return task;
}

/// Builds the collection of one step, clause by clause.
class Step {
 public:
  explicit Step(const Json& authored) {
    const ShortLine line = ParseLine((authored.IsObject() ? authored["step"] : authored).AsString());
    name = line.head;
    for (const Clause& clause : line.clauses) Add(clause);
    if (!authored.IsObject()) return;
    for (const auto& [key, value] : authored.Members()) {
      if (kClauses.Contains(key)) {
        // Rebuilt as clause text, so the list `a`, `b` under `after` passes the same checks as the
        // written clauses `after a; after b`.
        for (const Json& item : OneOrMany(value)) Add(ParseClause(key + " " + item.AsString()));
      } else if (key != "step") {
        overrides.Set(key, value);
      }
    }
  }

  Json Collection() const {
    Json collection = Json::Object{{"taskCollectionName", name},      {"dependentTasks", ToArray(after)},
                                   {"taskDependencyIsAnd", afterAll}, {"autoFinishTasks", finishes},
                                   {"nonFlowConditions", also},       {"skipHint", !IsHinted()}};
    if (task) {
      collection.Set("tasks", Json::Array{Merged(*task, Json::Object{{"zoomZone", zone}})});
    } else if (!also.empty()) {
      // A step with nothing but `also` clauses gets a task that its conditions cannot complete,
      // since an OR over an empty list is false.
      const Json endless = Json::Object{{"conditionLinkIsAnd", false}, {"conditions", Json::Array()}};
      collection.Set("tasks", Json::Array{endless});
    } else {
      collection.Set("reactionID", name);
    }
    return Merged(collection, overrides);
  }

  bool IsHinted() const { return task && hint != "none"; }

  std::string name;
  std::string hint;  // "none", or the earlier step whose hint pays for this one too

 private:
  void Add(Clause clause) {
    const std::string keyword = clause.words.front();
    if (!kClauses.Contains(keyword)) {
      // A clause without a known keyword is the step's task, and there can be one, so a misspelt
      // keyword beside a task is refused here.
      if (task) RefuseLine(name, fmt::format("\"{}\" is not one of {}", keyword, Join(kClauses, ", ")));
      task = Task(name, clause);
      return;
    }
    clause.words.RemoveAt(0);
    if (clause.words.empty()) RefuseLine(name, fmt::format("nothing follows \"{}\"", keyword));
    if (keyword == "also") return also.push_back(Condition(clause));
    if (!clause.settings.Members().empty()) RefuseLine(name, "settings belong beside a condition");
    for (const std::string& word : clause.words) Add(keyword, word);
  }

  void Add(const std::string& keyword, const std::string& word) {
    if (keyword == "in") {
      zone = word;
    } else if (keyword == "hint") {
      hint = word;
    } else if (keyword == "finishes" || keyword == "mutes") {
      finishes.push_back(Json::Object{{"autoFinishTask", word}, {"stayActive", keyword == "mutes"}});
    } else {
      after.push_back(word);
      // A single `afterAny` switches the whole step to OR, even for names given with `after`.
      afterAll = afterAll && keyword == "after";
    }
  }

  std::optional<Json> task;
  std::string zone;
  List<std::string> after;
  bool afterAll = true;
  Json::Array finishes, also;
  Json overrides = Json::Object();
};

}  // namespace

// A condition that is not a string counts as written in full and is returned unchanged.
Json ExpandCondition(const Json& condition) {
  return condition.IsString() ? Condition(ParseClause(condition.AsString())) : condition;
}

Json ExpandSteps(const Json& steps) {
  Json::Array collections;
  std::map<std::string, int> groups;
  int nextGroup = 0;
  for (const Json& authored : steps.Items()) {
    const bool inFull = authored.IsObject() && !authored.Find("step");
    if (inFull) {
      collections.push_back(Merged(Json::Object{{"hintGroup", nextGroup++}}, authored));
      continue;
    }
    const Step step(authored);
    // A hinted step uses up a new number unless `hint` names an earlier step. For `a`, then `b`
    // with `hint a`, then `c`, the groups are 0, 0 and 1. An unhinted step takes the next number
    // without using it up.
    int group = nextGroup;
    if (step.IsHinted() && step.hint.empty()) {
      ++nextGroup;
    } else if (step.IsHinted()) {
      if (!groups.contains(step.hint)) RefuseLine(step.name, "\"hint\" takes \"none\" or an earlier step");
      group = groups[step.hint];
    }
    // Recorded after the lookup above, so a step's own entry cannot answer its `hint`.
    groups[step.name] = group;
    collections.push_back(Merged(Json::Object{{"hintGroup", group}}, step.Collection()));
  }
  return collections;
}

}  // namespace room
