// Bitmaps loaded from one resource share its decoded picture, and drawing
// into one of them changes none of the others.
#include "platform/internal/DecodedBitmaps.h"
#include "platform/CBitmap.h"
#include "platform/CDC.h"
#include "platform/internal/BitmapImage.h"
#include "tests/platform/FixtureResources.h"
#include "tests/platform/support/BitmapSource.h"
#include "tests/platform/support/ImageProbe.h"
#include "tests/platform/support/TestBitmapFile.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace {

// The canvas and both other bitmaps load the gradient resource. Copying the quadrants onto the
// canvas turns its pixel 0,0 red, while the gradient's own 0,0 is RGB(0, 90, 7). The bitmaps
// loaded before and after must still read as the plain gradient, so the drawing reached only the
// canvas's copy of the shared picture.
TEST(DecodedBitmaps, ABitmapDrawnIntoLeavesTheOthersOfItsResourceAsDecoded)
{
    CBitmap before;
    ASSERT_TRUE(before.LoadBitmap(fixtureGradient));
    CBitmap canvas;
    ASSERT_TRUE(canvas.LoadBitmap(fixtureGradient));
    // The bitmap source's memory member is the device context that BitBlt copies from.
    BitmapSource source(fixtureQuadrants);
    CDC memory;
    memory.CreateCompatibleDC(nullptr);
    // SelectObject hands back the bitmap the context held before. Putting it back at the next step
    // detaches the canvas before its pixels are read.
    CBitmap* initial = memory.SelectObject(&canvas);
    ASSERT_TRUE(memory.BitBlt(0, 0, 3, 2, &source.memory, 0, 0, SRCCOPY));
    memory.SelectObject(initial);
    ASSERT_EQ(PixelAt(*BitmapImage::Of(canvas), 0, 0), RGB(255, 0, 0));

    // This bitmap is loaded only after the drawing, so it shows that a later load still gets the
    // decoded resource and not the canvas's altered pixels.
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

// Each row must give a null picture: a missing id, a string name, a null name, a file the reader
// refuses, or a bitmap's id asked for under another resource type.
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
    // The same id under ResourceType::Bitmap still decodes to 3 x 2. Its refusal as DenseBitmap
    // did not spoil the bitmap entry.
    EXPECT_EQ(DecodedBitmap(MAKEINTRESOURCE(fixtureGradient), ResourceType::Bitmap).size(), QSize(3, 2));
}

// Red follows x from 10, green follows y from 100, and blue follows both from 200. For example,
// 2,1 gives RGB(12, 101, 203), so a row read upside down or a swapped channel shows as a wrong
// pixel.
COLORREF Distinct(int x, int y)
{
    return RGB(static_cast<BYTE>(10 + x), static_cast<BYTE>(100 + y), static_cast<BYTE>(200 + x + y));
}

// A bitmap resource is the whole file, as the toolkit's BMP reader takes it.
TEST(DecodedBitmaps, AFileIsReadRowsBottomUpWithPaddingInBlueGreenRedOrder)
{
    // Three pixels of 3 bytes need one byte of padding per row.
    const QImage image = DecodeBitmapFile(MakeBitmapFile(3, 2, Distinct));
    ASSERT_EQ(image.size(), QSize(3, 2));
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(PixelAt(image, x, y), Distinct(x, y)) << "pixel " << x << "," << y;
    }
}

// Each row spoils a valid 3 x 3 file in one way. The offset 14 is the file header. The row "header
// cut short" keeps all but the last of the 40 info-header bytes, as "nothing after the headers" at
// 14 + 40 shows.
TEST(DecodedBitmaps, WhatIsNoBitmapFileDecodesToNothing)
{
    constexpr auto big = std::numeric_limits<std::int32_t>::max();
    const struct {
        const char* name;
        std::function<void(std::vector<unsigned char>&)> spoil;
    } rows[] = {
        {"empty", [](auto& b) { b.clear(); }},
        {"no file header", [](auto& b) { b.erase(b.begin(), b.begin() + 14); }},
        {"header cut short", [](auto& b) { b.resize(14 + 39); }},
        {"zero width", [](auto& b) { PutU32(b, BitmapField::width, 0); }},
        {"negative width", [](auto& b) { PutU32(b, BitmapField::width, static_cast<std::uint32_t>(-4)); }},
        {"zero height", [](auto& b) { PutU32(b, BitmapField::height, 0); }},
        {"two planes", [](auto& b) { PutU16(b, BitmapField::planes, 2); }},
        {"7 bits per pixel", [](auto& b) { PutU16(b, BitmapField::bitCount, 7); }},
        {"unknown compression", [](auto& b) { PutU32(b, BitmapField::compression, 9); }},
        {"size product overflows",
         [big](auto& b) {
             // Width and height of 2^31 - 1 each multiply to about 4.6e18 pixels, which no 32-bit
             // count can hold.
             PutU32(b, BitmapField::width, big);
             PutU32(b, BitmapField::height, big);
         }},
        {"nothing after the headers", [](auto& b) { b.resize(14 + 40); }},
    };
    for (const auto& row : rows) {
        // A fresh file for every row keeps one row's spoiling from adding to the next.
        auto bytes = MakeBitmapFile(3, 3, Distinct);
        row.spoil(bytes);
        EXPECT_TRUE(DecodeBitmapFile(bytes).isNull()) << row.name;
    }
}

} // namespace
