#pragma once

// Window placement is not the dialogs' own: it lives with the window class.
#include "platform/internal/WindowPlacement.h"
