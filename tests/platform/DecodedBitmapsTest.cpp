// Bitmaps loaded from one resource share its decoded picture, and drawing
// into one of them changes none of the others.
#include "platform/internal/DecodedBitmaps.h"
#include "platform/CBitmap.h"
#include "platform/CDC.h"
#include "platform/internal/BitmapImage.h"
#include "tests/platform/FixtureResources.h"
#include "tests/platform/support/BitmapSource.h"
#include "tests/platform/support/ImageProbe.h"

#include <gtest/gtest.h>

namespace {

TEST(DecodedBitmaps, ABitmapDrawnIntoLeavesTheOthersOfItsResourceAsDecoded)
{
    CBitmap before;
    ASSERT_TRUE(before.LoadBitmap(fixtureGradient));
    CBitmap canvas;
    ASSERT_TRUE(canvas.LoadBitmap(fixtureGradient));
    BitmapSource source(fixtureQuadrants);
    CDC memory;
    memory.CreateCompatibleDC(nullptr);
    CBitmap* initial = memory.SelectObject(&canvas);
    ASSERT_TRUE(memory.BitBlt(0, 0, 3, 2, &source.memory, 0, 0, SRCCOPY));
    memory.SelectObject(initial);
    ASSERT_EQ(PixelAt(*BitmapImage::Of(canvas), 0, 0), RGB(255, 0, 0));

    CBitmap after;
    ASSERT_TRUE(after.LoadBitmap(fixtureGradient));
    for (const CBitmap* bitmap : {&before, &after}) {
        for (int y = 0; y < 2; ++y) {
            for (int x = 0; x < 3; ++x) {
                EXPECT_EQ(PixelAt(*BitmapImage::Of(*bitmap), x, y), FixtureGradientColour(x, y))
                    << (bitmap == &before ? "loaded before" : "loaded after") << ", pixel " << x << "," << y;
            }
        }
    }
}

TEST(DecodedBitmaps, NothingIsDecodedForWhatIsNoBitmapResource)
{
    const struct {
        const char* name;
        LPCTSTR resource;
        ResourceType type;
    } rows[] = {
        {"no such id", MAKEINTRESOURCE(999), ResourceType::Bitmap},
        {"string name", u"IDB_ANYTHING", ResourceType::Bitmap},
        {"null name", nullptr, ResourceType::Bitmap},
        {"malformed bitmap", MAKEINTRESOURCE(fixtureMalformed), ResourceType::Bitmap},
        {"a bitmap's id as another type", MAKEINTRESOURCE(fixtureGradient), ResourceType::DenseBitmap},
    };
    for (const auto& row : rows) {
        // Asked twice: a refusal is kept as well as a picture.
        EXPECT_TRUE(DecodedBitmap(row.resource, row.type).isNull()) << row.name;
        EXPECT_TRUE(DecodedBitmap(row.resource, row.type).isNull()) << row.name;
    }
    EXPECT_EQ(DecodedBitmap(MAKEINTRESOURCE(fixtureGradient), ResourceType::Bitmap).size(), QSize(3, 2));
}

} // namespace
