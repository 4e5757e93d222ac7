/*
 * Registers the holder's one field, `type`, and makes it the shorthand.
 */
#include "room/levels/addressables_holder.h"

namespace room {

REGISTER(AddressablesHolder) {
  FIELDS(type);
  type.Shorthand("type");
}

}  // namespace room
