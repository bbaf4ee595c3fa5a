// Dragging the captionless window by its background, its painted caption bar,
// its labels and its group box; never by a control that takes the mouse.
#include "res/CalcDlgIds.h"
#include "tests/ui/CalcDialogFixture.h"

#include <QCoreApplication>
#include <QWidget>

namespace {

// `moves` says whether a drag that starts at `press` must carry the window along with the pointer.
struct DragRow {
    const char* where;
    QPoint press;
    bool moves;
};

TEST_F(CalcDialogTest, DraggingTheBackgroundMovesTheWindow)
{
    const DragRow rows[] = {
        {"caption bar", {100, 10}, true}, {"background", {5, 150}, true},    {"label Express", {20, 260}, true},
        {"help text", {100, 290}, true},  {"group box", {10, 244}, true},    {"key 7", {158, 105}, false},
        {"field a1", {200, 226}, false},  {"radio Angle", {30, 231}, false}, {"Close", {330, 10}, false},
    };
    const QPoint distance(30, 20);
    for (const DragRow& row : rows) {
        const QPoint start = Window().pos();
        m_pointer->MoveTo(row.press);
        m_pointer->Press(row.press);
        QCoreApplication::processEvents();
        m_pointer->MoveTo(row.press + distance);
        QCoreApplication::processEvents();
        // When the window follows the pointer, the pointer lies over the press point of the window
        // again, so the release is sent there. Otherwise the release stays where the pointer was
        // moved.
        const QPoint released = row.moves ? row.press : row.press + distance;
        m_pointer->Release(released);
        QCoreApplication::processEvents();
        EXPECT_EQ(Window().pos(), row.moves ? start + distance : start) << row.where;
        // A row that ends the dialog stops the loop, since later rows would have nothing to drag.
        // The check after the loop then reports it.
        if (!Window().isVisible())
            break;
    }
    EXPECT_TRUE(Window().isVisible()) << "a drag ended the dialog";
}

// A press and release with no movement in between must not start a drag, even when the pointer
// moves over the window afterwards.
TEST_F(CalcDialogTest, AClickOnTheBackgroundDoesNotMoveTheWindow)
{
    const QPoint start = Window().pos();
    m_pointer->MoveTo({100, 10});
    m_pointer->Click({100, 10});
    QCoreApplication::processEvents();
    m_pointer->MoveTo({160, 60});
    QCoreApplication::processEvents();
    EXPECT_EQ(Window().pos(), start);
}

} // namespace
