#include "platform/internal/CaptureWatch.h"

#include <QEvent>

#include <utility>

namespace {

// Events after which the pointer no longer reaches the holder. A hidden or
// disabled window also hides or disables its children, and a blocked or
// deactivated window tells each of them, so watching the holder and its
// top-level window is enough.
bool EndsMouseInput(const QObject& watched, const QEvent& event)
{
    switch (event.type()) {
    case QEvent::WindowBlocked:
    case QEvent::WindowDeactivate:
    case QEvent::Hide:
        return true;
    case QEvent::EnabledChange:
        return !static_cast<const QWidget&>(watched).isEnabled();
    default:
        return false;
    }
}

} // namespace

CaptureWatch::CaptureWatch(QWidget& holder, std::function<void()> inputEnded)
    : m_holder(&holder)
    , m_window(holder.window())
    , m_inputEnded(std::move(inputEnded))
{
    holder.installEventFilter(this);
    if (m_window != m_holder) {
        m_window->installEventFilter(this);
    }
}

CaptureWatch::~CaptureWatch()
{
    if (m_holder) {
        m_holder->removeEventFilter(this);
    }
    if (m_window) {
        m_window->removeEventFilter(this);
    }
}

bool CaptureWatch::eventFilter(QObject* watched, QEvent* event)
{
    // May delete this watch: nothing of it is used afterwards.
    if (EndsMouseInput(*watched, *event)) {
        // A copy: the call may delete this watch and the function it holds.
        const std::function<void()> inputEnded = m_inputEnded;
        inputEnded();
    }
    return false;
}
