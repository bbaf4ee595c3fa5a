#pragma once

#include "platform/Resources.h"

#include <QImage>

#include <span>

// The picture of a bitmap resource, decoded from its bytes the first time it
// is asked for and kept from then on, since the program's resources never
// change: a window's many buttons with the same faces, and every repaint of its
// frame, decode each bitmap once. A null image when there is no such resource
// or its bytes are no bitmap. The image is shared: whoever draws into the copy
// it was given draws into a copy of its own, and the kept one stays as decoded.
QImage DecodedBitmap(LPCTSTR name, ResourceType type);

// A bitmap file as the toolkit's BMP reader decodes it (a bitmap resource is
// the whole file, its 14-byte file header included); a null image for bytes
// the reader refuses.
QImage DecodeBitmapFile(std::span<const unsigned char> bytes);
