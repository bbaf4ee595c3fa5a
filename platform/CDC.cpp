#include "platform/CDC.h"

#include "platform/CBitmap.h"
#include "platform/CFont.h"
#include "platform/internal/BitmapImage.h"
#include "platform/internal/DrawingObjectCount.h"
#include "platform/internal/PaintTarget.h"
#include "platform/internal/QtColor.h"
#include "platform/internal/QtText.h"
#include "platform/internal/ToolkitFont.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <utility>
#include <vector>

namespace {

Qt::Alignment TextAlignment(UINT format)
{
    Qt::Alignment alignment = (format & DT_CENTER) ? Qt::AlignHCenter : Qt::AlignLeft;
    // Vertical centring needs a single line, as multi-line text starts at the top.
    const bool vertical = (format & DT_SINGLELINE) && (format & DT_VCENTER);
    alignment |= vertical ? Qt::AlignVCenter : Qt::AlignTop;
    return alignment;
}

// What a copy reads: the bitmap's image, or on a dense target its dense face,
// which has scale pixels across for each pixel of the image.
struct BlitSource {
    const QImage* image = nullptr;
    // The image's rectangle, in its own pixels.
    QRect bounds;
    int scale = 1;
    // Each dense pixel covers no whole number of device pixels (at 1.5 or 3
    // device pixels per logical pixel), so copying the nearest pixel would
    // make uneven steps.
    bool resampled = false;

    // An area of the image, in pixels of the face read.
    QRectF Area(const QRectF& area) const
    {
        return scale == 1 ? area : QRectF(area.topLeft() * scale, area.size() * scale);
    }
};

// The bitmap holds an image.
BlitSource SourceFor(CBitmap& bitmap, const QPainter& target)
{
    const QImage* image = BitmapImage::Of(bitmap);
    const QPaintDevice* device = target.device();
    const qreal ratio = device != nullptr ? device->devicePixelRatio() : 1.0;
    const QImage* dense = ratio > 1 ? BitmapImage::Dense(bitmap) : nullptr;
    if (dense == nullptr) {
        return {image, image->rect()};
    }
    const qreal devicePixelsPerDensePixel = ratio / 2;
    return {dense, image->rect(), 2, devicePixelsPerDensePixel != std::floor(devicePixelsPerDensePixel)};
}

// An opaque background is the context's white background colour.
void FillTextBackground(QPainter& target, const QRect& area)
{
    target.fillRect(area, Qt::white);
}

} // namespace

// What a live context holds: its painter, its settings and those saved, and
// the initial font and bitmap that selections hand back.
struct CDC::Impl {
    struct Settings {
        int bkMode = OPAQUE;
        COLORREF textColor = RGB(0, 0, 0);
        int stretchMode = COLORONCOLOR;
        CFont* font = nullptr;
        CBitmap* bitmap = nullptr;
    };

    // A memory context.
    Impl();
    // A context drawing through target's painter, which is never null here.
    explicit Impl(PaintTarget target);
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    QPainter* Target();
    CBitmap* SourceBitmap() const;
    void SelectBitmap(CBitmap* bitmap);
    QFont CurrentFont() const;

    const bool memory;
    CFont stockFont;
    CBitmap stockBitmap;
    // Declared after the stock objects so that it ends before them.
    std::unique_ptr<QPainter> ownedPainter;
    QPainter* painter;
    Settings settings;
    std::vector<Settings> saved;
    DrawingObjectToken token;
};

CDC::Impl::Impl()
    : memory(true)
    , painter(nullptr)
{
    settings.font = &stockFont;
    settings.bitmap = &stockBitmap;
}

CDC::Impl::Impl(PaintTarget target)
    : memory(false)
    , ownedPainter(std::move(target.ownedPainter))
    , painter(target.painter)
{
    ToolkitFont::SetStock(stockFont, target.font);
    settings.font = &stockFont;
    settings.bitmap = &stockBitmap;
}

QPainter* CDC::Impl::Target()
{
    if (!memory) {
        return painter;
    }
    // A memory context paints into its bitmap only when something draws into
    // it, so a context that is only read from costs no painter.
    if (!ownedPainter) {
        QImage* image = BitmapImage::Drawable(*settings.bitmap);
        if (image == nullptr) {
            return nullptr;
        }
        ownedPainter = std::make_unique<QPainter>(image);
    }
    return ownedPainter->isActive() ? ownedPainter.get() : nullptr;
}

CBitmap* CDC::Impl::SourceBitmap() const
{
    return memory ? settings.bitmap : nullptr;
}

void CDC::Impl::SelectBitmap(CBitmap* bitmap)
{
    if (bitmap == settings.bitmap) {
        return;
    }
    if (memory) {
        ownedPainter.reset();
    }
    settings.bitmap = bitmap;
}

QFont CDC::Impl::CurrentFont() const
{
    // A memory context starts without a font of its own: it draws in the
    // application's.
    const QFont* font = ToolkitFont::Of(*settings.font);
    return font != nullptr ? *font : QFont();
}

CDC::CDC() = default;

CDC::~CDC() = default;

void CDC::AttachPainter(PaintTarget target)
{
    DeleteDC();
    if (target.ownedPainter) {
        if (!target.ownedPainter->isActive()) {
            return;
        }
        target.painter = target.ownedPainter.get();
    }
    if (target.painter != nullptr) {
        m_impl = std::make_unique<Impl>(std::move(target));
    }
}

BOOL CDC::CreateCompatibleDC(CDC*)
{
    if (m_impl) {
        return FALSE;
    }
    m_impl = std::make_unique<Impl>();
    return TRUE;
}

BOOL CDC::DeleteDC()
{
    if (!m_impl) {
        return FALSE;
    }
    m_impl.reset();
    return TRUE;
}

const void* CDC::GetSafeHdc() const
{
    return m_impl ? this : nullptr;
}

CBitmap* CDC::SourceBitmap() const
{
    return m_impl ? m_impl->SourceBitmap() : nullptr;
}

CBitmap* CDC::SelectObject(CBitmap* pBitmap)
{
    // Only a memory context has a bitmap to exchange.
    if (!m_impl || !m_impl->memory || pBitmap == nullptr) {
        return nullptr;
    }
    CBitmap* const previous = m_impl->settings.bitmap;
    m_impl->SelectBitmap(pBitmap);
    return previous;
}

CFont* CDC::SelectObject(CFont* pFont)
{
    if (!m_impl || pFont == nullptr) {
        return nullptr;
    }
    return std::exchange(m_impl->settings.font, pFont);
}

BOOL CDC::BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, DWORD dwRop)
{
    if (dwRop != SRCCOPY || pSrcDC == nullptr || nWidth <= 0 || nHeight <= 0) {
        return FALSE;
    }
    CBitmap* bitmap = pSrcDC->SourceBitmap();
    QPainter* target = m_impl && bitmap != nullptr && BitmapImage::Of(*bitmap) != nullptr ? m_impl->Target() : nullptr;
    if (target == nullptr) {
        return FALSE;
    }
    const BlitSource source = SourceFor(*bitmap, *target);
    const QRect wanted(xSrc, ySrc, nWidth, nHeight);
    const QRect available = wanted.intersected(source.bounds);
    if (available.isEmpty()) {
        return TRUE;
    }
    const QPoint offset = available.topLeft() - wanted.topLeft();
    if (source.scale == 1) {
        target->drawImage(QPoint(x, y) + offset, *source.image, available);
        return TRUE;
    }
    target->save();
    target->setRenderHint(QPainter::SmoothPixmapTransform, source.resampled);
    target->drawImage(QRectF(QPoint(x, y) + offset, available.size()), *source.image, source.Area(available));
    target->restore();
    return TRUE;
}

BOOL CDC::StretchBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, int nSrcWidth,
                     int nSrcHeight, DWORD dwRop)
{
    if (dwRop != SRCCOPY || pSrcDC == nullptr) {
        return FALSE;
    }
    if (nWidth == 0 || nHeight == 0 || nSrcWidth == 0 || nSrcHeight == 0) {
        return FALSE;
    }
    CBitmap* bitmap = pSrcDC->SourceBitmap();
    QPainter* target = m_impl && bitmap != nullptr && BitmapImage::Of(*bitmap) != nullptr ? m_impl->Target() : nullptr;
    if (target == nullptr) {
        return FALSE;
    }
    const BlitSource source = SourceFor(*bitmap, *target);
    const QRectF from = source.Area(QRectF(xSrc, ySrc, nSrcWidth, nSrcHeight).normalized());
    const QRectF to = QRectF(x, y, nWidth, nHeight).normalized();
    const bool mirrorX = (nWidth < 0) != (nSrcWidth < 0);
    const bool mirrorY = (nHeight < 0) != (nSrcHeight < 0);
    target->save();
    target->setRenderHint(QPainter::SmoothPixmapTransform,
                          m_impl->settings.stretchMode == HALFTONE || source.resampled);
    if (mirrorX || mirrorY) {
        target->translate(to.center());
        target->scale(mirrorX ? -1 : 1, mirrorY ? -1 : 1);
        target->translate(-to.center());
    }
    target->drawImage(to, *source.image, from);
    target->restore();
    return TRUE;
}

int CDC::SetStretchBltMode(int nStretchMode)
{
    if (!m_impl || (nStretchMode != COLORONCOLOR && nStretchMode != HALFTONE)) {
        return 0;
    }
    return std::exchange(m_impl->settings.stretchMode, nStretchMode);
}

int CDC::GetStretchBltMode() const
{
    return m_impl ? m_impl->settings.stretchMode : 0;
}

int CDC::SaveDC()
{
    if (!m_impl) {
        return 0;
    }
    m_impl->saved.push_back(m_impl->settings);
    return static_cast<int>(m_impl->saved.size());
}

BOOL CDC::RestoreDC(int nSavedDC)
{
    if (!m_impl) {
        return FALSE;
    }
    std::vector<Impl::Settings>& saved = m_impl->saved;
    const auto depth = static_cast<int>(saved.size());
    const int level = nSavedDC < 0 ? depth + 1 + nSavedDC : nSavedDC;
    if (level < 1 || level > depth) {
        return FALSE;
    }
    const Impl::Settings restored = saved[static_cast<std::size_t>(level - 1)];
    saved.resize(static_cast<std::size_t>(level - 1));
    m_impl->SelectBitmap(restored.bitmap);
    m_impl->settings = restored;
    return TRUE;
}

int CDC::SetBkMode(int nBkMode)
{
    if (!m_impl || (nBkMode != TRANSPARENT && nBkMode != OPAQUE)) {
        return 0;
    }
    return std::exchange(m_impl->settings.bkMode, nBkMode);
}

COLORREF CDC::SetTextColor(COLORREF crColor)
{
    // An object that is no context keeps no colour and reports the default.
    if (!m_impl) {
        return Impl::Settings{}.textColor;
    }
    return std::exchange(m_impl->settings.textColor, crColor);
}

int CDC::DrawText(const CString& str, CRect* lpRect, UINT nFormat)
{
    QPainter* target = m_impl ? m_impl->Target() : nullptr;
    if (target == nullptr || lpRect == nullptr) {
        return 0;
    }
    const QRect area(lpRect->left, lpRect->top, lpRect->Width(), lpRect->Height());
    const int flags = static_cast<int>(TextAlignment(nFormat)) | ((nFormat & DT_SINGLELINE) ? Qt::TextSingleLine : 0);
    target->save();
    target->setFont(m_impl->CurrentFont());
    target->setPen(ToQColor(m_impl->settings.textColor));
    target->setClipRect(area, Qt::IntersectClip);
    const QString text = ToQString(str);
    QRect bounds;
    // Text over its own background is laid out first, to know where the
    // background goes; otherwise laying it out to draw it gives its bounds.
    if (m_impl->settings.bkMode == OPAQUE) {
        bounds = target->boundingRect(area, flags, text);
        FillTextBackground(*target, bounds);
    }
    target->drawText(area, flags, text, &bounds);
    target->restore();
    return bounds.height();
}

BOOL CDC::TextOut(int x, int y, const CString& str)
{
    QPainter* target = m_impl ? m_impl->Target() : nullptr;
    if (target == nullptr) {
        return FALSE;
    }
    const QFont font = m_impl->CurrentFont();
    const QFontMetrics metrics(font);
    const QString text = ToQString(str);
    target->save();
    target->setFont(font);
    target->setPen(ToQColor(m_impl->settings.textColor));
    // Only text over its own background needs its width measured.
    if (m_impl->settings.bkMode == OPAQUE) {
        FillTextBackground(*target, QRect(x, y, metrics.horizontalAdvance(text), metrics.height()));
    }
    target->drawText(QPoint(x, y + metrics.ascent()), text);
    target->restore();
    return TRUE;
}
