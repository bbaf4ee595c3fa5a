/*
 * Checks rectangles of skin bitmaps against colour ranges. isBetween tests each channel against
 * two bounds given in either order. spanHolds scales a span's inclusive 1x bounds up to the drawn
 * bitmap, fails a span that reaches past the bitmap, and otherwise reports the first pixel, row by
 * row, that falls outside the range.
 */
#include "tests/res/ColourChecks.h"

#include "tests/res/SkinBitmaps.h"

#include <algorithm>

namespace {

bool channelBetween(int value, int first, int second)
{
    // The order of the bounds does not matter: 10 lies between 20 and 5 just as it lies between 5
    // and 20.
    return std::min(first, second) <= value && value <= std::max(first, second);
}

} // namespace

bool isBetween(const Rgb& colour, const Rgb& from, const Rgb& to)
{
    return channelBetween(colour.red, from.red, to.red) && channelBetween(colour.green, from.green, to.green)
        && channelBetween(colour.blue, from.blue, to.blue);
}

::testing::AssertionResult spanHolds(const ColourSpan& span, int scale)
{
    const RgbImage& image = skinBitmap(span.bitmap, scale);
    // An inclusive 1x bound becomes the last device pixel it covers: right 18 at 2x is 19 * 2 - 1
    // = 37.
    const int right = (span.right + 1) * scale - 1;
    const int bottom = (span.bottom + 1) * scale - 1;
    if (right >= image.width || bottom >= image.height) {
        return ::testing::AssertionFailure() << span.what << " at " << scale << "x: " << span.bitmap << " is "
                                             << image.width << " x " << image.height << ", too small for the span";
    }
    for (int y = span.top * scale; y <= bottom; ++y) {
        for (int x = span.left * scale; x <= right; ++x) {
            const Rgb colour = image.at(x, y);
            if (!isBetween(colour, span.from, span.to)) {
                auto failure = ::testing::AssertionFailure();
                failure << span.what << " at " << scale << "x: pixel (" << x << ", " << y << ") is " << colour;
                // When both bounds are the same colour, the message reports it as an exact
                // expected colour.
                if (span.from == span.to) {
                    return failure << ", expected " << span.from;
                }
                return failure << ", expected between " << span.from << " and " << span.to;
            }
        }
    }
    return ::testing::AssertionSuccess();
}
