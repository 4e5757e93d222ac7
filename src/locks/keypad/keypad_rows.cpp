/*
 * Ties the names that content uses for keypad parts to rows, and keeps the running parts of each
 * row. The lock's name serves as the row's key: registration hands it to the lock, the wheels and
 * the anchors, and each later finds its partners by passing it to KeypadInstances::Of. Adding a
 * keypad means adding a line to the table.
 */
#include "locks/keypad/keypad_rows.h"

#include "locks/keypad/keypad_anchor.h"
#include "locks/keypad/keypad_lock.h"
#include "locks/keypad/keypad_wheel.h"
#include "locks/row_names.h"

namespace locks {
namespace {

// Gives the bare flag a readable name in the table below.
constexpr bool kRefreshed = true;

// The order is lock, wheel, anchor, refreshesAnchor, secondAnchor, and what a line leaves out is
// empty or false. SnailKeypad_2_1 thus has no anchor, while Location_23_02_Keypad names one that
// its wheels do not refresh. Names are matched as text, so keep their uneven spelling and case,
// such as KeypadVA beside KeypadVa. Location_44_03 has two separate rows, each with its own lock,
// whereas Location_04_03Keypad is one row with two anchors.
constexpr KeypadRow kRows[] = {
    {"SnailKeypad_2_1", "SnailKeypadNumber_2_1"},
    {"KeypadLocation_02_03", "Location_02_03KeypadNumber", "KX_Keypad_VA", kRefreshed},
    {"Location_03_02_Keypad", "Location_03_02_KeypadNumbers", "Location_03_02_KeypadVA", kRefreshed},
    {"KeyPad_Location_04_02", "KeyPad_Number_Location_04_02", "KeyPad_VA_Location_04_02", kRefreshed},
    {"Location_04_03Keypad", "Location_04_03KeypadNumber", "Location_04_03_KeypadVa", kRefreshed,
     "Location_04_03_KeypadVaLoc"},
    {"KeypadLocation_07_02", "Location_07_02KeypadNumber", "KX_Keypad_VA_Location_07_02", kRefreshed},
    {"Keypad_Location_09_03", "Keypad_Numbers_Location_09_03", "Keypad_VA_Location_09_03", kRefreshed},
    {"Location_13_01_Keypad", "Location_13_01_KeypadNumbers", "Location_13_01_KeypadVA", kRefreshed},
    {"Location_21_01_Keypad", "Location_21_01_KeypadNumbers", "Location_21_01_KeypadVA", kRefreshed},
    {"Location_23_02_Keypad", "Location_23_02_KeypadNumbers", "Location_23_02_keypad_va"},
    {"KeypadLocation_26_03", "KeypadNumbers_Location_26_03"},
    {"Location_27_01_Keypad", "Location_27_01_KeypadNumbers", "Location_27_01_KeypadVA", kRefreshed},
    {"Location_27_02_Keypad", "Location_27_02_KeypadNumbers", "Location_27_02_KeypadVA", kRefreshed},
    {"Location_28_02_Keypad", "Location_28_02_KeypadNumbers", "Location_28_02_KeypadVA", kRefreshed},
    {"Location_29_02_keypad", "Location_29_02_KeypadNumbers", "Location_29_02_KeypadVA", kRefreshed},
    {"Location_30_03_Keypad", "Location_30_03_KeypadNumbers"},
    {"Location_31_01_Keypad", "Location_31_01_KeypadNumbers", "Location_31_01_KeypadVa", kRefreshed},
    {"Location_31_03_Keypad", "Location_31_03_KeypadNumbers", "Location_31_03_KeypadVA", kRefreshed},
    {"Location_33_01_Keypad", "Location_33_01_KeypadNumbers", "Location_33_01_KeypadVA", kRefreshed},
    {"Location_33_03_Keypad", "Location_33_03_KeypadNumbers", "Location_33_03_Keypad_Va", kRefreshed},
    {"Location_34_01_Keypad", "Location_34_01_KeypadNumbers", "Location_34_01_KeypadVA", kRefreshed},
    {"Location_35_02_Keypad", "Location_35_02_KeypadNumbers", "Location_35_02_KeypadVA", kRefreshed},
    {"Location_35_02_Star_Keypad", "Location_35_02_Star_KeypadNumbers"},
    {"Location_37_01_Keypad", "Location_37_01_KeypadNumbers", "Location_37_01_Keypad_Va", kRefreshed},
    {"Location_37_03_Keypad", "Location_37_03_KeypadNumbers", "Location_37_03_Keypad_Va", kRefreshed},
    {"Location_41_03_Keypad", "Location_41_03_KeypadNumbers", "Location_41_03_KeypadVa"},
    {"Location_42_02_Keypad", "Location_42_02_KeypadNumbers", "Location_42_02_KeypadVa", kRefreshed},
    {"Location_42_03_Keypad", "Location_42_03_KeypadNumbers", "Location_42_03_KeypadVa", kRefreshed},
    {"Location_43_03_Keypad", "Location_43_03_KeypadNumbers", "Location_43_03_KeypadVa", kRefreshed},
    {"Location_44_03_Keypad", "Location_44_03_KeypadNumbers", "Location_44_03_KeypadVa", kRefreshed},
    {"Location_44_03_KeypadSecond", "Location_44_03_KeypadNumbers_Second", "Location_44_03_KeypadVa_Second",
     kRefreshed},
    {"Location_45_03_Keypad", "Location_45_03_KeypadNumbers", "Location_45_03_KeypadaVa", kRefreshed},
    {"Location_47_03_Keypad", "Location_47_03_KeypadNumbers", "Location_47_03_KeypadVa", kRefreshed},
    {"Location_49_01_Keypad", "Location_49_01_KeypadNumbers", "Location_49_01_KeypadVA", kRefreshed},
    {"Location_50_02_Keypad", "Location_50_02_KeypadNumbers", "Location_50_02_Keypad_Va", kRefreshed},
};

// The value is not used; initializing it runs the registration before anything has to call into
// this code.
[[maybe_unused]] const bool kNamed = [] {
  for (const KeypadRow& row : kRows) {
    RegisterRowName<KeypadLock>(row.lock, row.lock);
    // The second argument is the row key, not the part's own name: Location_02_03KeypadNumber is
    // registered to row KeypadLocation_02_03.
    RegisterRowName<KeypadWheel>(row.wheel, row.lock);
    RegisterRowName<KeypadAnchor>(row.anchor, row.lock);
    // Without the flag, KeypadAnchor::Start would store this one as the row's main anchor and
    // could displace the one that the wheels refresh.
    RegisterRowName<KeypadAnchor>(row.secondAnchor, row.lock, [](KeypadAnchor& anchor) { anchor.isSecond = true; });
  }
  return true;
}();

Static<std::map<std::string, KeypadInstances>> instances;

}  // namespace

// The table has static storage, so the span and the names in it stay valid for the whole run.
std::span<const KeypadRow> KeypadRows() { return kRows; }

// Looking up a row that has no entry yet creates an empty one, so callers must test each part
// before use. A std::map does not move its entries, so the reference survives later insertions.
KeypadInstances& KeypadInstances::Of(const std::string& row) { return (*instances)[row]; }

}  // namespace locks
