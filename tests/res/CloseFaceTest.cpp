// The close faces: the title band continued behind a white cross, the cross where it
// belongs in each face, and the hover square lightening downwards.

#include "tests/res/ColourChecks.h"
#include "tests/res/SkinBitmaps.h"
#include "tests/res/SkinColours.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

using namespace skin;

constexpr int kCrossSize = 9;
// 'X' marks a white pixel and '-' a background pixel. The rows hold 4+6+6+5+3+5+6+6+4 = 45 whites,
// the count the second test checks.
constexpr std::array<const char*, kCrossSize> kCross{
    "XX-----XX", "XXX---XXX", "-XXX-XXX-", "--XXXXX--", "---XXX---", "--XXXXX--", "-XXX-XXX-", "XXX---XXX", "XX-----XX",
};

// Holds the top-left corner of the face's 9 by 9 cross box in 1x pixels, and whether the hover
// square surrounds the cross.
struct CloseFace {
    const char* name;
    int crossLeft;
    int crossTop;
    bool hoverSquare;
};

// The pressed face moves its cross one pixel right and one down, compared with the other two
// faces.
constexpr std::array<CloseFace, 3> kFaces{{
    {"IDB_CLOSE_NORMAL", 7, 6, false},
    {"IDB_CLOSE_HOVER", 7, 6, true},
    {"IDB_CLOSE_PRESSED", 8, 7, false},
}};

// The box is half-open at its far ends: for the normal face it covers columns 7 to 15 and rows 6
// to 14.
bool inCrossBox(const CloseFace& face, int x, int y)
{
    return x >= face.crossLeft && x < face.crossLeft + kCrossSize && y >= face.crossTop
        && y < face.crossTop + kCrossSize;
}

// Pixels whose colours are drawn to taste: the ramps of rows 1 and 20 and the hover square.
bool isShaded(const CloseFace& face, int x, int y)
{
    // Row 1 from column 4 to 18, row 20 from column 19 to 23, and on the hover face the square
    // from (4, 3) to (18, 17).
    const bool highlight = y == 1 && x >= 4 && x <= 18;
    const bool bottomEnd = y == 20 && x >= 19 && x <= 23;
    const bool square = face.hoverSquare && x >= 4 && x <= 18 && y >= 3 && y <= 17;
    return highlight || bottomEnd || square;
}

TEST(CloseFaces, BackgroundContinuesTheTitleRowsToANavyRightColumn)
{
    for (int scale : kSkinScales) {
        for (const CloseFace& face : kFaces) {
            const RgbImage& image = skinBitmap(face.name, scale);
            ASSERT_EQ(image.width, 25 * scale) << face.name;
            for (int y = 0; y < image.height; ++y) {
                for (int x = 0; x < image.width; ++x) {
                    // Each drawn pixel maps back to its 1x pixel: at 2x, pixel (13, 9) is column
                    // 6, row 4.
                    const int column = x / scale;
                    const int row = y / scale;
                    // Cross pixels and shaded pixels are left to the other tests in this file and
                    // to the colour spans.
                    if (inCrossBox(face, column, row) || isShaded(face, column, row)) {
                        continue;
                    }
                    // Column 24 is navy from top to bottom; every other column takes its row's
                    // title colour.
                    const Rgb expected = column == 24 ? kNavy : kTitleRows[static_cast<std::size_t>(row)];
                    ASSERT_EQ(image.at(x, y), expected)
                        << face.name << " at " << scale << "x, pixel (" << x << ", " << y << ")";
                }
            }
        }
    }
}

TEST(CloseFaces, CrossIsExactlyFortyFiveWhitePixelsInItsBox)
{
    for (const CloseFace& face : kFaces) {
        const RgbImage& image = skinBitmap(face.name, 1);
        ASSERT_EQ(image.width, 25) << face.name;
        int whites = 0;
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                const Rgb colour = image.at(x, y);
                // Whites are counted over the whole image, so a white pixel outside the box also
                // breaks the total of 45.
                whites += colour == kWhite ? 1 : 0;
                if (!inCrossBox(face, x, y)) {
                    continue;
                }
                // The pattern is indexed relative to the box: for the pressed face, pixel (10, 9)
                // reads kCross[2][2], an 'X'.
                const bool crossed =
                    kCross[static_cast<std::size_t>(y - face.crossTop)][static_cast<std::size_t>(x - face.crossLeft)]
                    == 'X';
                const std::string where = std::string(face.name) + " pixel (" + std::to_string(x) + ", "
                    + std::to_string(y) + ")";
                if (crossed) {
                    EXPECT_EQ(colour, kWhite) << where;
                } else if (face.hoverSquare) {
                    EXPECT_TRUE(isBetween(colour, kHoverFillTop, kHoverFillBottom)) << where << " is " << colour;
                } else {
                    EXPECT_EQ(colour, kTitleRows[static_cast<std::size_t>(y)]) << where;
                }
            }
        }
        EXPECT_EQ(whites, 45) << face.name;
    }
}

// At 2x the cross is drawn anew, softened at its edges: its diagonals are solid white and
// nothing outside its box is white.
TEST(CloseFaces, HighDensityCrossStaysInItsBox)
{
    for (const CloseFace& face : kFaces) {
        const RgbImage& image = skinBitmap(face.name, 2);
        ASSERT_EQ(image.width, 50) << face.name;
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                // Halving maps each 2x pixel to its 1x pixel, and any white outside the box stops
                // the test for that face.
                if (!inCrossBox(face, x / 2, y / 2)) {
                    ASSERT_NE(image.at(x, y), kWhite) << face.name << " pixel (" << x << ", " << y << ")";
                }
            }
        }
        // The check walks the 18 device rows of the box. For the normal face, step 0 checks (14,
        // 12) on the diagonal and (31, 12) on the antidiagonal.
        for (int step = 0; step < 2 * kCrossSize; ++step) {
            const int left = 2 * face.crossLeft;
            const int top = 2 * face.crossTop + step;
            EXPECT_EQ(image.at(left + step, top), kWhite) << face.name << " diagonal step " << step;
            EXPECT_EQ(image.at(left + 2 * kCrossSize - 1 - step, top), kWhite)
                << face.name << " antidiagonal step " << step;
        }
    }
}

TEST(CloseFaces, HoverSquareLightensDownwards)
{
    for (int scale : kSkinScales) {
        const RgbImage& image = skinBitmap("IDB_CLOSE_HOVER", scale);
        ASSERT_EQ(image.height, 21 * scale);
        // The sampled columns are the square's left outline, the first fill column, and the last
        // device pixel of 1x column 17, just inside the right outline.
        for (int x : {4 * scale, 5 * scale, 17 * scale + scale - 1}) {
            // Each pixel from 1x row 4 through row 16 is compared with the one above it. The walk
            // stops before row 17, the bottom outline.
            for (int y = 4 * scale + 1; y < 17 * scale; ++y) {
                const Rgb above = image.at(x, y - 1);
                const Rgb here = image.at(x, y);
                // No channel may drop going down, and equal neighbours pass.
                EXPECT_TRUE(here.red >= above.red && here.green >= above.green && here.blue >= above.blue)
                    << scale << "x, column " << x << ": row " << y << " " << here << " is darker than " << above;
            }
        }
    }
}

} // namespace
