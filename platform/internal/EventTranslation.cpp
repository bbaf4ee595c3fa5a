#include "platform/internal/EventTranslation.h"

#include "platform/internal/MouseCapture.h"

#include <QMouseEvent>
#include <QResizeEvent>
#include <QWidget>

namespace {

UINT KeyFlags(const QSinglePointEvent& event)
{
    UINT flags = 0;
    if (event.buttons() & Qt::LeftButton) {
        flags |= MK_LBUTTON;
    }
    if (event.buttons() & Qt::RightButton) {
        flags |= MK_RBUTTON;
    }
    if (event.buttons() & Qt::MiddleButton) {
        flags |= MK_MBUTTON;
    }
    if (event.modifiers() & Qt::ShiftModifier) {
        flags |= MK_SHIFT;
    }
    if (event.modifiers() & Qt::ControlModifier) {
        flags |= MK_CONTROL;
    }
    return flags;
}

// A widget hears of the pointer only while it can take mouse input, and while
// a widget holds the capture the pointer is its alone. Without the capture a
// widget hears of the pointer only while it is over it. The toolkit goes
// further: it sends a widget every move of its window while it takes a press
// on it for under way, also after that press's release went elsewhere (the
// window was minimized while the button was down); the pointer entering the
// widget under it as a press of another button ends; and an entry to the
// widgets that were under the pointer as their window is hidden. The widget's
// own handling still sees these.
bool IsPointerElsewhere(const QWidget& widget, QPointF point)
{
    if (!widget.isVisible() || !widget.isEnabled()) {
        return true;
    }
    const QWidget* holder = MouseCapture::Holder();
    return holder != &widget && (holder != nullptr || !widget.rect().contains(point.toPoint()));
}

std::optional<MSG> TranslateMouse(const QWidget& widget, const QMouseEvent& event)
{
    if (!widget.isVisible() || !widget.isEnabled()
        || (event.type() == QEvent::MouseMove && IsPointerElsewhere(widget, event.position()))) {
        return std::nullopt;
    }
    UINT message = WM_NULL;
    switch (event.type()) {
    case QEvent::MouseMove:
        message = WM_MOUSEMOVE;
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        message = event.button() == Qt::LeftButton ? WM_LBUTTONDOWN : WM_NULL;
        break;
    case QEvent::MouseButtonRelease:
        message = event.button() == Qt::LeftButton ? WM_LBUTTONUP : WM_NULL;
        break;
    default:
        break;
    }
    if (message == WM_NULL) {
        return std::nullopt;
    }
    const QPoint point = event.position().toPoint();
    return MSG{message, KeyFlags(event), MAKELPARAM(point.x(), point.y())};
}

// The pointer entering a widget is a move over it: the widget learns at once
// where the pointer is, also where the window system reports the entry alone.
std::optional<MSG> TranslateEnter(const QWidget& widget, const QEnterEvent& event)
{
    if (IsPointerElsewhere(widget, event.position())) {
        return std::nullopt;
    }
    const QPoint point = event.position().toPoint();
    return MSG{WM_MOUSEMOVE, KeyFlags(event), MAKELPARAM(point.x(), point.y())};
}

} // namespace

std::optional<MSG> TranslateEvent(const QWidget& widget, const QEvent& event)
{
    switch (event.type()) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
        return TranslateMouse(widget, static_cast<const QMouseEvent&>(event));
    case QEvent::Enter:
        return TranslateEnter(widget, static_cast<const QEnterEvent&>(event));
    case QEvent::Paint:
        return MSG{WM_PAINT, 0, 0};
    case QEvent::Resize: {
        const QSize size = static_cast<const QResizeEvent&>(event).size();
        return MSG{WM_SIZE, SIZE_RESTORED, MAKELPARAM(size.width(), size.height())};
    }
    default:
        return std::nullopt;
    }
}
