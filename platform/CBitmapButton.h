#pragma once

#include "platform/CButton.h"

// The base of the program's bitmap-faced buttons. It adds nothing to CButton:
// the one button derived from it keeps its own faces and draws them in its own
// DrawItem, so bitmaps and drawing of a base's own would go unused.
class CBitmapButton : public CButton { };
