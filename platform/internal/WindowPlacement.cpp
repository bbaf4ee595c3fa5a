#include "platform/internal/WindowPlacement.h"

#include <algorithm>

namespace {

// The start of a span of this length centred over [first, first + length),
// then kept inside [low, low + room) as far as the span fits.
int CentredStart(int span, int first, int length, int low, int room)
{
    const int centred = first + (length - span) / 2;
    return std::max(low, std::min(centred, low + room - span));
}

} // namespace

QPoint CentredPosition(QSize window, const QRect& over, const QRect& workArea)
{
    return QPoint(CentredStart(window.width(), over.left(), over.width(), workArea.left(), workArea.width()),
                  CentredStart(window.height(), over.top(), over.height(), workArea.top(), workArea.height()));
}
