#include "platform/internal/PointerRouting.h"

#include <QGuiApplication>
#include <QMouseEvent>

#include <algorithm>

namespace {

bool IsPointerEvent(QEvent::Type type)
{
    return type == QEvent::MouseMove || type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease
        || type == QEvent::MouseButtonDblClick;
}

// One pixel outside a window of this size, past the edge nearest to point.
QPointF JustOutside(QSizeF size, QPointF point)
{
    const qreal toLeft = point.x();
    const qreal toRight = size.width() - point.x();
    const qreal toTop = point.y();
    const qreal toBottom = size.height() - point.y();
    const qreal nearest = std::min({toLeft, toRight, toTop, toBottom});
    if (nearest == toLeft) {
        return {-1, point.y()};
    }
    if (nearest == toRight) {
        return {size.width(), point.y()};
    }
    if (nearest == toTop) {
        return {point.x(), -1};
    }
    return {point.x(), size.height()};
}

struct Pointer {
    QEvent::Type type;
    QPointF windowPoint;
    QPointF globalPoint;
    Qt::MouseButton button;
    Qt::MouseButtons buttons;
    Qt::KeyboardModifiers modifiers;
};

// Takes the holder by value: a holder that gives the capture back while it
// handles the event deletes the routing that called this.
void SendToHolder(QPointer<QWidget> holder, const Pointer& pointer) // NOLINT(performance-unnecessary-value-param)
{
    if (!holder) {
        return;
    }
    const QPointF local = holder->mapFrom(holder->window(), pointer.windowPoint);
    QMouseEvent routed(pointer.type, local, pointer.windowPoint, pointer.globalPoint, pointer.button, pointer.buttons,
                       pointer.modifiers);
    QCoreApplication::sendEvent(holder.data(), &routed);
}

} // namespace

PointerRouting::PointerRouting(QWidget& holder)
    : m_holder(&holder)
    , m_window(holder.window()->windowHandle())
    , m_lastPoint(holder.mapTo(holder.window(), QRectF(holder.rect()).center()))
    , m_qtTracksPress(QGuiApplication::mouseButtons() != Qt::NoButton)
{
    if (m_window) {
        m_window->installEventFilter(this);
    }
}

PointerRouting::~PointerRouting()
{
    if (m_window) {
        m_window->removeEventFilter(this);
    }
}

bool PointerRouting::eventFilter(QObject*, QEvent* event)
{
    if (!m_holder) {
        return false;
    }
    // Sending to the holder may delete this routing: nothing of it is used afterwards.
    if (IsPointerEvent(event->type())) {
        const auto& mouse = static_cast<const QMouseEvent&>(*event);
        m_lastPoint = mouse.position();
        if (m_qtTracksPress) {
            m_qtTracksPress = mouse.buttons() != Qt::NoButton;
            // Qt must see the release that ends its press. A move without
            // buttons shows the press over already: its release went
            // elsewhere, as when the compositor took the press for a window
            // move. That move is the holder's.
            if (m_qtTracksPress || mouse.type() == QEvent::MouseButtonRelease) {
                return false;
            }
        }
        SendToHolder(m_holder,
                     {mouse.type(), mouse.position(), mouse.globalPosition(), mouse.button(), mouse.buttons(),
                      mouse.modifiers()});
        return true;
    }
    if (event->type() == QEvent::Leave && m_window) {
        const QPointF outside = JustOutside(m_window->size(), m_lastPoint);
        SendToHolder(m_holder,
                     {QEvent::MouseMove, outside, m_window->mapToGlobal(outside), Qt::NoButton,
                      QGuiApplication::mouseButtons(), QGuiApplication::keyboardModifiers()});
    }
    return false;
}
