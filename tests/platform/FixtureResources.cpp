/*
 * This file builds the platform tests' resource table: three bitmap files generated in memory and
 * listed under the ids declared in FixtureResources.h. Each file is made once, on the first call,
 * and kept in a function-local static for all later look-ups.
 */
#include "tests/platform/FixtureResources.h"

#include "platform/Resources.h"
#include "tests/platform/support/TestBitmapFile.h"

#include <vector>

COLORREF FixtureGradientColour(int x, int y)
{
    // Red grows with x and green with y, while blue stays 7. For example, 2,1 gives RGB(80, 150,
    // 7).
    return RGB(static_cast<BYTE>(40 * x), static_cast<BYTE>(90 + 60 * y), 7);
}

namespace {

std::vector<unsigned char> Quadrants()
{
    return MakeBitmapFile(2, 2, [](int x, int y) {
        static constexpr COLORREF colours[2][2] = {{RGB(255, 0, 0), RGB(0, 255, 0)},
                                                   {RGB(0, 0, 255), RGB(255, 255, 255)}};
        // The table is indexed [y][x], so the top row is red then green and the bottom row is blue
        // then white.
        return colours[y][x];
    });
}

std::vector<unsigned char> Malformed()
{
    auto bytes = MakeSolidBitmapFile(2, 2, RGB(1, 2, 3));
    // A valid 2 x 2 file with its bit count set to 7, which the reader refuses.
    PutU16(bytes, BitmapField::bitCount, 7);
    return bytes;
}

} // namespace

std::span<const ResourceEntry> ProgramResources()
{
    // The byte vectors are statics, so they outlive every call that returns the table.
    static const std::vector<unsigned char> gradient = MakeBitmapFile(3, 2, FixtureGradientColour);
    static const std::vector<unsigned char> malformed = Malformed();
    static const std::vector<unsigned char> quadrants = Quadrants();
    static const ResourceEntry entries[] = {
        {ResourceType::Bitmap, fixtureGradient, gradient},
        {ResourceType::Bitmap, fixtureMalformed, malformed},
        {ResourceType::Bitmap, fixtureQuadrants, quadrants},
    };
    return entries;
}
