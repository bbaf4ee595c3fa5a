/*
 * Centres the box over its owner's window within the work area on a show the program made, and
 * asks for that place once more if the window system then puts the frame there instead.
 */
#include "platform/internal/workarounds/CentredMessageBox.h"

#include "platform/internal/WindowPlacement.h"

#include <QMoveEvent>
#include <QScreen>
#include <QShowEvent>

void CentredMessageBox::showEvent(QShowEvent* event)
{
    QMessageBox::showEvent(event);
    const QWidget* owner = parentWidget() != nullptr ? parentWidget()->window() : nullptr;
    if (event->spontaneous() || owner == nullptr || !owner->isVisible()) {
        return;
    }
    const QRect workArea = owner->screen()->availableGeometry();
    m_asked = CentredPosition(size(), owner->geometry(), workArea);
    setGeometry(QRect(*m_asked, size()));
}

void CentredMessageBox::moveEvent(QMoveEvent* event)
{
    QMessageBox::moveEvent(event);
    // Only a move the window system made that put the frame's corner on the asked point; clearing
    // m_asked first means the request is repeated once.
    if (event->spontaneous() && m_asked && frameGeometry().topLeft() == *m_asked && geometry().topLeft() != *m_asked) {
        const QPoint asked = *m_asked;
        m_asked.reset();
        setGeometry(QRect(asked, size()));
    }
}
