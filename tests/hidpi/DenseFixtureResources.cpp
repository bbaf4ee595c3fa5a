/*
 * Builds the dense-screen tests' resource table from bitmap files made in memory. It pairs
 * ordinary and dense bitmaps under the ids the header declares. The bytes and the table are built
 * on the first call and then kept for the whole run.
 */
#include "tests/hidpi/DenseFixtureResources.h"

#include "platform/Resources.h"
#include "tests/platform/support/TestBitmapFile.h"

#include <vector>

// For x and y of 0 or 1, each of red and green is 100 or 200 and blue is 0, while DenseColour
// always has blue 255, so the two kinds never share a colour.
COLORREF PlainColour(int x, int y)
{
    return RGB(static_cast<BYTE>(100 + 100 * x), static_cast<BYTE>(100 + 100 * y), 0);
}

COLORREF DenseColour(int x, int y)
{
    return RGB(static_cast<BYTE>(10 + 60 * x), static_cast<BYTE>(10 + 60 * y), 255);
}

std::span<const ResourceEntry> ProgramResources()
{
    static const std::vector<unsigned char> plain = MakeBitmapFile(2, 2, PlainColour);
    static const std::vector<unsigned char> dense = MakeBitmapFile(4, 4, DenseColour);
    static const std::vector<unsigned char> wrongSize = MakeBitmapFile(3, 3, DenseColour);
    // A good 4 x 4 dense file whose bit-count field is then overwritten with 7, so only that field
    // differs from the dense entry.
    static const std::vector<unsigned char> malformed = [] {
        auto bytes = MakeBitmapFile(4, 4, DenseColour);
        PutU16(bytes, BitmapField::bitCount, 7);
        return bytes;
    }();
    // Static, so the returned span stays valid after the call; noDenseFace has no dense entry and
    // denseOnly has no plain one.
    static const ResourceEntry entries[] = {
        {ResourceType::Bitmap, withDenseFace, plain},  {ResourceType::DenseBitmap, withDenseFace, dense},
        {ResourceType::Bitmap, wrongDenseSize, plain}, {ResourceType::DenseBitmap, wrongDenseSize, wrongSize},
        {ResourceType::Bitmap, noDenseFace, plain},    {ResourceType::DenseBitmap, denseOnly, dense},
        {ResourceType::Bitmap, malformedDense, plain}, {ResourceType::DenseBitmap, malformedDense, malformed},
    };
    return entries;
}
