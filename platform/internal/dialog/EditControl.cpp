#include "platform/internal/dialog/EditControl.h"

#include "platform/internal/Controls.h"
#include "platform/internal/dialog/DialogStyles.h"

#include <QFocusEvent>
#include <QKeyEvent>

#include <algorithm>
#include <limits>

namespace {

Qt::Alignment AlignmentOf(DWORD style)
{
    if (style & ES_RIGHT) {
        return Qt::AlignRight | Qt::AlignVCenter;
    }
    if (style & ES_CENTER) {
        return Qt::AlignHCenter | Qt::AlignVCenter;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

// A key that would put one or more characters other than digits into the text.
bool TypesNonDigit(const QKeyEvent& event)
{
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        return false;
    }
    const QString text = event.text();
    if (text.isEmpty() || !text.at(0).isPrint()) {
        return false;
    }
    return std::ranges::any_of(text, [](QChar character) { return character < u'0' || character > u'9'; });
}

} // namespace

EditControl::EditControl(QWidget* parent, DWORD style)
    : QLineEdit(parent)
    , m_digitsOnly((style & ES_NUMBER) != 0)
{
    setAlignment(AlignmentOf(style));
    setFrame((style & WS_BORDER) != 0);
    // The toolkit's default limit would cut a longer pasted formula silently.
    setMaxLength(std::numeric_limits<int>::max());
}

void EditControl::ReplaceText(const QString& text)
{
    const bool changedByUser = this->text() != m_written;
    m_written = text;
    if (!changedByUser) {
        setText(text);
        return;
    }
    // Setting the text clears the history; the replacement is then its one
    // step, so the history does not grow with every refresh.
    setText(this->text());
    selectAll();
    insert(text);
}

void EditControl::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // Coming back to the window or closing the field's context menu returns
    // the focus the field had: the user has not entered it, and the handler
    // must not rewrite what was typed there (a pasted formula, say).
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason) {
        SendNotification(*this, EN_SETFOCUS);
    }
}

void EditControl::keyPressEvent(QKeyEvent* event)
{
    if (m_digitsOnly && TypesNonDigit(*event)) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}
