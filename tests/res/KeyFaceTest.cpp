// The key faces beyond their flat colours: rounded corners, the hover face's grain and
// lighter right column, and the normal face darkening towards its right edge.

#include "tests/res/ColourChecks.h"
#include "tests/res/SkinBitmaps.h"
#include "tests/res/SkinColours.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

using namespace skin;

// The width of each key face at 1x, matching the 48 in the catalogue; every pixel coordinate below
// assumes it.
constexpr int kWidth = 48;

// The corner colours that one key face's rounded-corner check compares against.
struct KeyFace {
    const char* name;
    Rgb cornerNear; // the outer corner's colour, or for a range the end nearest the outline
    // The other end of the range; for a face with one flat corner colour it equals cornerNear.
    Rgb cornerFar;
};

// Only the normal face has a corner range; the pressed and hover corners are plain background, so
// both ends are kBackground.
constexpr std::array<KeyFace, 3> kFaces{{
    {"IDB_KEY_NORMAL", kKeyNormalCornerLow, kKeyNormalCornerHigh},
    {"IDB_KEY_PRESSED", kBackground, kBackground},
    {"IDB_KEY_HOVER", kBackground, kBackground},
}};

// The plain sum of the channels, from 0 to 765, used only to compare lightness between pixels.
int brightness(const Rgb& colour)
{
    return colour.red + colour.green + colour.blue;
}

// Next to each outer corner, along the top or bottom edge and along the side, the outline
// fades into the corner colour: neither pure outline nor pure corner.
TEST(KeyFaces, CornersAreRoundedWithIntermediateShades)
{
    // The corner pixels are checked only at 1x, where the face is 48 x 21.
    for (const KeyFace& face : kFaces) {
        const RgbImage& image = skinBitmap(face.name, 1);
        ASSERT_EQ(image.width, kWidth) << face.name;
        // Two pixels beside each corner of the 48 x 21 face: one on the top or bottom row, one on
        // the outer column, e.g. (46, 0) and (47, 1) at the top right.
        for (const auto& [x, y] : {std::pair{1, 0}, std::pair{0, 1}, std::pair{46, 0}, std::pair{47, 1},
                                   std::pair{1, 20}, std::pair{0, 19}, std::pair{46, 20}, std::pair{47, 19}}) {
            const Rgb colour = image.at(x, y);
            const std::string where = std::string(face.name) + " pixel (" + std::to_string(x) + ", " + std::to_string(y)
                + ") is ";
            EXPECT_TRUE(isBetween(colour, kKeyOutline, face.cornerFar)) << where << colour;
            EXPECT_NE(colour, kKeyOutline) << where << colour;
            // Keeps a corner-side pixel from being the corner colour itself; with near equal to
            // far, this rules out exactly kBackground.
            EXPECT_FALSE(isBetween(colour, face.cornerNear, face.cornerFar)) << where << colour;
        }
    }
}

// Counts grain pixels in rows 1 to 17, columns 4 to 45, i.e. 17 x 42 = 714 pixels at 1x.
TEST(KeyFaces, HoverGrainCoversAboutAThirdOfTheFill)
{
    const RgbImage& image = skinBitmap("IDB_KEY_HOVER", 1);
    ASSERT_EQ(image.width, kWidth);
    int grain = 0;
    int total = 0;
    for (int y = 1; y <= 17; ++y) {
        for (int x = 4; x <= 45; ++x) {
            grain += image.at(x, y) == kKeyHoverGrain ? 1 : 0;
            ++total;
        }
    }
    // Multiplying instead of dividing keeps the bounds exact: grain must lie between a quarter and
    // five twelfths of total, so 179 to 297 of 714.
    EXPECT_GE(grain * 12, total * 3) << grain << " of " << total;
    EXPECT_LE(grain * 12, total * 5) << grain << " of " << total;
}

TEST(KeyFaces, HoverRightmostInnerColumnIsALittleLighter)
{
    for (int scale : kSkinScales) {
        const RgbImage& image = skinBitmap("IDB_KEY_HOVER", scale);
        ASSERT_EQ(image.width, kWidth * scale);
        // Rows 4 to 16 at 1x; at 2x, rows 8 to 33, each 1x row being two pixel rows.
        for (int y = 4 * scale; y < 17 * scale; ++y) {
            // Column 46 at 1x; at 2x the left pixel of that column's pair.
            const Rgb colour = image.at(46 * scale, y);
            // The column must be lighter than the grain but not as light as kKeyHoverRow18.
            EXPECT_TRUE(isBetween(colour, kKeyHoverGrain, kKeyHoverRow18) && colour != kKeyHoverGrain)
                << scale << "x, row " << y << ": " << colour;
        }
    }
}

TEST(KeyFaces, NormalFillDarkensTowardsTheRightEdge)
{
    for (int scale : kSkinScales) {
        const RgbImage& image = skinBitmap("IDB_KEY_NORMAL", scale);
        ASSERT_EQ(image.width, kWidth * scale);
        // Rows 4 to 16; kKeyNormalRows starts at row 1, hence the index row - 1.
        for (int row = 4; row <= 16; ++row) {
            const Rgb rowColour = kKeyNormalRows[static_cast<std::size_t>(row - 1)];
            // The top pixel row of that row's block at the given scale.
            const int y = row * scale;
            // The last five columns before the outline, 42 to 46 at 1x and 84 to 93 at 2x; the
            // first is compared with its left neighbour at column 41 or 83.
            for (int x = 42 * scale; x < 47 * scale; ++x) {
                const Rgb colour = image.at(x, y);
                // No channel may be lighter than the row's flat colour.
                EXPECT_TRUE(colour.red <= rowColour.red && colour.green <= rowColour.green
                            && colour.blue <= rowColour.blue)
                    << scale << "x, pixel (" << x << ", " << y << ") " << colour << " is lighter than " << rowColour;
                EXPECT_LE(brightness(colour), brightness(image.at(x - 1, y)))
                    << scale << "x, pixel (" << x << ", " << y << ") lighter than its left neighbour";
            }
            const Rgb last = image.at(47 * scale - 1, y);
            EXPECT_LT(brightness(last), brightness(rowColour)) << scale << "x, row " << row;
            // The last column must be darker than the row but keep over nine tenths of its
            // brightness: row 4 is {250, 250, 249}, sum 749, and 749 * 9 / 10 = 674, so the sum
            // must be 675 to 748.
            EXPECT_GT(brightness(last), brightness(rowColour) * 9 / 10) << scale << "x, row " << row << ": too dark";
        }
    }
}

} // namespace
