// The group box draws its frame on the dialog's own background: nothing of
// the toolkit style's fill inside, and a title set into the top line.
#include "platform/internal/dialog/GroupBoxControl.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPalette>
#include <QWidget>

namespace {

const QColor kDialogColour(204, 235, 255);

// A 131 x 39 box on a dialog in the calculator's colours, as drawn.
struct Box {
    QWidget dialog;
    GroupBoxControl box;
    QImage image;
    int topLine;

    explicit Box(const QString& title)
        : box(title, &dialog)
    {
        QPalette palette = dialog.palette();
        palette.setColor(QPalette::Window, kDialogColour);
        palette.setColor(QPalette::WindowText, Qt::black);
        dialog.setPalette(palette);
        dialog.resize(200, 100);
        box.setGeometry(10, 10, 131, 39);
        image = box.grab().toImage();
        topLine = box.fontMetrics().height() / 2;
    }

    int PixelsOnRow(int y, int from, int to, const QColor& colour) const
    {
        int count = 0;
        for (int x = from; x <= to; ++x)
            count += image.pixelColor(x, y) == colour ? 1 : 0;
        return count;
    }
};

TEST(GroupBoxTest, DrawsOnlyAFrameAroundTheDialogColour)
{
    const Box untitled(QString{});
    const QColor frame = untitled.image.pixelColor(0, untitled.topLine);
    EXPECT_NE(frame, kDialogColour);
    EXPECT_EQ(untitled.PixelsOnRow(untitled.topLine, 0, 130, frame), 131);
    EXPECT_EQ(untitled.PixelsOnRow(38, 0, 130, frame), 131);
    for (int y = untitled.topLine + 1; y < 38; ++y) {
        EXPECT_EQ(untitled.image.pixelColor(130, y), frame) << "right edge, row " << y;
        EXPECT_EQ(untitled.PixelsOnRow(y, 1, 129, kDialogColour), 129) << "inside, row " << y;
    }
    for (int y = 0; y < untitled.topLine; ++y)
        EXPECT_EQ(untitled.PixelsOnRow(y, 0, 130, kDialogColour), 131) << "above the frame, row " << y;
}

TEST(GroupBoxTest, ATitleInterruptsTheTopLineNearTheLeft)
{
    const Box titled(QStringLiteral("Mode"));
    const QColor frame = titled.image.pixelColor(0, titled.topLine);
    const int titleWidth = titled.box.fontMetrics().horizontalAdvance(QStringLiteral("Mode"));
    // The line runs into the left corner, stops for the title and goes on after it.
    EXPECT_EQ(titled.PixelsOnRow(titled.topLine, 0, 4, frame), 5);
    EXPECT_EQ(titled.PixelsOnRow(titled.topLine, 8, 8 + titleWidth, frame), 0);
    EXPECT_EQ(titled.PixelsOnRow(titled.topLine, 8 + titleWidth + 4, 130, frame), 130 - titleWidth - 11);
    int dark = 0;
    for (int y = 0; y < titled.box.fontMetrics().height(); ++y)
        dark += titled.PixelsOnRow(y, 8, 8 + titleWidth, Qt::black);
    EXPECT_GT(dark, 10) << "the title is drawn in the dialog's text colour";
}

} // namespace
