/*
 * Counts how many drawing objects are still alive after a window has been repainted a given number
 * of times.
 */
#include "tests/platform/support/RepaintLeak.h"

#include "platform/internal/DrawingObjectCount.h"

#include <QWidget>

int DrawingObjectsLeftByRepainting(QWidget& window, int times)
{
    // A grab before counting renders the window once, so objects made by its first paint are not
    // blamed on the loop.
    static_cast<void>(window.grab());
    const int before = LiveDrawingObjects();
    for (int paint = 0; paint < times; ++paint)
        window.repaint();
    static_cast<void>(window.grab());
    return LiveDrawingObjects() - before;
}
