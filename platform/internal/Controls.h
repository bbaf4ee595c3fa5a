#pragma once

// A control's data and its notifications to its parent, together.
#include "platform/internal/ControlData.h"
#include "platform/internal/ControlNotification.h"
