/*
 * Drives a shown widget with simulated pointer input sent to its native window. ShowForInput shows
 * the widget and waits for it to be exposed and active. PointerDriver moves, presses and releases
 * the left button at window coordinates. SendStrayRelease hands one control a release with no
 * press before it.
 */
#include "tests/platform/support/PointerDriver.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>
#include <QWindow>

void ShowForInput(QWidget& window)
{
    window.show();
    window.activateWindow();
    // The wait results are dropped, so a test goes on even if the window is never exposed or
    // activated in time.
    static_cast<void>(QTest::qWaitForWindowExposed(&window));
    static_cast<void>(QTest::qWaitForWindowActive(&window));
}

PointerDriver::PointerDriver(QWidget& window)
    : m_window(window.windowHandle())
{
    // The driver starts with the pointer on the bottom-right pixel, reached by a move from one
    // pixel up and to the left of it.
    const QPoint corner(window.width() - 1, window.height() - 1);
    MoveTo(corner - QPoint(1, 1));
    MoveTo(corner);
}

void PointerDriver::MoveTo(QPoint point)
{
    QTest::mouseMove(m_window, point);
}

void PointerDriver::Press(QPoint point)
{
    QTest::mousePress(m_window, Qt::LeftButton, Qt::NoModifier, point);
}

void PointerDriver::Release(QPoint point)
{
    QTest::mouseRelease(m_window, Qt::LeftButton, Qt::NoModifier, point);
}

void PointerDriver::Click(QPoint point)
{
    Press(point);
    Release(point);
}

void SendStrayRelease(QWidget& control, QPointF at)
{
    // The buttons still held after this event are NoButton, so the control sees the left button
    // let go at `at`, given in its own coordinates.
    QMouseEvent release(QEvent::MouseButtonRelease, at, control.mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(&control, &release);
}
