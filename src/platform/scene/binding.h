// Reading and calling what data binds to events.
#pragma once

#include "platform/scene/event.h"

namespace platform {

/// Reads "Path:Type.Operation(arguments)", or {"call": "Path:Type.Operation", "with": [arguments]}.
Binding ReadBinding(const Reader& reader, std::span<const ValueType* const> eventArguments);
/// Does nothing when the target has been destroyed.
void CallBinding(const Binding& binding, void* const* eventArguments);
void RemapBinding(Binding& binding, const CloneMap& clones);

}  // namespace platform
