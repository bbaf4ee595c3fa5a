#pragma once

#include "platform/WinTypes.h"

#include <memory>

struct BITMAP {
    LONG bmWidth = 0;
    LONG bmHeight = 0;
};

// A bitmap drawing object: empty, or holding one image loaded from the
// program's resources. It frees the image when deleted or destroyed.
//
// A bitmap loaded by number may also have a dense face: its dense bitmap
// resource, the same picture at twice the width and height, which drawing
// contexts copy from onto dense screens. The size the bitmap reports is
// always that of its image.
class CBitmap {
public:
    CBitmap();
    ~CBitmap();
    CBitmap(const CBitmap&) = delete;
    CBitmap& operator=(const CBitmap&) = delete;

    // Replaces what the object held; on failure it is left empty.
    BOOL LoadBitmap(LPCTSTR lpszResourceName);
    BOOL LoadBitmap(UINT nIDResource);
    BOOL DeleteObject();
    // Fills in the size; returns the bytes written, 0 for an empty bitmap.
    int GetObject(BITMAP* pBitmap) const;
    // Null while empty.
    const void* GetSafeHandle() const;

private:
    // Hands the image to the drawing contexts (platform/internal/BitmapImage.h).
    friend class BitmapImage;

    struct Handle;
    std::unique_ptr<Handle> m_handle;
};
