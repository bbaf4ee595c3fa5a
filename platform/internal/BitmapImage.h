#pragma once

class CBitmap;
class QImage;

// The toolkit image behind a bitmap, for the drawing contexts.
class BitmapImage {
public:
    // The image itself; null while the bitmap is empty.
    static const QImage* Of(const CBitmap& bitmap);
    // The image to draw into. A bitmap drawn into no longer has a dense face,
    // which would show the picture from before.
    static QImage* Drawable(CBitmap& bitmap);
    // Null when there is none: the bitmap is empty or was drawn into, its
    // resource has no dense bitmap, or that one is not exactly twice the size.
    // It is read from the resources on first use.
    static const QImage* Dense(CBitmap& bitmap);
};
