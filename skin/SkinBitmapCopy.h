#pragma once

#include "platform/CBitmap.h"
#include "platform/CDC.h"
#include "platform/CRect.h"
#include "platform/WinTypes.h"

// Copies a loaded skin bitmap onto target through a memory context of its own:
// with stretch, the whole bitmap scaled to rect, each direction on its own;
// without, an area of rect's size from the bitmap's top-left corner, unscaled,
// to rect's top-left corner. The rectangle goes to the copy as given. FALSE
// when nothing was copied: the bitmap is empty, its size cannot be read, it
// cannot be selected, or the copy fails. The memory context's previous bitmap
// is put back in every case.
BOOL CopySkinBitmap(CDC& target, CBitmap& bitmap, const CRect& rect, bool stretch);
