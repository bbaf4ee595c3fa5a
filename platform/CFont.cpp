/*
 * Builds a toolkit font from the Windows-style creation arguments and keeps it in a Handle that
 * exists only while the object holds a font. ToolkitFont::SetStock fills a context's initial font
 * from a given face, and ToolkitFont::Of hands drawing contexts the font, or null when the object
 * is empty.
 */
#include "platform/CFont.h"

#include "platform/internal/DrawingObjectCount.h"
#include "platform/internal/FontFaces.h"
#include "platform/internal/ToolkitFont.h"

#include <QFont>
#include <QFontMetrics>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <optional>

struct CFont::Handle {
    // A context's initial font belongs to the context, not to the program, so
    // it is not counted as a drawing object.
    enum class Owner { Program, Context };

    Handle(const QFont& face, Owner owner)
        : font(face)
    {
        if (owner == Owner::Program) {
            token.emplace();
        }
    }

    QFont font;
    std::optional<DrawingObjectToken> token;
};

namespace {

QFont::StyleHint StyleHintOf(BYTE pitchAndFamily)
{
    // Only the upper four bits pick the hint, e.g. 34 & 0xF0 is 32, FF_SWISS, which gives
    // sans-serif.
    switch (pitchAndFamily & 0xF0) {
    case FF_ROMAN:
        return QFont::Serif;
    case FF_SWISS:
        return QFont::SansSerif;
    case FF_MODERN:
        return QFont::Monospace;
    default:
        return QFont::AnyStyle;
    }
}

// A positive height is the whole character cell (ascent plus descent); the
// toolkit sizes by the em, so scale by the face's own cell-to-em ratio.
void ApplyHeight(QFont& font, int height)
{
    // A negative height sets the em directly; zero leaves the toolkit's default size.
    if (height < 0) {
        font.setPixelSize(-height);
    } else if (height > 0) {
        font.setPixelSize(height);
        const int cell = QFontMetrics(font).height();
        if (cell > height) {
            // Shrinks by height over the cell, measured once: height 20 with a 23-pixel cell gives
            // lround(400 / 23) = 17 pixels, never below 1.
            font.setPixelSize(std::max(1, static_cast<int>(std::lround(double(height) * height / cell))));
        }
    }
}

} // namespace

CFont::CFont() = default;

CFont::~CFont() = default;

BOOL CFont::CreateFont(int nHeight, int, int, int, int nWeight, BYTE bItalic, BYTE bUnderline, BYTE cStrikeOut, BYTE,
                       BYTE, BYTE, BYTE, BYTE nPitchAndFamily, LPCTSTR lpszFacename)
{
    DeleteObject();
    QFont font;
    // A null or empty face name sets no family, leaving the choice to the style hint.
    if (lpszFacename != nullptr && *lpszFacename != u'\0') {
        font.setFamilies(QStringList{ResolveFaceName(QString::fromUtf16(lpszFacename))});
    }
    font.setStyleHint(StyleHintOf(nPitchAndFamily));
    // A zero or negative weight means normal (400); other values are clamped to 1 through 1000.
    font.setWeight(static_cast<QFont::Weight>(nWeight <= 0 ? FW_NORMAL : std::clamp(nWeight, 1, 1000)));
    font.setItalic(bItalic != 0);
    font.setUnderline(bUnderline != 0);
    font.setStrikeOut(cStrikeOut != 0);
    ApplyHeight(font, nHeight);
    m_handle = std::make_unique<Handle>(font, Handle::Owner::Program);
    return TRUE;
}

void ToolkitFont::SetStock(CFont& font, const QFont& face)
{
    font.m_handle = std::make_unique<CFont::Handle>(face, CFont::Handle::Owner::Context);
}

BOOL CFont::DeleteObject()
{
    if (!m_handle) {
        return FALSE;
    }
    m_handle.reset();
    return TRUE;
}

const void* CFont::GetSafeHandle() const
{
    return m_handle.get();
}

const QFont* ToolkitFont::Of(const CFont& font)
{
    return font.m_handle ? &font.m_handle->font : nullptr;
}
