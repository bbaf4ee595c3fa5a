#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where a window of this size is centred: over a rectangle (the whole screen,
// or the window it belongs to), then moved the least distance that keeps it
// inside the work area (the screen less its panels and docks). A window
// larger than the work area keeps its top-left corner inside it. A top panel
// thus moves a centred window only if the window would reach under it.
QPoint CentredPosition(QSize window, const QRect& over, const QRect& workArea);
