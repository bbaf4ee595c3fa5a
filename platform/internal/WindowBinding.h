#pragma once

#include "platform/MessageMap.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

class CWnd;
class QEvent;

// The link between a CWnd and its widget: an event filter that turns the
// widget's events into messages for the window object. It is owned by the
// CWnd, not by the widget, so either may die first.
class WindowBinding final : public QObject {
public:
    // Hands a message to the window object; fromToolkit tells a translated
    // widget event from a sent message.
    using Delivery = std::function<LRESULT(const MSG& msg, bool fromToolkit)>;

    WindowBinding(CWnd& window, QWidget& widget, Delivery deliver);
    ~WindowBinding() override;

    CWnd& Window() const { return m_window; }
    QWidget* Widget() const { return m_widget.data(); }
    // Sends msg to the window object.
    LRESULT Send(const MSG& msg) const { return m_deliver(msg, false); }
    // Lets the widget handle the event being delivered as it would unbound.
    bool ForwardCurrentEvent();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CWnd& m_window;
    QPointer<QWidget> m_widget;
    Delivery m_deliver;
    QEvent* m_currentEvent = nullptr;
};
