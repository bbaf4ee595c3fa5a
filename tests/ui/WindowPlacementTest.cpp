// Centring a window: over the whole screen, then kept inside the work area.
#include "platform/internal/WindowPlacement.h"

#include <gtest/gtest.h>

namespace {

struct PlacementRow {
    const char* setting;
    QSize window;
    QRect screen;
    QRect workArea;
    QPoint expected;
};

TEST(WindowPlacementTest, CentresOverTheScreenAndKeepsInsideTheWorkArea)
{
    const QSize calculator(344, 345);
    const QRect screen(0, 0, 1024, 768);
    // Centred on the screen, the window goes to (1024-344)/2 = 340 and (768-345)/2 = 211. A work
    // area starting at y 300 pushes it down to 300. One ending at 468 pulls it up to 468-345 =
    // 123. One ending at x 600 gives 600-344 = 256. A window too large for the work area is pinned
    // to its top-left corner (0, 40). On the second screen the result is 1024+468 = 1492 and 339.
    const PlacementRow rows[] = {
        {"no panels", calculator, screen, screen, {340, 211}},
        {"a top panel clear of the window", calculator, screen, {0, 40, 1024, 728}, {340, 211}},
        {"a left dock clear of the window", calculator, screen, {100, 0, 924, 768}, {340, 211}},
        {"a top panel the window would reach under", calculator, screen, {0, 300, 1024, 468}, {340, 300}},
        {"a bottom panel the window would reach under", calculator, screen, {0, 0, 1024, 468}, {340, 123}},
        {"a right dock the window would reach under", calculator, screen, {0, 0, 600, 768}, {256, 211}},
        {"a window larger than the work area", {1200, 900}, screen, {0, 40, 1024, 728}, {0, 40}},
        {"a second screen to the right", calculator, {1024, 0, 1280, 1024}, {1024, 0, 1280, 1024}, {1492, 339}},
    };
    for (const PlacementRow& row : rows)
        EXPECT_EQ(CentredPosition(row.window, row.screen, row.workArea), row.expected) << row.setting;
}

} // namespace
