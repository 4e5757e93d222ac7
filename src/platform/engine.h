// The vocabulary that every component is written in. Drawing, text, interface, animation, sound, input, storage and the
// services have headers of their own.
#pragma once

#include "platform/core/enum.h"
#include "platform/core/json.h"
#include "platform/core/list.h"
#include "platform/core/log.h"
#include "platform/core/math.h"
#include "platform/core/random.h"
#include "platform/core/static.h"
#include "platform/core/strings.h"
#include "platform/core/time.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/future.h"
#include "platform/scene/records.h"
#include "platform/scene/scene.h"
#include "platform/scene/type.h"
