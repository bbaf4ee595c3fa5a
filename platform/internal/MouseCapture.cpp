#include "platform/internal/MouseCapture.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <initializer_list>
#include <memory>

namespace {

int g_movesOnRelease = 0;

bool CanTakeMouseInput(const QWidget& widget)
{
    const QWidget* modal = QApplication::activeModalWidget();
    return widget.isVisible() && widget.isEnabled() && (modal == nullptr || modal == widget.window());
}

bool IsPointerEvent(QEvent::Type type)
{
    return type == QEvent::MouseMove || type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease
        || type == QEvent::MouseButtonDblClick;
}

// Events after which the pointer no longer reaches the holder. A hidden or
// disabled window also hides or disables its children, and a blocked or
// deactivated window tells each of them, so watching the holder and its
// top-level widget is enough.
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

// A pointer event of a top-level widget's window, in that widget's coordinates.
struct Pointer {
    QEvent::Type type;
    QPointF windowPoint;
    Qt::MouseButton button;
    Qt::MouseButtons buttons;
    Qt::KeyboardModifiers modifiers;
};

void SendTo(QWidget& target, const QWidget& topLevel, const Pointer& pointer)
{
    const QPointF local = target.mapFrom(&topLevel, pointer.windowPoint);
    QMouseEvent event(pointer.type, local, pointer.windowPoint, topLevel.mapToGlobal(pointer.windowPoint),
                      pointer.button, pointer.buttons, pointer.modifiers);
    QCoreApplication::sendEvent(&target, &event);
}

// The capture of one holder: the filter on the holder, its top-level widget
// and that widget's window. Owned by Current(); whatever it calls out to may
// give the capture back, which deletes it.
class Capture final : public QObject {
public:
    Capture(QWidget& holder, MouseCapture::Cancel cancel);
    ~Capture() override;
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    QWidget* Holder() const { return m_holder.data(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool RoutePointer(const QMouseEvent& event);

    QPointer<QWidget> m_holder;
    QPointer<QWidget> m_topLevel;
    QPointer<QWindow> m_window;
    MouseCapture::Cancel m_cancel;
    // In the top-level widget's coordinates; at first the holder's centre,
    // where the pointer was when the holder took the capture.
    QPointF m_lastPoint;
    bool m_toolkitTracksPress;
};

std::unique_ptr<Capture>& Current()
{
    static std::unique_ptr<Capture> capture;
    return capture;
}

// After the event in hand gave the capture back: the widget under the
// pointer hears where the pointer is, unless a modal window blocks it. The
// callers pass copies of their own: the capture they came from is gone.
void TellWidgetUnderPointer(const QPointer<QWidget>& topLevel, QPointF windowPoint)
{
    if (g_movesOnRelease == 0 || Current() != nullptr || !topLevel || !topLevel->isVisible()) {
        return;
    }
    const QWidget* modal = QApplication::activeModalWidget();
    if (modal != nullptr && modal != topLevel) {
        return;
    }
    QWidget* target = topLevel->childAt(windowPoint.toPoint());
    if (target == nullptr) {
        target = topLevel.data();
    }
    if (target->isEnabled()) {
        SendTo(*target, *topLevel,
               {QEvent::MouseMove, windowPoint, Qt::NoButton, QGuiApplication::mouseButtons(),
                QGuiApplication::keyboardModifiers()});
    }
}

Capture::Capture(QWidget& holder, MouseCapture::Cancel cancel)
    : m_holder(&holder)
    , m_topLevel(holder.window())
    , m_window(holder.window()->windowHandle())
    , m_cancel(cancel)
    , m_lastPoint(holder.mapTo(holder.window(), QRectF(holder.rect()).center()))
    , m_toolkitTracksPress(QGuiApplication::mouseButtons() != Qt::NoButton)
{
    holder.installEventFilter(this);
    if (m_topLevel != m_holder) {
        m_topLevel->installEventFilter(this);
    }
    if (m_window) {
        m_window->installEventFilter(this);
    }
    connect(&holder, &QObject::destroyed, this, [] { MouseCapture::Release(); });
}

Capture::~Capture()
{
    for (QObject* watched : std::initializer_list<QObject*>{m_holder, m_topLevel, m_window}) {
        if (watched != nullptr) {
            watched->removeEventFilter(this);
        }
    }
}

bool Capture::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_holder || !m_topLevel) {
        return false;
    }
    if (watched == m_window) {
        if (IsPointerEvent(event->type())) {
            return RoutePointer(static_cast<const QMouseEvent&>(*event));
        }
        if (event->type() == QEvent::Leave) {
            const QPointF outside = JustOutside(m_window->size(), m_lastPoint);
            const QPointer<QWidget> holder = m_holder;
            SendTo(*holder, *m_topLevel,
                   {QEvent::MouseMove, outside, Qt::NoButton, QGuiApplication::mouseButtons(),
                    QGuiApplication::keyboardModifiers()});
        }
        return false;
    }
    if (EndsMouseInput(*watched, *event)) {
        const QPointer<QWidget> holder = m_holder;
        const QPointer<QWidget> topLevel = m_topLevel;
        const QPointF lastPoint = m_lastPoint;
        m_cancel(*holder);
        // The cancel may have deleted this capture, or kept it.
        if (holder && MouseCapture::Holder() == holder) {
            MouseCapture::Release();
        }
        TellWidgetUnderPointer(topLevel, lastPoint);
    }
    return false;
}

bool Capture::RoutePointer(const QMouseEvent& event)
{
    m_lastPoint = event.position();
    if (m_toolkitTracksPress) {
        m_toolkitTracksPress = event.buttons() != Qt::NoButton;
        if (m_toolkitTracksPress || event.type() == QEvent::MouseButtonRelease) {
            return false;
        }
    }
    const QPointer<QWidget> topLevel = m_topLevel;
    SendTo(*m_holder, *m_topLevel,
           {event.type(), event.position(), event.button(), event.buttons(), event.modifiers()});
    TellWidgetUnderPointer(topLevel, event.position());
    return true;
}

} // namespace

void MouseCapture::Take(QWidget& widget, Cancel cancel)
{
    if (Holder() == &widget || !CanTakeMouseInput(widget)) {
        return;
    }
    Release();
    Current() = std::make_unique<Capture>(widget, cancel);
}

void MouseCapture::Release()
{
    // The capture is gone before its filters are taken away.
    Current().reset();
}

QWidget* MouseCapture::Holder()
{
    return Current() != nullptr ? Current()->Holder() : nullptr;
}

MouseCapture::MovesOnRelease::MovesOnRelease()
{
    ++g_movesOnRelease;
}

MouseCapture::MovesOnRelease::~MovesOnRelease()
{
    --g_movesOnRelease;
}
