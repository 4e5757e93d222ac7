/*
 * Stores the tutorial variant and answers which guidance applies. The tests for variants A and B
 * read the room's constants, while the test for declined guidance reads the stored preferences.
 */
#include "guidance/tutorial/tutorial_state.h"

#include "platform/storage/prefs.h"
#include "room/constants.h"

namespace guidance {

using room::Constants;

TutorialType StoredTutorialType() { return static_cast<TutorialType>(Prefs::GetInt(kTutorialTypeIndex)); }

void StoreDefaultTutorialType() {
  Constants::TutorialAbTestOnOffSwitch = true;
  Constants::TutorialAbTest = "C";
  Prefs::SetInt(kTutorialTypeIndex, static_cast<int>(TutorialType::DefaultWithButton));
}

bool IsVariantAInForce() {
  return *Constants::TutorialAbTestOnOffSwitch && *Constants::tutAbTestState == Constants::TutABTestState::A;
}

bool IsVariantBInForce() {
  return *Constants::TutorialAbTestOnOffSwitch && *Constants::tutAbTestState == Constants::TutABTestState::B;
}

bool IsGuidanceDeclined() {
  const TutorialType type = StoredTutorialType();
  // The player's switch counts only under DefaultWithButton: with TypeA stored, a TutorialDisabled
  // flag changes nothing here.
  return type == TutorialType::NoTutorial || (type == TutorialType::DefaultWithButton && Prefs::Has(kTutorialDisabled));
}

}  // namespace guidance
