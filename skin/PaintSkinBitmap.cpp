#include "skin/PaintSkinBitmap.h"

#include "platform/CBitmap.h"
#include "skin/SkinBitmapCopy.h"

void PaintSkinBitmap(CDC* pDC, UINT nBitmapId, CRect rect, bool bStretch)
{
    if (pDC == nullptr) {
        return;
    }
    CBitmap bitmap;
    if (!bitmap.LoadBitmap(MAKEINTRESOURCE(nBitmapId))) {
        return;
    }
    CopySkinBitmap(*pDC, bitmap, rect, bStretch);
    // The bitmap is released as it goes out of scope.
}
