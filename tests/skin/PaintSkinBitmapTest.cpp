/*
 * Checks PaintSkinBitmap against the fixture faces. Each test paints onto a fresh 40 x 30 image
 * filled with a ground colour, then compares every pixel with a function that gives the expected
 * colour, where ground means untouched. Stretch scales the bitmap to the rectangle, and a plain
 * copy is clipped to the bitmap's size. Empty and inverted rectangles are passed on unchanged, and
 * a null context or an id without a bitmap draws nothing. The live drawing-object count must end
 * where it started.
 */
#include "skin/PaintSkinBitmap.h"
#include "platform/internal/PainterDC.h"

#include "platform/internal/DrawingObjectCount.h"
#include "res/SkinBitmapIds.h"
#include "tests/platform/support/ImageProbe.h"
#include "tests/skin/SkinFixtures.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QPainter>

#include <functional>

namespace {

// No fixture face uses this colour: Close colours have a red that is a multiple of 10, and key
// colours are far brighter, so a pixel still showing it was not painted.
constexpr COLORREF ground = RGB(1, 2, 3);
constexpr int targetWidth = 40;
constexpr int targetHeight = 30;

// Paints on a fresh target and returns what it shows.
QImage PaintOnTarget(UINT id, CRect rect, bool stretch)
{
    QImage image = FilledImage(targetWidth, targetHeight, ground);
    QPainter painter(&image);
    PainterDC dc(painter, QFont());
    PaintSkinBitmap(&dc, id, rect, stretch);
    return image;
}

// Compares every pixel of the target with the expectation.
void ExpectPixels(const QImage& image, const std::function<COLORREF(int, int)>& expected, const char* row)
{
    // The ASSERT returns from this helper at the first wrong pixel, so a bad paint reports one
    // pixel instead of up to 1200; the calling test goes on.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            ASSERT_EQ(ColourText(PixelAt(image, x, y)), ColourText(expected(x, y))) << row << " at " << x << "," << y;
    }
}

COLORREF QuadrantAt(const Quadrants& face, bool right, bool bottom)
{
    return bottom ? (right ? face.bottomRight : face.bottomLeft) : (right ? face.topRight : face.topLeft);
}

TEST(PaintSkinBitmap, StretchScalesTheWholeBitmapToTheRectangleEachWayOnItsOwn)
{
    // The 2 x 2 face over 10 x 6 pixels at (4, 5): quadrants of 5 x 3.
    const QImage image = PaintOnTarget(IDB_KEY_PRESSED, CRect(4, 5, 14, 11), true);
    ExpectPixels(
        image,
        [](int x, int y) {
            if (x < 4 || x >= 14 || y < 5 || y >= 11)
                return ground;
            // The right half starts at x = 4 + 5 = 9 and the bottom half at y = 5 + 3 = 8.
            return QuadrantAt(keyPressedFace, x >= 9, y >= 8);
        },
        "stretched");
}

TEST(PaintSkinBitmap, WithoutStretchCopiesTheRectanglesSizeFromTheTopLeft)
{
    struct Row {
        const char* name;
        CRect rect;
    };
    const Row rows[] = {
        {"smaller than the bitmap", CRect(3, 2, 13, 9)},
        {"larger than the bitmap", CRect(2, 1, 38, 30)},
    };
    for (const Row& row : rows) {
        const QImage image = PaintOnTarget(IDB_CLOSE_HOVER, row.rect, false);
        // The copy stops at the Close face's 25 x 21. For (2, 1, 38, 30), right becomes min(38,
        // 27) = 27 and bottom min(30, 22) = 22, while (3, 2, 13, 9) lies wholly within it.
        const CRect copied(row.rect.left, row.rect.top, std::min<int>(row.rect.right, row.rect.left + closeFaceWidth),
                           std::min<int>(row.rect.bottom, row.rect.top + closeFaceHeight));
        ExpectPixels(
            image,
            [&copied](int x, int y) {
                return copied.PtInRect(CPoint(x, y)) ? CloseFaceColour(IDB_CLOSE_HOVER, x - copied.left, y - copied.top)
                                                     : ground;
            },
            row.name);
    }
}

TEST(PaintSkinBitmap, TheRectangleGoesToTheCopyAsGiven)
{
    struct Row {
        const char* name;
        CRect rect;
        bool stretch;
        std::function<COLORREF(int, int)> expected;
    };
    const auto nothing = [](int, int) { return ground; };
    // Zero width, zero height, and a copy into an inverted rectangle all leave the target
    // untouched.
    const Row rows[] = {
        {"empty, stretched", CRect(5, 5, 5, 9), true, nothing},
        {"empty, copied", CRect(5, 5, 9, 5), false, nothing},
        {"inverted, copied", CRect(9, 9, 5, 5), false, nothing},
        // A stretch into an inverted rectangle draws the bitmap mirrored.
        {"inverted across, stretched", CRect(10, 0, 0, 4), true,
         [](int x, int y) { return x < 10 && y < 4 ? QuadrantAt(keyNormalFace, x < 5, y >= 2) : ground; }},
    };
    for (const Row& row : rows)
        ExpectPixels(PaintOnTarget(IDB_KEY_NORMAL, row.rect, row.stretch), row.expected, row.name);
}

TEST(PaintSkinBitmap, DrawsNothingForANullContextOrAnIdWithoutABitmap)
{
    const int before = LiveDrawingObjects();
    PaintSkinBitmap(nullptr, IDB_KEY_NORMAL, CRect(0, 0, 10, 10), true);
    // IDB_FRAME_TITLE has no entry in the fixture resource table, so here it takes the same path
    // as the other ids without a bitmap.
    for (const UINT id : {static_cast<UINT>(IDB_FRAME_TITLE), 0u, 65535u}) {
        for (const bool stretch : {true, false}) {
            ExpectPixels(
                PaintOnTarget(id, CRect(0, 0, 10, 10), stretch), [](int, int) { return ground; },
                stretch ? "stretched" : "copied");
        }
    }
    // The null context and each missing id must free whatever they created before returning.
    EXPECT_EQ(LiveDrawingObjects(), before);
}

TEST(PaintSkinBitmap, LeavesNothingAllocated)
{
    QImage image = FilledImage(targetWidth, targetHeight, ground);
    QPainter painter(&image);
    PainterDC dc(painter, QFont());
    // Counted after the DC exists, so only what PaintSkinBitmap creates and keeps would raise the
    // count; the 200 calls cover both modes and IDB_FRAME_TITLE.
    const int before = LiveDrawingObjects();
    for (int i = 0; i < 100; ++i) {
        PaintSkinBitmap(&dc, IDB_KEY_NORMAL, CRect(0, 0, 20, 10), i % 2 == 0);
        PaintSkinBitmap(&dc, IDB_FRAME_TITLE, CRect(0, 0, 20, 10), true);
    }
    EXPECT_EQ(LiveDrawingObjects(), before);
}

} // namespace
