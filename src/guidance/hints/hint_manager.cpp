#include "guidance/hints/hint_manager.h"

namespace guidance {

REGISTER(HintManager) {}

}  // namespace guidance
