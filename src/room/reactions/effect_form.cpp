/*
 * Rewrites effects given as short lines into the full records that `ReactionObject` is loaded
 * from. `ExpandEffects` parses each line into a head and clauses; `Trigger` reads the reaction id
 * and completion type from the head, and `Effect` adds the delay, type and arguments of one
 * clause. A line with three clauses therefore gives three records with the same trigger. Entries
 * that are already full records keep their place and content.
 */
#include "room/reactions/effect_form.h"

#include "room/reactions/reaction_event.h"
#include "room/rules/short_form.h"

namespace room {
namespace {

using Words = List<std::string>;
using Fields = Json::Object;

/// The fields that the words after an effect's type stand for; nothing when they do not fit it.
std::optional<Fields> Arguments(ReactionType type, const Words& words) {
  using enum ReactionType;
  const int count = words.Count();
  switch (type) {
    case Toggle:
      if (count == 1) return Fields{{"toogleSelf", false}, {"objectToToggle", words[0]}};
      break;
    case Animation:
      // A lone word is the parameter's name, and the type stays at its default, `Trigger`. `Bool
      // Open` names the type first, and `Integer Floor 3` adds a value.
      if (count == 1) return Fields{{"parameterName", words[0]}};
      if (count != 2 && count != 3) return {};
      return Fields{
          {"parameterType", words[0]}, {"parameterName", words[1]}, {"parameterValue", count == 3 ? words[2] : ""}};
    case Event:
      return Fields{{"multiEvent", ToArray(words)}};
    case PlaySound:
      // Several names make a random choice. A single name shares the case below, where `StopSound`
      // accepts exactly one.
      if (count > 1) return Fields{{"playRandomSounds", true}, {"randomSounds", ToArray(words)}};
      [[fallthrough]];
    case StopSound:
      if (count != 1) return {};
      return Fields{{"soundItem", words[0]}};
    case SendMessage:
      if (count != 2) return {};
      return Fields{{"scriptName", words[0]}, {"functionName", words[1]}};
    case BlockClick:
    case BlockCloseZoomZone:
      // Without a word the default duration holds; a word that is no number is refused at the end.
      if (count == 1 && ParseFloat(words[0])) return Fields{{"blockClickFor", *ParseFloat(words[0])}};
      break;
    case SpineAnimation:
      if (count == 1) return Fields{{"animationName", words[0]}};
      return Fields{{"playRandomAnimations", true}, {"randomAnimationNames", ToArray(words)}};
    default:
      break;
  }
  // Reached by types that take no words and by those whose words did not fit. Only an empty list
  // passes.
  return count == 0 ? std::optional(Fields()) : std::nullopt;
}

/// What a line's head, "id" or "id (Undone)", says of each of its effects.
Json Trigger(std::string_view head) {
  // The last bracket counts, so an id may contain earlier ones. In "open (Undone)" it is at 5 of
  // 13 characters, and the 6 characters from 6 on are "Undone".
  const size_t bracket = head.rfind('(');
  if (bracket == head.npos || !head.ends_with(')')) return Fields{{"reactionId", head}};
  return Fields{{"reactionId", Trim(head.substr(0, bracket))},
                {"completionType", head.substr(bracket + 1, head.size() - bracket - 2)}};
}

Json Effect(const std::string& line, Json effect, Clause clause) {
  Words& words = clause.words;
  if (words.front().starts_with('+')) {
    const auto delay = ParseFloat(words.front().substr(1));
    // The code after each `RefuseLine` uses the value that was just found missing, so it depends
    // on that call not returning.
    if (!delay || words.Count() == 1) RefuseLine(line, "a delay is written as +0.5, before its effect");
    effect.Set("delay", *delay);
    words.RemoveAt(0);
  }
  // A clause that begins with a call may leave out the word `Event`.
  if (words.front().ends_with(')')) words.Insert(0, "Event");

  const auto type = ParseEnum<ReactionType>(words.front());
  if (!type) RefuseLine(line, fmt::format("\"{}\" is no effect", words.front()));
  words.RemoveAt(0);
  const auto arguments = Arguments(*type, words);
  if (!arguments) RefuseLine(line, fmt::format("{} does not take \"{}\"", EnumName(*type), Join(words, " ")));

  effect.Set("reactionType", EnumName(*type));
  // The two settings imply their switches. Without them `levelName` would be ignored, and the
  // effect would look for a skeleton on its own object.
  if (clause.settings.Find("levelName")) effect.Set("isLevelDependant", true);
  if (clause.settings.Find("objectWithSpineAnimation")) effect.Set("spineAnimationOnThisObject", false);
  return Merged(Merged(effect, *arguments), clause.settings);
}

}  // namespace

Json ExpandEffects(const Json& authored) {
  Json object = authored.IsObject() ? authored : Json(Fields{{"reactionEvents", authored}});
  if (!object.Find("reactionEvents")) return object;
  Json::Array effects;
  for (const Json& entry : OneOrMany(object["reactionEvents"])) {
    if (!entry.IsString()) {
      effects.push_back(entry);
      continue;
    }
    const ShortLine line = ParseLine(entry.AsString());
    for (const Clause& clause : line.clauses) effects.push_back(Effect(entry.AsString(), Trigger(line.head), clause));
  }
  object.Set("reactionEvents", effects);
  return object;
}

}  // namespace room
