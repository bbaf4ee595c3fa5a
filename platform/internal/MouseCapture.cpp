#include "platform/internal/MouseCapture.h"

#include "platform/internal/CaptureWatch.h"
#include "platform/internal/PointerRouting.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include <memory>

namespace {

struct Capture {
    QPointer<QWidget> holder;
    std::unique_ptr<CaptureWatch> watch;
    // Only where the window system does not grab the pointer for the holder.
    std::unique_ptr<PointerRouting> routing;
};

Capture& Current()
{
    static Capture capture;
    return capture;
}

void (*g_changeListener)() = nullptr;

void NotifyChange()
{
    if (g_changeListener != nullptr) {
        g_changeListener();
    }
}

// Takes its arguments by value: the release deletes the watch that called this.
void EndCapture(QPointer<QWidget> holder, MouseCapture::Cancel cancel) // NOLINT(performance-unnecessary-value-param)
{
    if (!holder || MouseCapture::Holder() != holder) {
        return;
    }
    cancel(*holder);
    if (holder && MouseCapture::Holder() == holder) {
        MouseCapture::Release();
    }
}

// X11 grabs the pointer for any window. Wayland grabs only for popups, and Qt
// prints a warning at every grab asked for another window.
bool WindowSystemGrabsPointer()
{
    return QGuiApplication::platformName() == u"xcb";
}

bool CanTakeMouseInput(const QWidget& widget)
{
    const QWidget* modal = QApplication::activeModalWidget();
    return widget.isVisible() && widget.isEnabled() && (modal == nullptr || modal == widget.window());
}

} // namespace

void MouseCapture::Take(QWidget& widget, Cancel cancel)
{
    if (Holder() == &widget || !CanTakeMouseInput(widget)) {
        return;
    }
    Release();
    Capture& capture = Current();
    capture.holder = &widget;
    capture.watch = std::make_unique<CaptureWatch>(
        widget, [holder = QPointer<QWidget>(&widget), cancel] { EndCapture(holder, cancel); });
    QObject::connect(&widget, &QObject::destroyed, capture.watch.get(), [] { Release(); });
    if (WindowSystemGrabsPointer()) {
        widget.grabMouse();
    } else {
        capture.routing = std::make_unique<PointerRouting>(widget);
    }
    NotifyChange();
}

void MouseCapture::Release()
{
    Capture& capture = Current();
    QWidget* const holder = capture.holder.data();
    capture.holder = nullptr;
    capture.routing.reset();
    capture.watch.reset();
    if (holder != nullptr && QWidget::mouseGrabber() == holder) {
        holder->releaseMouse();
    }
    // The widget under the pointer learns of the change without waiting for a motion.
    if (holder != nullptr) {
        NotifyChange();
    }
}

QWidget* MouseCapture::Holder()
{
    Capture& capture = Current();
    // Qt ends a grab of its own accord when another widget grabs the mouse.
    if (capture.holder && WindowSystemGrabsPointer() && QWidget::mouseGrabber() != capture.holder) {
        Release();
    }
    return capture.holder.data();
}

void MouseCapture::SetChangeListener(void (*listener)())
{
    g_changeListener = listener;
}
