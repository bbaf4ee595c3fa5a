/*
 * Draws a skin bitmap by selecting it into a temporary memory context compatible with the target
 * and copying from there.
 */
#include "skin/SkinBitmapCopy.h"

BOOL CopySkinBitmap(CDC& target, CBitmap& bitmap, const CRect& rect, bool stretch)
{
    BITMAP size;
    // The size is needed only by the stretch, whose source is the bitmap's full width and height.
    if (bitmap.GetSafeHandle() == nullptr || bitmap.GetObject(&size) == 0) {
        return FALSE;
    }
    CDC memoryDC;
    memoryDC.CreateCompatibleDC(&target);
    CBitmap* previous = memoryDC.SelectObject(&bitmap);
    if (previous == nullptr) {
        return FALSE;
    }
    const BOOL copied = stretch
        ? target.StretchBlt(rect.left, rect.top, rect.Width(), rect.Height(), &memoryDC, 0, 0, size.bmWidth,
                            size.bmHeight, SRCCOPY)
        : target.BitBlt(rect.left, rect.top, rect.Width(), rect.Height(), &memoryDC, 0, 0, SRCCOPY);
    memoryDC.SelectObject(previous);
    return copied;
}
