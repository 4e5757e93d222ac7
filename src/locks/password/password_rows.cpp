/*
 * Holds the table of password locks and makes its names known to content. PasswordRows hands the
 * table to the lock, the anchor and their checks, which look a row up by its exact name through
 * FindRow. At program start a pass over the table registers locks and anchors under the rows'
 * names, so a new lock that the rules can describe needs just a table entry.
 */
#include "locks/password/password_rows.h"

#include "locks/password/password_anchor.h"
#include "locks/password/password_lock.h"
#include "locks/row_names.h"

namespace locks {
namespace {

using enum PasswordRules::WrongEntry;
using enum PasswordRules::Reopening;
using enum PasswordRules::ClearHint;

// What a preset leaves out keeps its default from PasswordRules: here a wrong entry still blocks
// input after onWrong.
constexpr PasswordRules kDigits{.clearHint = OnClearAll, .resetsAtOnce = true, .releasesGlow = true};
// LeavesInput hands the opening of input after a wrong entry to the event lists, and a confirm or
// clear press without a list raises nothing.
constexpr PasswordRules kSequence{.wrongEntry = LeavesInput, .clearHint = NoHint, .clickStandsIn = false};
constexpr PasswordRules kRoom{.hasPressedLooks = true};
constexpr PasswordRules kRoomBlockingFirst{.wrongEntry = BlocksBeforeOnWrong, .hasPressedLooks = true};
constexpr PasswordRules kRoomWithoutHint{.clearHint = NoHint, .hasPressedLooks = true};
constexpr PasswordRules kDisplay{.wrongEntry = OpensInput};
// A match restarts the lock by itself here and in kReopeningBlocking; the other presets hold it
// until a clear.
constexpr PasswordRules kReopening{.wrongEntry = OpensInput, .reopening = ReopensThenOpensInput};
constexpr PasswordRules kReopeningBlocking{.wrongEntry = BlocksBeforeOnWrong, .reopening = Reopens};
constexpr PasswordRules kMirrored{.clearHint = OnClearAll, .releasesGlow = true, .skipClosesView = true};

// An undriven row gets an empty list from DrivenBy, so its anchor receives no digits from the
// lock. A plain anchor skips the base class's OnEnable.
constexpr bool kDriven = true, kUndriven = false, kPlain = true;

// Anchor order matters, since the position becomes the mirror: the name ending in Helper1 stands
// second and so gets mirror 1. An omitted anchor is an empty string_view.
constexpr PasswordRow kPasswordRows[] = {
    {"KxNumbersPassword", kDigits},
    {kSequenceRow, kSequence},

    {"KX_DisplayPassword_Location_01_03", kReopening},
    {"KX_DisplayPassword_Location_06_03", kDisplay},
    {"KX_DisplayPassword_Location_08_03", kReopeningBlocking},
    {"KX_DisplayPassword_Location_14_03", kDisplay},
    {"KX_DisplayPassword_Location_24_01", kDisplay},
    {"KX_Password_Location_02_02",
     kMirrored,
     {"KX_Password_Location_02_02_Helper", "KX_Password_Location_02_02_Helper1"},
     kDriven},

    {"Password_Location_03_03", kRoom, {"Password_Location_03_03_VA"}, kDriven},
    {"Password_Location_09_02", kRoom, {"Password_VA_Location_09_02"}, kDriven, kPlain},
    {"Location_10_02_Password", kRoomBlockingFirst},
    {"Password_Location_10_03", kRoom},
    {"KX_Password_Location_11_02", kRoom, {"KX_VA_Password_Location_11_02"}, kUndriven, kPlain},
    {"Password_Location_16_03", kRoom, {"Password_Location_16_03_VA"}, kUndriven},
    {"Location_17_03_Password", kRoom, {"Location_17_03_Password_VA"}, kDriven},
    {"KX_Password_Location_18_01", kRoom, {"KX_Password_Location_18_01_Va"}, kDriven},
    {"Password_Location_19_03", kRoom, {"Password_Location_19_03_VA"}, kDriven},
    {"Password_Location_20_01", kRoom, {"Password_Location_20_01_VA"}, kDriven, kPlain},
    {"Location_22_01_password", kRoom, {"Location_22_01_password_VA"}, kDriven},
    {"Password_Location_22_03", kRoom, {"Password_Location_22_03_VA"}, kDriven},
    {"Password_Location_24_03", kRoomWithoutHint, {"Password_Location_24_03_VA"}, kUndriven},
    {"KX_DisplayPassword_Location_25_02", kRoom, {"KX_DisplayPassword_Location_25_02_Va"}, kDriven, kPlain},
    {"Password_Location_26_03", kRoom},
    {"Password_Location_29_01", kRoom},
    {"Password_Location_30_01", kRoom, {"Password_Location_30_01_VA"}, kDriven},
    {"PasswordLocatio_30_02", kRoom},
    {"Location_31_02_Password", kRoom, {"Location_31_02_PasswordVA"}, kDriven},
    {"Location_34_02_Password", kRoom},
    {"Loaction_36_01_Password", kRoom},
    {"Location_36_03_Password", kRoom},
    {"Location_37_02_Password", kRoom, {"Location_37_02_PasswordVa"}, kDriven},
    {"Password_Location_38_01", kRoom, {"Password_Location_38_01_VA"}, kUndriven},
    {"Location_39_03_Password", kRoom, {"Location_39_03_Password_Va"}, kDriven},
    {"Location_40_01_Password", kRoom, {"Location_40_01_Password_Va"}, kDriven},
    {"Location_40_02_Password", kRoom, {"Location_40_02_Password_Va"}, kDriven},
    {"Location_40_03_Password", kRoom, {"Location_40_03_PasswordVa"}, kDriven},
    {"Location_42_01_Password", kRoom, {"Location_42_01_Password_Va"}, kDriven},
    {"Location_46_01_Password", kRoom, {"Location_46_01_Password_Va"}, kDriven},
    {"Location_46_03_Password", kRoom, {"Location_46_03_Password_Va"}, kDriven, kPlain},
    {"Password_Location_48_02", kRoom, {"Password_Location_48_02_VA"}, kDriven},
    {"Password_Location_50_02", kRoom, {"Password_Va_Location_50_02"}, kUndriven},
};

// The constant exists for its initialiser, which runs the registration once at program start.
// RegisterRowName keeps the row's name as a view, so the strings have to last as long as the
// program, as literals do.
[[maybe_unused]] const bool kPasswordNamed = [] {
  for (const PasswordRow& row : kPasswordRows) {
    // The sequence row is a class with its own REGISTER; a plain PasswordLock under that name
    // would lack the buttons' effects.
    if (row.lock != kSequenceRow) RegisterRowName<PasswordLock>(row.lock, row.lock);
    for (int i = 0; i < kMostMirrors; ++i) {
      // RegisterRowName returns at once for an empty name, so rows with fewer anchors need no test
      // here.
      RegisterRowName<PasswordAnchor>(row.anchors[i], row.lock, [i](PasswordAnchor& anchor) { anchor.mirror = i; });
    }
  }
  return true;
}();

}  // namespace

std::span<const PasswordRow> PasswordRows() { return kPasswordRows; }

}  // namespace locks
