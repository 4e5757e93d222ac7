/*
 * Repeats a lock's displays elsewhere in the room. An anchor enters itself under its row and
 * mirror when it wakes; the lock asks DrivenBy for its row's anchors at each write and passes the
 * digit on, so an anchor that wakes late gets just the later writes.
 */
#include "locks/password/password_anchor.h"

#include "locks/password/password_rows.h"
#include "locks/row_names.h"

namespace locks {
namespace {

Static<std::map<std::string, std::array<Ref<PasswordAnchor>, kMostMirrors>>> anchors;

}  // namespace

REGISTER(PasswordAnchor) {
  type.Base<MiniGameInputController>();
  FIELDS(row, mirror, numbers);
  OPERATIONS(SetNumber, ClearAll);
  RequireRow(type, PasswordRows());
  type.Require("mirror is 0 or 1",
               [](const PasswordAnchor& anchor) { return anchor.mirror >= 0 && anchor.mirror < kMostMirrors; });
}

List<Ref<PasswordAnchor>> PasswordAnchor::DrivenBy(const std::string& row) {
  List<Ref<PasswordAnchor>> live;
  if (!FindRow(PasswordRows(), row)->drivesAnchors) return live;
  // A slot that no anchor has filled tests false, so a row with one anchor gives a list of one.
  for (const Ref<PasswordAnchor>& anchor : (*anchors)[row]) {
    if (anchor) live.push_back(anchor);
  }
  return live;
}

void PasswordAnchor::Awake() { (*anchors)[row][mirror] = this; }

void PasswordAnchor::OnEnable() {
  if (!FindRow(PasswordRows(), row)->hasPlainAnchor) MiniGameInputController::OnEnable();
}

void PasswordAnchor::SetNumber(int numberDisplayPosition, int number) {
  if (!numbers.HasIndex(numberDisplayPosition)) return;
  numbers[numberDisplayPosition].currentNumber = number;
  numbers[numberDisplayPosition].Show(number);
}

void PasswordAnchor::ClearAll() {
  // currentNumber stays as it was; just the look goes blank.
  for (const Numbers& display : numbers) display.Show(Numbers::kBlank);
}

}  // namespace locks
