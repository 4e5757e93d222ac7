#include "guidance/tutorial/tutorial_controller.h"

namespace guidance {

REGISTER(TutorialController) {}

}  // namespace guidance
