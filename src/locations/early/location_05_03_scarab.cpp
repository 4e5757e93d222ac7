/*
 * Adds two operations to the counter: one invokes a copy of the given record after that record's
 * own delay, the other invokes the record at once.
 */
#include "locations/early/location_05_03_scarab.h"

namespace locations {

REGISTER(KX_Scarab_location_05_03) {
  using minigames::EventToInvoke;
  type.Base<KxCounter>();
  type.Operation("EventInvoke", [](KX_Scarab_location_05_03& self, const EventToInvoke& record) {
    self.StartRoutine(minigames::steps::After(record.delayTime, [record] { record.InvokeNow(); }));
  });
  type.Operation("EventInvokeInstant",
                 [](KX_Scarab_location_05_03&, const EventToInvoke& record) { record.InvokeNow(); });
}

}  // namespace locations
