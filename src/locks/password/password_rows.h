#pragma once

#include "game.h"

namespace locks {

/// The points in which password locks differ.
struct PasswordRules {
  /// What a wrong entry does to the game's input. A block lasts as long as `wrongAnim`.
  enum class WrongEntry { BlocksAfterOnWrong, BlocksBeforeOnWrong, OpensInput, LeavesInput };
  /// After a match. `ReopensThenOpensInput` also undoes a block that `onCorrect` has set.
  enum class Reopening { HoldsUntilCleared, Reopens, ReopensThenOpensInput };
  /// Which clearing shows the hint again.
  enum class ClearHint { OnClearAllAndButton, OnClearAll, NoHint };

  WrongEntry wrongEntry = WrongEntry::BlocksAfterOnWrong;
  Reopening reopening = Reopening::HoldsUntilCleared;
  ClearHint clearHint = ClearHint::OnClearAllAndButton;
  /// Buttons are known by name, and show their `buttonsPressed`.
  bool hasPressedLooks = false;
  /// A wrong entry leaves the displays before the restart's wait, and not after it.
  bool resetsAtOnce = false;
  /// A restart ends by putting out the confirm button's glow.
  bool releasesGlow = false;
  bool skipClosesView = false;
  /// `onClick` is raised for a confirm or clear press that has no list of its own.
  bool clickStandsIn = true;
};

inline constexpr int kMostMirrors = 2;
/// The one row that is a class of its own.
inline constexpr std::string_view kSequenceRow = "KX_SequenceWithPassword";

/// One room's password lock: what content calls it and its anchors, and how it differs.
struct PasswordRow {
  std::string_view lock;
  PasswordRules rules;
  std::array<std::string_view, kMostMirrors> anchors;
  /// Otherwise an anchor keeps the look that its scene gives it.
  bool drivesAnchors = false;
  /// Its anchor does not listen to touches.
  bool hasPlainAnchor = false;
};

std::span<const PasswordRow> PasswordRows();

}  // namespace locks
