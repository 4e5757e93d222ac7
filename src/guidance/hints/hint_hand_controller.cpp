#include "guidance/hints/hint_hand_controller.h"

namespace guidance {

REGISTER(HintHandController) {}

}  // namespace guidance
