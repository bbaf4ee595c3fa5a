/*
 * Checks drawing-context operations on images. It covers unscaled and stretched copies from a
 * memory context holding a bitmap, and failures that leave the target untouched. It also covers
 * selecting objects, text and background modes, saved settings, and the count of live contexts.
 * ImageContext gives a painter's context over a blank image, and BitmapSource a memory context
 * holding a fixture bitmap.
 */
#include "platform/CDC.h"
#include "platform/CBitmap.h"
#include "platform/CFont.h"
#include "platform/internal/BitmapImage.h"
#include "platform/internal/DrawingObjectCount.h"
#include "tests/platform/FixtureResources.h"
#include "tests/platform/support/BitmapSource.h"
#include "tests/platform/support/ImageContext.h"
#include "tests/platform/support/ImageProbe.h"

#include <gtest/gtest.h>

namespace {

// The colour of every target pixel that nothing draws on.
constexpr COLORREF grey = ImageContext::blank;
constexpr COLORREF red = RGB(255, 0, 0);
constexpr COLORREF green = RGB(0, 255, 0);
constexpr COLORREF blue = RGB(0, 0, 255);
constexpr COLORREF white = RGB(255, 255, 255);

TEST(CDC, BitBltCopiesUnscaledAndOnlyWhatTheSourceHas)
{
    ImageContext target(6, 4);
    BitmapSource source(fixtureGradient);
    // A 5 x 3 area from (1, 0) of a 3 x 2 bitmap: only 2 x 2 pixels exist.
    EXPECT_TRUE(target.dc().BitBlt(2, 1, 5, 3, &source.memory, 1, 0, SRCCOPY));
    const QImage& image = target.Finish();
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 6; ++x) {
            // The copy is cut to the 2 x 2 pixels the source has from (1, 0) and placed at (2, 1).
            // E.g. pixel (3, 2) gets source pixel (2, 1), which is (x - 1, y - 1).
            const bool copied = x >= 2 && x < 4 && y >= 1 && y < 3;
            const COLORREF expected = copied ? FixtureGradientColour(x - 1, y - 1) : grey;
            EXPECT_EQ(PixelAt(image, x, y), expected) << "pixel " << x << "," << y;
        }
    }
}

TEST(CDC, StretchBltScalesEachDirectionWithNearestPixels)
{
    struct Row {
        const char* name;
        int x, y, width, height;
        COLORREF topLeft, topRight, bottomLeft, bottomRight;
    };
    // Each row gives the target rectangle and the quadrant colour expected in each corner. A
    // negative width mirrors: drawing from x 8 with width -8 swaps left and right.
    const Row rows[] = {
        {"enlarged", 0, 0, 8, 6, red, green, blue, white},
        {"mirrored across", 8, 0, -8, 6, green, red, white, blue},
        {"mirrored upside down", 0, 6, 8, -6, blue, white, red, green},
    };
    for (const Row& row : rows) {
        ImageContext target(8, 6);
        BitmapSource source(fixtureQuadrants);
        EXPECT_TRUE(target.dc().StretchBlt(row.x, row.y, row.width, row.height, &source.memory, 0, 0, 2, 2, SRCCOPY))
            << row.name;
        const QImage& image = target.Finish();
        // Nearest-pixel stretching mixes no colours, not even at the seams.
        for (int y = 0; y < 6; ++y) {
            for (int x = 0; x < 8; ++x) {
                // 2 x 2 onto 8 x 6 makes each source pixel a 4 x 3 block, so the seams fall at x 4
                // and y 3.
                const COLORREF expected = y < 3 ? (x < 4 ? row.topLeft : row.topRight)
                                                : (x < 4 ? row.bottomLeft : row.bottomRight);
                ASSERT_EQ(PixelAt(image, x, y), expected) << row.name << " pixel " << x << "," << y;
            }
        }
    }
}

TEST(CDC, HalftoneStretchingBlendsAtTheSeams)
{
    ImageContext target(8, 1);
    BitmapSource source(fixtureQuadrants);
    // The previous mode is returned, which shows COLORONCOLOR is the default.
    EXPECT_EQ(target.dc().SetStretchBltMode(HALFTONE), COLORONCOLOR);
    target.dc().StretchBlt(0, 0, 8, 1, &source.memory, 0, 0, 2, 1, SRCCOPY);
    // At x 4 of 8 the pixel lies on the seam between the red and green halves of the source's top
    // row.
    const COLORREF seam = PixelAt(target.Finish(), 4, 0);
    EXPECT_NE(seam, red);
    EXPECT_NE(seam, green);
}

TEST(CDC, CopiesFailWithoutASourceBitmapOrWithAnotherOperation)
{
    ImageContext target(4, 4);
    BitmapSource source(fixtureQuadrants);
    CDC empty;
    empty.CreateCompatibleDC(nullptr);
    // This memory context has no bitmap selected.
    EXPECT_FALSE(target.dc().BitBlt(0, 0, 2, 2, &empty, 0, 0, SRCCOPY));
    EXPECT_FALSE(target.dc().StretchBlt(0, 0, 4, 4, &empty, 0, 0, 2, 2, SRCCOPY));
    EXPECT_FALSE(target.dc().BitBlt(0, 0, 2, 2, nullptr, 0, 0, SRCCOPY));
    EXPECT_FALSE(target.dc().BitBlt(0, 0, 2, 2, &source.memory, 0, 0, SRCCOPY + 1));
    // A zero width copies nothing and fails.
    EXPECT_FALSE(target.dc().BitBlt(0, 0, 0, 2, &source.memory, 0, 0, SRCCOPY));
    EXPECT_FALSE(target.dc().StretchBlt(0, 0, 0, 4, &source.memory, 0, 0, 2, 2, SRCCOPY));
    // None of the failed copies touched the target.
    EXPECT_EQ(PixelAt(target.Finish(), 0, 0), grey);
}

TEST(CDC, AMemoryContextDrawsIntoItsSelectedBitmap)
{
    CBitmap canvas;
    canvas.LoadBitmap(fixtureGradient);
    BitmapSource source(fixtureQuadrants);
    CDC memory;
    memory.CreateCompatibleDC(nullptr);
    CBitmap* initial = memory.SelectObject(&canvas);
    ASSERT_NE(initial, nullptr);
    // Copies the white bottom-right source pixel onto the canvas's top-left pixel.
    EXPECT_TRUE(memory.BitBlt(0, 0, 1, 1, &source.memory, 1, 1, SRCCOPY));
    // Selecting the initial object back returns the canvas, leaving it free to read.
    EXPECT_EQ(memory.SelectObject(initial), &canvas);
    EXPECT_EQ(PixelAt(*BitmapImage::Of(canvas), 0, 0), white);
    EXPECT_EQ(PixelAt(*BitmapImage::Of(canvas), 1, 0), FixtureGradientColour(1, 0));
}

TEST(CDC, SelectObjectReturnsWhatWasSelectedBefore)
{
    ImageContext target(4, 4);
    CFont first;
    CFont second;
    first.CreateFont(-10, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, u"Sans");
    second.CreateFont(-12, 0, 0, 0, FW_BOLD, 0, 0, 0, 0, 0, 0, 0, 0, u"Sans");
    CFont* initial = target.dc().SelectObject(&first);
    ASSERT_NE(initial, nullptr);
    EXPECT_EQ(target.dc().SelectObject(&second), &first);
    EXPECT_EQ(target.dc().SelectObject(initial), &second);
    EXPECT_EQ(target.dc().SelectObject(static_cast<CFont*>(nullptr)), nullptr);
    CBitmap bitmap;
    // A painter's context has no bitmap to exchange, and an empty object is no context.
    EXPECT_EQ(target.dc().SelectObject(&bitmap), nullptr);
    CDC none;
    EXPECT_EQ(none.SelectObject(&first), nullptr);
}

// The darkest pixels' bounding box, where text was drawn on a light ground.
QRect InkBounds(const QImage& image, COLORREF* darkest)
{
    QRect bounds;
    // Starts at the brightest sum and the test below is strict, so on an all-white image *darkest
    // keeps the caller's value.
    int lowest = 3 * 255;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const COLORREF pixel = PixelAt(image, x, y);
            const int level = GetRValue(pixel) + GetGValue(pixel) + GetBValue(pixel);
            // A channel sum below 300 counts as ink.
            if (level < 3 * 100)
                bounds |= QRect(x, y, 1, 1);
            if (level < lowest) {
                lowest = level;
                *darkest = pixel;
            }
        }
    }
    return bounds;
}

TEST(CDC, DrawTextCentresOneLineInTheRectangle)
{
    ImageContext target(80, 30);
    target.dc().SetBkMode(TRANSPARENT);
    CRect area(0, 0, 80, 30);
    EXPECT_GT(target.dc().DrawText(CString(u"Wide"), &area, DT_CENTER | DT_VCENTER | DT_SINGLELINE), 0);
    COLORREF darkest = white;
    const QRect ink = InkBounds(target.Finish(), &darkest);
    ASSERT_FALSE(ink.isEmpty());
    // The default text colour is black.
    EXPECT_EQ(darkest, RGB(0, 0, 0));
    EXPECT_NEAR(ink.center().x(), 40, 2);
    EXPECT_NEAR(ink.center().y(), 15, 3);
}

TEST(CDC, OpaqueTextFillsItsBackgroundAndTransparentTextDoesNot)
{
    struct Row {
        int mode;
        COLORREF expectedGround;
    };
    for (const Row& row : {Row{OPAQUE, white}, Row{TRANSPARENT, grey}}) {
        ImageContext target(60, 20);
        target.dc().SetBkMode(row.mode);
        target.dc().SetTextColor(blue);
        EXPECT_TRUE(target.dc().TextOut(2, 2, CString(u"Mi")));
        const QImage& image = target.Finish();
        // At the text origin, opaque mode fills the default white background, while transparent
        // mode leaves the blank ground.
        EXPECT_EQ(PixelAt(image, 2, 2), row.expectedGround) << "mode " << row.mode;
        // The far corner lies outside the text in either mode.
        EXPECT_EQ(PixelAt(image, 58, 18), grey) << "mode " << row.mode;
    }
}

TEST(CDC, RestoreDCBringsBackTheSavedSettings)
{
    ImageContext target(60, 20);
    CDC& dc = target.dc();
    // SaveDC numbers its levels from 1.
    const int level = dc.SaveDC();
    EXPECT_EQ(level, 1);
    dc.SetTextColor(red);
    dc.SetBkMode(TRANSPARENT);
    dc.SetStretchBltMode(HALFTONE);
    EXPECT_EQ(dc.SaveDC(), 2);
    // Restoring level 1 drops it and the level above it.
    EXPECT_TRUE(dc.RestoreDC(level));
    EXPECT_FALSE(dc.RestoreDC(-1)) << "both levels are gone";
    EXPECT_EQ(dc.GetStretchBltMode(), COLORONCOLOR);
    // Each setter returns the previous value, so these read back the restored defaults: opaque
    // mode and black text.
    EXPECT_EQ(dc.SetBkMode(OPAQUE), OPAQUE);
    EXPECT_EQ(dc.SetTextColor(blue), RGB(0, 0, 0));
}

TEST(CDC, ContextsCountWhileTheyExist)
{
    const int before = LiveDrawingObjects();
    {
        CDC memory;
        EXPECT_EQ(LiveDrawingObjects(), before);
        EXPECT_TRUE(memory.CreateCompatibleDC(nullptr));
        // A second create fails while the context exists, and the count stays one above its start.
        EXPECT_FALSE(memory.CreateCompatibleDC(nullptr));
        EXPECT_EQ(LiveDrawingObjects(), before + 1);
        EXPECT_TRUE(memory.DeleteDC());
        EXPECT_EQ(LiveDrawingObjects(), before);
        // Left created, so the destructor must free it for the count to come back.
        memory.CreateCompatibleDC(nullptr);
    }
    EXPECT_EQ(LiveDrawingObjects(), before);
}

} // namespace
