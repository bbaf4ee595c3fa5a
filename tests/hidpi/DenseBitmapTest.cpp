// A bitmap's dense face: which resources give one, and that it goes with the
// bitmap and not beyond it.
#include "platform/CBitmap.h"
#include "platform/CDC.h"
#include "platform/internal/BitmapImage.h"
#include "platform/internal/DrawingObjectCount.h"
#include "tests/hidpi/DenseFixtureResources.h"
#include "tests/platform/support/ImageProbe.h"

#include <gtest/gtest.h>

namespace {

TEST(DenseFace, ComesFromADenseBitmapOfTwiceTheSize)
{
    // Each resource is a plain 2 x 2 bitmap. Only the one whose dense bitmap is twice that size
    // and accepted gets a dense face.
    struct Row {
        const char* name;
        UINT id;
        bool hasDenseFace;
    };
    const Row rows[] = {
        {"twice the size", withDenseFace, true},
        {"another size", wrongDenseSize, false},
        {"no dense bitmap", noDenseFace, false},
        {"dense bitmap refused by the loader", malformedDense, false},
    };
    for (const Row& row : rows) {
        CBitmap bitmap;
        ASSERT_TRUE(bitmap.LoadBitmap(row.id)) << row.name;
        BITMAP size;
        // The plain size stays 2 x 2 whatever the dense bitmap is.
        bitmap.GetObject(&size);
        EXPECT_EQ(size.bmWidth, 2) << row.name;
        EXPECT_EQ(size.bmHeight, 2) << row.name;
        const QImage* dense = BitmapImage::Dense(bitmap);
        ASSERT_EQ(dense != nullptr, row.hasDenseFace) << row.name;
        // Rows without a dense face have no pixels to compare.
        if (dense == nullptr)
            continue;
        ASSERT_EQ(dense->size(), QSize(4, 4)) << row.name;
        // All 16 pixels of the 4 x 4 face are compared with DenseColour.
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 4; ++x)
                EXPECT_EQ(PixelAt(*dense, x, y), DenseColour(x, y)) << row.name << " at " << x << ", " << y;
        }
    }
}

TEST(DenseFace, ADenseBitmapAloneIsNoBitmap)
{
    CBitmap bitmap;
    // A failed load leaves the bitmap without an image, so it has no dense face either.
    EXPECT_FALSE(bitmap.LoadBitmap(denseOnly));
    EXPECT_EQ(BitmapImage::Dense(bitmap), nullptr);
}

// Drawing changes the image only, so the dense face would show the picture
// from before the drawing.
TEST(DenseFace, IsGoneOnceTheBitmapIsDrawnInto)
{
    CBitmap source;
    ASSERT_TRUE(source.LoadBitmap(noDenseFace));
    CDC sourceDC;
    sourceDC.CreateCompatibleDC(nullptr);
    // Each bitmap is selected into its own memory DC so BitBlt can read from one and write into
    // the other.
    CBitmap* sourcePrevious = sourceDC.SelectObject(&source);

    CBitmap canvas;
    ASSERT_TRUE(canvas.LoadBitmap(withDenseFace));
    CDC canvasDC;
    canvasDC.CreateCompatibleDC(nullptr);
    CBitmap* canvasPrevious = canvasDC.SelectObject(&canvas);
    // Only read from so far.
    ASSERT_TRUE(sourceDC.BitBlt(0, 0, 2, 2, &canvasDC, 0, 0, SRCCOPY));
    // Serving as the copy's source leaves the canvas's dense face in place.
    EXPECT_NE(BitmapImage::Dense(canvas), nullptr);

    // One pixel is written into the canvas, taken from pixel (1, 1) of the plain source.
    ASSERT_TRUE(canvasDC.BitBlt(0, 0, 1, 1, &sourceDC, 1, 1, SRCCOPY));
    EXPECT_EQ(BitmapImage::Dense(canvas), nullptr);
    // The written pixel is in the plain image, while the dense face is gone.
    EXPECT_EQ(PixelAt(*BitmapImage::Of(canvas), 0, 0), PlainColour(1, 1));
    // The DCs get back their earlier bitmaps before the canvas is loaded again and deleted.
    canvasDC.SelectObject(canvasPrevious);
    sourceDC.SelectObject(sourcePrevious);

    ASSERT_TRUE(canvas.LoadBitmap(withDenseFace));
    EXPECT_NE(BitmapImage::Dense(canvas), nullptr) << "a new load brings it back";
    canvas.DeleteObject();
    // Deleting the bitmap drops its dense face with it.
    EXPECT_EQ(BitmapImage::Dense(canvas), nullptr);
}

TEST(DenseFace, IsPartOfItsBitmapsDrawingObject)
{
    // The dense face adds no drawing object of its own. Loading counts one, and leaving the scope
    // returns to the count from before.
    const int before = LiveDrawingObjects();
    {
        CBitmap bitmap;
        ASSERT_TRUE(bitmap.LoadBitmap(withDenseFace));
        ASSERT_NE(BitmapImage::Dense(bitmap), nullptr);
        EXPECT_EQ(LiveDrawingObjects(), before + 1);
    }
    EXPECT_EQ(LiveDrawingObjects(), before);
}

} // namespace
