/*
 * Registers the text field with `text` as its described field.
 */
#include "platform/ui/text_field.h"

#include "platform/scene/type.h"

namespace platform {

REGISTER(TextField) { FIELDS(text); }

}  // namespace platform
