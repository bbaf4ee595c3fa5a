/*
 * Loads a resource bitmap into a memory context that has no window, and on destruction puts the
 * context's former bitmap back.
 */
#include "tests/platform/support/BitmapSource.h"

BitmapSource::BitmapSource(UINT id)
{
    bitmap.LoadBitmap(id);
    memory.CreateCompatibleDC(nullptr);
    previous = memory.SelectObject(&bitmap);
}

BitmapSource::~BitmapSource()
{
    memory.SelectObject(previous);
}
