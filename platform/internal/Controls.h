#pragma once

// A control's properties and its notifications to its parent, together.
#include "platform/internal/ControlNotification.h"
#include "platform/internal/ControlProperties.h"
