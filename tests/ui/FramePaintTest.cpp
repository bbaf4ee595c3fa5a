// What the window paints: the frame pieces in their rectangles, the white
// caption, the Close face, the dialog colours, and no drawing object left over.
#include "platform/CBitmap.h"
#include "platform/internal/BitmapImage.h"
#include "res/CalcDlgIds.h"
#include "res/SkinBitmapIds.h"
#include "tests/platform/support/ImageProbe.h"
#include "tests/platform/support/RepaintLeak.h"
#include "tests/ui/CalcDialogFixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace {

constexpr COLORREF kNavy = RGB(30, 62, 147);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kDialogBlue = RGB(204, 235, 255);

// One pixel probe: a position in the grabbed client area, the colour expected there, and a label
// for failure messages.
struct PixelRow {
    int x;
    int y;
    COLORREF colour;
    const char* where;
};

// The client area is 344 x 345: W - 25 = 319, H - 5 = 340.
TEST_F(CalcDialogTest, FramePiecesFillTheirRectangles)
{
    // Single pixels on each frame piece. Outer rows and columns are navy, and inner ones show the
    // bevel colours. The last two rows check that the dialog background shows inside the frame.
    const PixelRow rows[] = {
        {0, 0, kNavy, "caption bar, left end, top row"},
        {1, 10, RGB(65, 200, 241), "caption bar, left end, bevel"},
        {250, 0, kNavy, "caption bar, top row"},
        {250, 1, RGB(153, 213, 246), "caption bar, row 1"},
        {250, 10, RGB(42, 135, 222), "caption bar, row 10"},
        {318, 20, RGB(79, 147, 213), "caption bar, last column, last row"},
        {0, 100, kNavy, "left edge, outer column"},
        {1, 100, RGB(170, 225, 255), "left edge, middle column"},
        {2, 100, RGB(56, 146, 220), "left edge, inner column"},
        {341, 100, RGB(81, 171, 240), "right edge, inner column"},
        {343, 100, kNavy, "right edge, outer column"},
        {100, 340, kDialogBlue, "bottom edge, row 0"},
        {100, 342, RGB(67, 155, 237), "bottom edge, row 2"},
        {100, 344, kNavy, "bottom edge, bottom row"},
        {4, 340, RGB(210, 237, 255), "bottom-left corner, top-right pixel"},
        {0, 344, kNavy, "bottom-left corner"},
        {339, 340, RGB(209, 238, 255), "bottom-right corner, top-left pixel"},
        {343, 344, kNavy, "bottom-right corner"},
        {5, 40, kDialogBlue, "background beside the result field"},
        {338, 150, kDialogBlue, "background beside the keypad"},
    };
    const QImage image = Grab();
    for (const PixelRow& row : rows)
        EXPECT_EQ(ColourText(PixelAt(image, row.x, row.y)), ColourText(row.colour)) << row.where;
}

// The Close button shows its normal face at its own size, without a caption,
// in the 25 x 21 pixels the caption bar leaves free.
TEST_F(CalcDialogTest, CloseShowsItsFaceInTheTopRightCorner)
{
    // 319 is the client width 344 minus the button's 25, which puts the button flush with the
    // right edge.
    EXPECT_EQ(Control(IDC_CLOSE).geometry(), QRect(319, 0, 25, 21));
    CBitmap face;
    ASSERT_TRUE(face.LoadBitmap(UINT{IDB_CLOSE_NORMAL}));
    const QImage expected = *BitmapImage::Of(face);
    const QImage image = Grab();
    // Compares every pixel of the 25 x 21 face. ASSERT stops at the first mismatch, so one bad
    // face does not flood the output.
    for (int y = 0; y < 21; ++y) {
        for (int x = 0; x < 25; ++x)
            ASSERT_EQ(PixelAt(image, 319 + x, y), PixelAt(expected, x, y)) << "at " << x << ", " << y;
    }
    // Close alone draws no caption. Each other skinned button draws one over its face.
    EXPECT_FALSE(m_dialog.SkinButton(IDC_CLOSE).m_bDrawCaption);
    for (const int id : CCalcDlg::kSkinButtonIds) {
        if (id != IDC_CLOSE) {
            EXPECT_TRUE(m_dialog.SkinButton(id).m_bDrawCaption) << "control " << id;
        }
    }
}

// Every other skinned button shows the normal key face at rest, stretched over the whole
// button: along its edges, which the caption leaves alone, it is the face pixel for pixel, except
// where a neighbouring key overlaps it.
TEST_F(CalcDialogTest, EveryKeyShowsTheNormalFaceAtRest)
{
    CBitmap face;
    ASSERT_TRUE(face.LoadBitmap(UINT{IDB_KEY_NORMAL}));
    const QImage image = Grab();
    // Every skinned button's rectangle is collected, Close included, so overlaps with any
    // neighbour can be skipped.
    std::vector<QRect> buttons;
    for (const int id : CCalcDlg::kSkinButtonIds) {
        buttons.push_back(Control(id).geometry());
    }
    for (const int id : CCalcDlg::kSkinButtonIds) {
        if (id == IDC_CLOSE) {
            continue;
        }
        const QRect area = Control(id).geometry();
        const auto overlapped = [&](QPoint point) {
            return std::ranges::any_of(buttons,
                                       [&](const QRect& other) { return other != area && other.contains(point); });
        };
        // The expected image is the key face stretched to this button's size, the way the button
        // draws it.
        QImage expected(area.size(), QImage::Format_RGB32);
        QPainter(&expected).drawImage(QRectF(expected.rect()), *BitmapImage::Of(face));
        int compared = 0;
        int differing = 0;
        for (int y = 0; y < area.height(); ++y) {
            for (int x = 0; x < area.width(); ++x) {
                const QPoint point = area.topLeft() + QPoint(x, y);
                // Only a two-pixel band round the edge is compared, since the caption leaves it
                // alone. For a 41 x 24 key that is rows 0, 1, 22 and 23 and columns 0, 1, 39 and
                // 40.
                const bool edge = y < 2 || y >= area.height() - 2 || x < 2 || x >= area.width() - 2;
                if (!edge || overlapped(point)) {
                    continue;
                }
                ++compared;
                differing += PixelAt(image, point.x(), point.y()) != PixelAt(expected, x, y) ? 1 : 0;
            }
        }
        // This guards against overlaps skipping nearly everything. A 41-pixel-wide key needs more
        // than 82 compared pixels, and its top and bottom bands alone give up to 164.
        EXPECT_GT(compared, area.width() * 2) << "control " << id;
        EXPECT_EQ(differing, 0) << "control " << id;
    }
}

// Counts pure white pixels. QRect's right() and bottom() are inclusive, so the loops cover exactly
// the width by height pixels.
int WhitePixels(const QImage& image, const QRect& area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            count += PixelAt(image, x, y) == kWhite ? 1 : 0;
    }
    return count;
}

// White letters from (10, 5) on, with the caption bar showing between them.
TEST_F(CalcDialogTest, TheCaptionIsWhiteTextOverTheCaptionBar)
{
    const QImage image = Grab();
    // The band where the caption letters fall: x 10 to 309 and y 5 to 20.
    const QRect text(10, 5, 300, 16);
    EXPECT_GT(WhitePixels(image, text), 100);
    // Nothing white left of x 10 or above row 5, so the text starts where the frame leaves room
    // for it.
    EXPECT_EQ(WhitePixels(image, QRect(0, 0, 10, 21)), 0);
    EXPECT_EQ(WhitePixels(image, QRect(0, 0, 319, 5)), 0);
    // Row 10 at x 10 still shows the caption bar's own row-10 colour, the same colour as at (250,
    // 10).
    EXPECT_EQ(ColourText(PixelAt(image, 10, 10)), ColourText(RGB(42, 135, 222))) << "left of the first letter";

    // With an empty window text the band has no white at all, so the letters come from the window
    // text and not from the bitmap.
    m_dialog.SetWindowText(CString());
    EXPECT_EQ(WhitePixels(Grab(), text), 0) << "the caption is the window text";
}

TEST_F(CalcDialogTest, RepeatedPaintingLeavesNoDrawingObjectBehind)
{
    // Repaints the window 20 times and counts drawing objects that are still held afterwards.
    EXPECT_EQ(DrawingObjectsLeftByRepainting(Window(), 20), 0);
}

TEST_F(CalcDialogTest, LabelsAndModeControlsUseTheDialogColoursAndFieldsTheSystems)
{
    for (const char* caption : {"a1", "Express", "Angle", "Inv"}) {
        // childAt finds the widget painted at the control's centre. If it finds none, the window's
        // own palette is what colours that spot.
        const QWidget* control = Window().childAt(Control(ControlWithCaption(caption)).geometry().center());
        const QPalette palette = control != nullptr ? control->palette() : Window().palette();
        EXPECT_EQ(palette.color(QPalette::Window), QColor(204, 235, 255)) << caption;
        EXPECT_EQ(palette.color(QPalette::WindowText), QColor(0, 0, 0)) << caption;
    }
    // The edit fields keep the application palette's base and text colours rather than the dialog
    // colours.
    const QPalette system = QApplication::palette();
    for (const int id : {IDC_RESULT, IDC_A1, IDC_EXPRESS}) {
        EXPECT_EQ(Control(id).palette().color(QPalette::Base), system.color(QPalette::Base)) << id;
        EXPECT_EQ(Control(id).palette().color(QPalette::Text), system.color(QPalette::Text)) << id;
    }
}

} // namespace
