/*
 * Sets up a painter-backed drawing context over a prefilled image, and tears it down again to hand
 * back the finished device pixels.
 */
#include "tests/platform/support/ImageContext.h"

#include "tests/platform/support/ImageProbe.h"

#include <QFont>

#include <cmath>

// The device size rounds up, so 5 logical pixels at ratio 1.5 give ceil(7.5) = 8 device pixels.
ImageContext::ImageContext(int logicalWidth, int logicalHeight, qreal ratio)
    : m_image(FilledImage(static_cast<int>(std::ceil(logicalWidth * ratio)),
                          static_cast<int>(std::ceil(logicalHeight * ratio)), blank))
{
    m_image.setDevicePixelRatio(ratio);
    m_painter.emplace(&m_image);
    m_dc.emplace(*m_painter, QFont());
}

const QImage& ImageContext::Finish()
{
    // The context is destroyed before the painter it wraps, and the painter's end finishes its
    // drawing into the image that is returned.
    m_dc.reset();
    m_painter.reset();
    return m_image;
}
