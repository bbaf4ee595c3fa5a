#include "platform/internal/dialog/EditControl.h"

#include "platform/dialog/DialogStyles.h"
#include "platform/internal/Controls.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPalette>
#include <QSignalBlocker>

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

bool EditControl::ReplaceText(const QString& text)
{
    const bool changedByUser = this->text() != m_written;
    const bool restored = changedByUser && text == m_written;
    m_written = text;
    if (!changedByUser) {
        setText(text);
        return false;
    }
    // Setting the text clears the history; the replacement is then its one
    // step, so the history does not grow with every refresh.
    setText(this->text());
    selectAll();
    insert(text);
    return restored;
}

QObject* EditControl::LineControlOf(const QLineEdit& field)
{
    for (QObject* child : field.children()) {
        if (child->inherits("QWidgetLineControl")) {
            return child;
        }
    }
    return nullptr;
}

// A selection reported apart from the focus is read apart from it: screen
// readers would hear the selection and then the field, the value twice.
// Selected without a report, the value is read once, with the field. The
// quiet control does not ask for the repaint either.
void EditControl::SelectAllQuietly(QLineEdit& field)
{
    const QSignalBlocker quiet(LineControlOf(field));
    field.selectAll();
    field.update();
}

// The selection's colours are the text's own while the field has no focus.
void EditControl::ShowSelection(bool shown)
{
    if (shown) {
        setPalette(QPalette());
        return;
    }
    QPalette colours = palette();
    colours.setBrush(QPalette::Highlight, colours.base());
    colours.setBrush(QPalette::HighlightedText, colours.text());
    setPalette(colours);
}

void EditControl::focusInEvent(QFocusEvent* event)
{
    const Qt::FocusReason reason = event->reason();
    // The toolkit would select as the field reports its focus.
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason) {
        SelectAllQuietly(*this);
    }
    ShowSelection(true);
    QLineEdit::focusInEvent(event);
    // Coming back to the window or closing the field's context menu returns
    // the focus the field had: the user has not entered it, and the handler
    // must not rewrite what was typed there (a pasted formula, say).
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason) {
        SendNotification(*this, EN_SETFOCUS);
    }
}

// The toolkit clears the selection when the focus leaves for another control,
// which screen readers report ("Text unselected"); the field keeps it, as it
// does when the window loses the focus, and only hides it.
void EditControl::focusOutEvent(QFocusEvent* event)
{
    const Qt::FocusReason keeping = event->reason() == Qt::PopupFocusReason ? Qt::PopupFocusReason
                                                                            : Qt::ActiveWindowFocusReason;
    QFocusEvent kept(QEvent::FocusOut, keeping);
    QLineEdit::focusOutEvent(&kept);
    ShowSelection(false);
}

void EditControl::keyPressEvent(QKeyEvent* event)
{
    if (m_digitsOnly && TypesNonDigit(*event)) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}
