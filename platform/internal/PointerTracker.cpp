/*
 * Follows the pointer through an application-wide filter that records the last window and position
 * from each window's pointer events. When the pointer enters a window, or capture changes hand,
 * SendMoveSoon queues one deferred synthetic move. That move goes to the capture holder, or else
 * to the enabled widget under the pointer.
 */
#include "platform/internal/PointerTracker.h"

#include "platform/internal/MouseCapture.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

namespace {

// Lets the static callback reach the tracker; it is cleared on destruction, so a queued move then
// does nothing.
PointerTracker* g_tracker = nullptr;

QWidget* TopLevelOf(const QWindow& window)
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->windowHandle() == &window) {
            return widget;
        }
    }
    return nullptr;
}

} // namespace

PointerTracker::PointerTracker()
{
    qApp->installEventFilter(this);
    g_tracker = this;
    MouseCapture::SetChangeListener(&PointerTracker::SendMoveSoon);
}

PointerTracker::~PointerTracker()
{
    MouseCapture::SetChangeListener(nullptr);
    g_tracker = nullptr;
    qApp->removeEventFilter(this);
}

void PointerTracker::SendMoveSoon()
{
    // The pending flag merges any number of requests before the timer fires into one move.
    if (g_tracker == nullptr || g_tracker->m_movePending) {
        return;
    }
    g_tracker->m_movePending = true;
    // A zero timer runs after the current event is handled; with the tracker as context it is
    // dropped if the tracker goes.
    QTimer::singleShot(0, g_tracker, [] {
        if (g_tracker != nullptr) {
            g_tracker->SendMove();
        }
    });
}

bool PointerTracker::eventFilter(QObject* watched, QEvent* event)
{
    // Only window events count, so positions stay in window coordinates.
    if (!watched->isWindowType()) {
        return false;
    }
    switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
        m_window = static_cast<QWindow*>(watched);
        m_position = static_cast<const QMouseEvent&>(*event).position();
        break;
    case QEvent::Enter:
        m_window = static_cast<QWindow*>(watched);
        m_position = static_cast<const QEnterEvent&>(*event).position();
        SendMoveSoon();
        break;
    case QEvent::Leave:
        // A late Leave from an earlier window keeps the window the pointer is now in.
        if (m_window == watched) {
            m_window = nullptr;
        }
        break;
    default:
        break;
    }
    return false;
}

void PointerTracker::SendMove()
{
    m_movePending = false;
    if (!m_window || !m_window->isVisible()) {
        return;
    }
    // The active window or not, as the pointer reaches either.
    QWidget* const topLevel = TopLevelOf(*m_window);
    if (topLevel == nullptr) {
        return;
    }
    const QWidget* const modal = QApplication::activeModalWidget();
    if (modal != nullptr && modal != topLevel) {
        return;
    }
    QWidget* target = MouseCapture::Holder();
    if (target == nullptr) {
        target = topLevel->childAt(m_position.toPoint());
    }
    if (target == nullptr) {
        target = topLevel;
    }
    // A holder in another window gets no move from this window's position.
    if (target == nullptr || target->window() != topLevel || !target->isEnabled()) {
        return;
    }
    const QPointF local = target->mapFrom(topLevel, m_position);
    QMouseEvent move(QEvent::MouseMove, local, m_position, m_window->mapToGlobal(m_position), Qt::NoButton,
                     QGuiApplication::mouseButtons(), QGuiApplication::keyboardModifiers());
    QCoreApplication::sendEvent(target, &move);
}
