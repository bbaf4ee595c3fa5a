#pragma once

#include "platform/CDC.h"
#include "platform/CFont.h"
#include "platform/CRect.h"
#include "text/CString.h"

// The caption bar's height, and the gap it leaves at its right end: the Close
// button fills that gap exactly.
inline constexpr int kCaptionBarHeight = 21;
inline constexpr int kCloseButtonWidth = 25;

// The skin the calculator window paints in place of a system title bar and
// border: a caption bar along the top that stops short of the right edge by
// the Close button's width, 3-pixel edges down both sides and a 5-pixel
// bottom edge with its corners, each piece a skin bitmap stretched to fit.
void PaintWindowFrame(CDC& dc, const CRect& client);

// The window text in white bold over the caption bar, 10 pixels from the left
// and 5 from the top. The caption's font is made on the first call into font,
// which the caller keeps for the next paints; if it cannot be selected the
// caption is left out.
void PaintWindowCaption(CDC& dc, const CString& text, CFont& font);
