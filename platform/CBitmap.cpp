/*
 * Holds a loaded bitmap in a Handle that exists only while the object is not empty. LoadBitmap
 * decodes the image and keeps a numbered resource's number. The BitmapImage functions give drawing
 * contexts the image to read, the dense face read lazily, or the image to draw into.
 */
#include "platform/CBitmap.h"

#include "platform/internal/BitmapImage.h"
#include "platform/internal/DecodedBitmaps.h"
#include "platform/internal/DrawingObjectCount.h"

#include <QImage>

#include <optional>

struct CBitmap::Handle {
    QImage image;
    // The resource whose dense bitmap is still to be read; none once read.
    std::optional<UINT> denseResource;
    QImage dense;
    DrawingObjectToken token;
};

namespace {

// Accepts the dense resource only at exactly twice the image's size, e.g. 32 by 30 for a 16 by 15
// image; any other size, or a failed decode, gives a null image, which Dense reports as no face.
QImage LoadDenseFace(UINT id, const QSize& size)
{
    QImage dense = DecodedBitmap(MAKEINTRESOURCE(id), ResourceType::DenseBitmap);
    return dense.size() == size * 2 ? dense : QImage();
}

} // namespace

CBitmap::CBitmap() = default;

CBitmap::~CBitmap() = default;

BOOL CBitmap::LoadBitmap(LPCTSTR lpszResourceName)
{
    DeleteObject();
    QImage image = DecodedBitmap(lpszResourceName, ResourceType::Bitmap);
    if (image.isNull()) {
        return FALSE;
    }
    m_handle = std::make_unique<Handle>();
    m_handle->image = std::move(image);
    if (IS_INTRESOURCE(lpszResourceName)) {
        m_handle->denseResource = RESOURCE_ID(lpszResourceName);
    }
    return TRUE;
}

BOOL CBitmap::LoadBitmap(UINT nIDResource)
{
    return LoadBitmap(MAKEINTRESOURCE(nIDResource));
}

BOOL CBitmap::DeleteObject()
{
    if (!m_handle) {
        return FALSE;
    }
    m_handle.reset();
    return TRUE;
}

int CBitmap::GetObject(BITMAP* pBitmap) const
{
    if (!m_handle || pBitmap == nullptr) {
        return 0;
    }
    pBitmap->bmWidth = m_handle->image.width();
    pBitmap->bmHeight = m_handle->image.height();
    return static_cast<int>(sizeof(BITMAP));
}

const void* CBitmap::GetSafeHandle() const
{
    return m_handle.get();
}

const QImage* BitmapImage::Of(const CBitmap& bitmap)
{
    return bitmap.m_handle ? &bitmap.m_handle->image : nullptr;
}

QImage* BitmapImage::Drawable(CBitmap& bitmap)
{
    CBitmap::Handle* handle = bitmap.m_handle.get();
    if (handle == nullptr) {
        return nullptr;
    }
    // Anything drawn into the image would not be in the dense face, so the face is dropped for
    // good and copies read the image itself.
    handle->denseResource.reset();
    handle->dense = QImage();
    return &handle->image;
}

const QImage* BitmapImage::Dense(CBitmap& bitmap)
{
    CBitmap::Handle* handle = bitmap.m_handle.get();
    if (handle == nullptr) {
        return nullptr;
    }
    if (handle->denseResource) {
        handle->dense = LoadDenseFace(*handle->denseResource, handle->image.size());
        // Cleared even when no face was found, so a missing face is looked up only once.
        handle->denseResource.reset();
    }
    return handle->dense.isNull() ? nullptr : &handle->dense;
}
