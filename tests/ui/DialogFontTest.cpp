// The dialog's font from the face its template names. Face names compare
// without regard to case, so a face spelt in any case gets the same font as the
// exact spelling: the same installed face and, for the bitmap face, the same
// snapped size.
#include "platform/internal/dialog/DialogBuilder.h"

#include <gtest/gtest.h>

#include <QFont>

namespace {

struct FaceRow {
    const char* face;
    int points;
    const char* family;
    int pixels;
};

QFont FontOfDialogIn(const char* face, int points)
{
    const DialogTemplate dialogTemplate{0, points, face, 0, 0, 100, 50, {}};
    return BuildDialogWindow(dialogTemplate).window->font();
}

TEST(DialogFontTest, TheFaceInAnyCaseGivesTheFontOfItsExactSpelling)
{
    // At 96 dpi 9 points are 12 pixels; the bitmap face draws them with its
    // 8-point face, 11 pixels, and 11 points with its 10-point face, 13.
    const FaceRow rows[] = {
        {"MS Sans Serif", 9, "DejaVu Sans", 11},
        {"ms sans serif", 9, "DejaVu Sans", 11},
        {"MS SANS SERIF", 11, "DejaVu Sans", 13},
        {"verdana", 9, "DejaVu Sans", 12},
        {"Tahoma", 9, "Tahoma", 12},
    };
    for (const FaceRow& row : rows) {
        const QFont font = FontOfDialogIn(row.face, row.points);
        EXPECT_EQ(font.family(), row.family) << row.face << " at " << row.points << " points";
        EXPECT_EQ(font.pixelSize(), row.pixels) << row.face << " at " << row.points << " points";
    }
}

} // namespace
