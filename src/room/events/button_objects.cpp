/*
 * Makes the buttons and their block durations fields that content fills.
 */
#include "room/events/button_objects.h"

namespace room {

REGISTER(ButtonObjects) { FIELDS(button, buttonBlockDuration); }

}  // namespace room
