#include "platform/internal/CaptureWatch.h"

#include "platform/internal/MessageDispatch.h"
#include "platform/internal/MouseCapture.h"

#include <QEvent>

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

// Takes the holder by value: the release deletes the watch that called this.
void EndCapture(QPointer<QWidget> holder) // NOLINT(performance-unnecessary-value-param)
{
    if (!holder || MouseCapture::Holder() != holder) {
        return;
    }
    SendToWindow(holder.data(), MSG{WM_CANCELMODE});
    if (holder && MouseCapture::Holder() == holder) {
        MouseCapture::Release();
    }
}

} // namespace

CaptureWatch::CaptureWatch(QWidget& holder)
    : m_holder(&holder)
    , m_window(holder.window())
{
    holder.installEventFilter(this);
    if (m_window != m_holder) {
        m_window->installEventFilter(this);
    }
    connect(&holder, &QObject::destroyed, this, [] { MouseCapture::Release(); });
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
        EndCapture(m_holder);
    }
    return false;
}
