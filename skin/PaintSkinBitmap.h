#pragma once

#include "platform/CDC.h"
#include "platform/CRect.h"
#include "platform/WinTypes.h"

// Draws skin bitmap nBitmapId from the program's resources into rect of pDC:
// scaled to the whole rectangle when bStretch is true, else copied unscaled
// from the bitmap's top-left corner over the rectangle's size. The rectangle
// goes to the copy as given, neither normalised nor clipped. A null context or
// an id without a bitmap draws nothing. The bitmap object lives only for the
// call, so no drawing object stays allocated afterwards; its picture is decoded
// once by the platform and shared.
void PaintSkinBitmap(CDC* pDC, UINT nBitmapId, CRect rect, bool bStretch);
