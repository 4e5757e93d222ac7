#pragma once

#include "game.h"
#include "room/reactions/completion_type.h"

namespace room {

class KeypadSlot;

/// Announces everything that happens in a room, as reaction ids. In the tutorial it also times the automatic hint to
/// come when a reaction's effects are over.
class ReactionController final : public Component {
 public:
  static void Describe(Type<ReactionController>& type);
  static inline Ref<ReactionController> instance;

  /// The usual way to broadcast. An empty id reaches nobody.
  void InvokeReaction(const std::string& reactionId, CompletionType completionType = CompletionType::Normal);
  /// Subscribes the reaction objects of the loaded level and of `defaultReactionsHolder`.
  void FindInInteractables();
  /// Whether the id is one of the level character's own.
  bool IsSpineCharacterReaction(const std::string& reactionId) const;

  /// Whether the tutorial runs on the loaded level; also kept in `Constants::tutorialActive`.
  bool CheckForHint();
  /// Puts the automatic hint off until the effects of this reaction are over.
  void CalculateAndInvokeTaskChanged(const std::string& reactionId);
  void StopCurrentHint();
  /// Shows the next hint now, free of charge.
  void ScheduleHint();

  /// Every reaction, despite the name. Raising it directly leaves the tutorial's timing alone.
  Event<const std::string&, CompletionType> hint;
  /// A slot keypad, by its rule name, was solved.
  Event<const std::string&, const List<Ref<KeypadSlot>>&> keypadCurrentEvent;

 private:
  void Awake() override { instance = this; }

  Ref<Node> defaultReactionsHolder;  // its reaction objects answer in every level
  float nextHintTime = 0;            // real time
};

}  // namespace room
