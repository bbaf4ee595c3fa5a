#include "platform/internal/ButtonControl.h"

#include "platform/CDC.h"
#include "platform/internal/ControlData.h"
#include "platform/internal/ControlNotification.h"
#include "platform/internal/MessageDispatch.h"
#include "platform/internal/MouseCapture.h"
#include "platform/internal/PainterDC.h"
#include "platform/internal/WindowHandle.h"

#include <QMouseEvent>
#include <QPainter>

ButtonControl::ButtonControl(QWidget* parent)
    : QPushButton(parent)
{
    // Enter belongs to the dialog, never to whichever button has the focus.
    setAutoDefault(false);
    connect(this, &QAbstractButton::clicked, this, [this] { SendNotification(*this, BN_CLICKED); });
}

void ButtonControl::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        // A press that reaches the button through its capture may lie outside it.
        m_pressedHere = hitButton(event->position().toPoint());
        // The press may come routed by the capture rather than from the window
        // system, and Qt gives focus only for the window system's presses.
        if (focusPolicy() & Qt::ClickFocus) {
            setFocus(Qt::MouseFocusReason);
        }
        MouseCapture::Take(*this, &SendCancelMode);
    }
    QPushButton::mousePressEvent(event);
}

void ButtonControl::mouseMoveEvent(QMouseEvent* event)
{
    // Qt pushes the button again when the pointer comes back over it with the
    // mouse button held; a press that was cancelled must stay ended.
    if (!m_pressedHere) {
        event->ignore();
        return;
    }
    QPushButton::mouseMoveEvent(event);
}

void ButtonControl::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QPushButton::mouseReleaseEvent(event);
        return;
    }
    // The capture goes back on every release, also one that had no press here,
    // so no button is left holding it.
    if (MouseCapture::Holder() == this) {
        MouseCapture::Release();
    }
    if (!m_pressedHere) {
        event->accept();
        return;
    }
    m_pressedHere = false;
    QPushButton::mouseReleaseEvent(event);
}

void ButtonControl::CancelPress()
{
    m_pressedHere = false;
    setDown(false);
}

void ButtonControl::paintEvent(QPaintEvent* event)
{
    if ((Style() & BS_TYPEMASK) == BS_OWNERDRAW) {
        PaintOwnerDrawn();
    } else {
        QPushButton::paintEvent(event);
    }
}

void ButtonControl::PaintOwnerDrawn()
{
    QPainter painter(this);
    PainterDC dc(painter, font());
    DRAWITEMSTRUCT item;
    item.CtlType = ODT_BUTTON;
    item.CtlID = static_cast<UINT>(ControlId(*this));
    item.itemAction = ODA_DRAWENTIRE;
    item.itemState = (isDown() ? ODS_SELECTED : 0) | (hasFocus() ? ODS_FOCUS : 0) | (isEnabled() ? 0 : ODS_DISABLED);
    item.hwndItem = ToHandle(this);
    item.pDC = &dc;
    item.rcItem = CRect(0, 0, width(), height());
    SendToWindow(parentWidget(), MSG{WM_DRAWITEM, item.CtlID, reinterpret_cast<LPARAM>(&item)});
}
