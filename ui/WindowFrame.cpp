/*
 * Paints the skinned frame and the caption text. PaintWindowFrame resolves each piece's edges
 * against the client size and stretches its bitmap there, in table order. PaintWindowCaption makes
 * the font on its first call into the caller's CFont, then reuses it.
 */
#include "ui/WindowFrame.h"

#include "platform/CFont.h"
#include "res/SkinBitmapIds.h"
#include "skin/PaintSkinBitmap.h"

#include <array>

namespace {

// An edge of a frame piece: a distance from the client area's left or top
// edge, or back from its right or bottom edge.
struct FrameEdge {
    bool fromFar;
    int distance;

    // Example: with a height of 300, Far(5) resolves to 295 and Near(3) to 3.
    constexpr int Resolve(int extent) const { return fromFar ? extent - distance : distance; }
};
constexpr FrameEdge Near(int distance)
{
    return {false, distance};
}
constexpr FrameEdge Far(int distance)
{
    return {true, distance};
}

struct FramePiece {
    UINT bitmapId;
    FrameEdge left;
    FrameEdge top;
    FrameEdge right;
    FrameEdge bottom;
};

// In painting order.
constexpr auto kFramePieces = std::to_array<FramePiece>({
    {IDB_FRAME_TITLELEFT, Near(0), Near(0), Near(3), Near(kCaptionBarHeight)},
    {IDB_FRAME_TITLE, Near(3), Near(0), Far(kCloseButtonWidth), Near(kCaptionBarHeight)},
    {IDB_FRAME_BOTTOMLEFT, Near(0), Far(5), Near(5), Far(0)},
    {IDB_FRAME_BOTTOM, Near(5), Far(5), Far(5), Far(0)},
    {IDB_FRAME_BOTTOMRIGHT, Far(5), Far(5), Far(0), Far(0)},
    {IDB_FRAME_LEFT, Near(0), Near(kCaptionBarHeight), Near(3), Far(5)},
    {IDB_FRAME_RIGHT, Far(3), Near(kCaptionBarHeight), Far(0), Far(5)},
});

constexpr int kCaptionHeight = 13;
constexpr BYTE kAnsiCharset = 0;

} // namespace

void PaintWindowFrame(CDC& dc, const CRect& client)
{
    // Right and bottom serve as width and height, which holds when left and top are 0, as
    // GetClientRect gives them.
    const int width = client.right;
    const int height = client.bottom;
    // With a width of 300, the title piece spans 3 to 275, leaving the Close button's 25 pixels.
    for (const FramePiece& piece : kFramePieces) {
        const CRect target(piece.left.Resolve(width), piece.top.Resolve(height), piece.right.Resolve(width),
                           piece.bottom.Resolve(height));
        PaintSkinBitmap(&dc, piece.bitmapId, target, true);
    }
}

void PaintWindowCaption(CDC& dc, const CString& text, CFont& font)
{
    if (font.GetSafeHandle() == nullptr) {
        font.CreateFont(kCaptionHeight, 0, 0, 0, FW_BOLD, 0, 0, 0, kAnsiCharset, 0, 0, 0, FF_SWISS, u"Verdana");
    }
    CFont* previous = dc.SelectObject(&font);
    if (previous == nullptr) {
        return;
    }
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(RGB(255, 255, 255));
    dc.TextOut(10, 5, text);
    // The previous font goes back so the device context is left as it came.
    dc.SelectObject(previous);
}
