#pragma once

#include "platform/CRect.h"
#include "platform/WinTypes.h"
#include "text/CString.h"

#include <memory>

class CBitmap;
class CFont;
struct PaintTarget;

inline constexpr DWORD SRCCOPY = 1;

inline constexpr int TRANSPARENT = 1;
inline constexpr int OPAQUE = 2;

// Stretch modes: COLORONCOLOR picks the nearest pixel, HALFTONE averages.
inline constexpr int COLORONCOLOR = 1;
inline constexpr int HALFTONE = 2;

// DrawText formats: without DT_CENTER and DT_VCENTER text keeps to the left
// and top of its rectangle.
inline constexpr UINT DT_CENTER = 1 << 0;
inline constexpr UINT DT_VCENTER = 1 << 1;
inline constexpr UINT DT_SINGLELINE = 1 << 2;

// A drawing context: a painter on a widget or image (the paint code hands one
// out), or a memory context drawing into the bitmap selected into it.
//
// Each drawing call leaves the painter's own state as it found it; the
// context's settings (text colour, background mode, stretch mode, selected
// font and bitmap) belong to the context and are saved and restored with
// SaveDC and RestoreDC. A context owns only what it created: deleting it never
// frees a bitmap or font selected into it.
class CDC {
public:
    CDC();
    virtual ~CDC();
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    // Makes this empty object a memory context; FALSE if it is one already.
    BOOL CreateCompatibleDC(CDC* pDC);
    BOOL DeleteDC();
    // Null while the object is no context.
    const void* GetSafeHdc() const;

    // Both return what was selected before (the context's initial object the
    // first time), or null if nothing could be selected.
    CBitmap* SelectObject(CBitmap* pBitmap);
    CFont* SelectObject(CFont* pFont);

    // SRCCOPY only. BitBlt copies the part of the source area that lies inside
    // the source bitmap, unscaled; a non-positive extent copies nothing.
    // StretchBlt scales the source area to the target area, mirroring when
    // their extents differ in sign, through the context's stretch mode.
    // Coordinates are logical pixels of both contexts. On a target with more
    // than one device pixel per logical pixel both copy from the source
    // bitmap's dense face when it has one, so the same logical area shows the
    // finer picture; it is smoothed where its pixels fall on no whole number
    // of device pixels.
    BOOL BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, DWORD dwRop);
    BOOL StretchBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, int nSrcWidth,
                    int nSrcHeight, DWORD dwRop);
    int SetStretchBltMode(int nStretchMode);
    int GetStretchBltMode() const;

    // SaveDC returns the new save level, RestoreDC takes a level or -1 for the
    // last one saved.
    int SaveDC();
    BOOL RestoreDC(int nSavedDC);

    int SetBkMode(int nBkMode);
    COLORREF SetTextColor(COLORREF crColor);
    // Draws inside *lpRect, clipped to it; returns the height of the text.
    int DrawText(const CString& str, CRect* lpRect, UINT nFormat);
    // Draws with the top-left corner of the text at (x, y).
    BOOL TextOut(int x, int y, const CString& str);

protected:
    // Makes this a context drawing through the target's painter, for the
    // contexts that paint windows and images (platform/internal/PainterDC.h).
    void AttachPainter(PaintTarget target);

private:
    struct Impl;

    CBitmap* SourceBitmap() const;

    // Null while the object is no context.
    std::unique_ptr<Impl> m_impl;
};
