#include "platform/internal/dialog/GroupBoxControl.h"

#include <QPainter>

namespace {

// Where a title starts, and the gap the frame leaves on either side of it.
constexpr int kTitleLeft = 8;
constexpr int kTitleGap = 2;

} // namespace

GroupBoxControl::GroupBoxControl(const QString& title, QWidget* parent)
    : QGroupBox(title, parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void GroupBoxControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    // A line a shade darker than the background, as a quiet divider.
    painter.setPen(palette().color(QPalette::Window).darker(110));
    painter.drawRect(rect().adjusted(0, metrics.height() / 2, -1, -1));
    if (title().isEmpty()) {
        return;
    }
    const QRect titleRect(kTitleLeft, 0, metrics.horizontalAdvance(title()), metrics.height());
    painter.fillRect(titleRect.adjusted(-kTitleGap, 0, kTitleGap, 0), palette().window());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(titleRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, title());
}
