#pragma once

#include "platform/WinTypes.h"
#include "platform/internal/ControlData.h"

#include <QLineEdit>

// The edit control of dialogs: one line of text that scrolls as it grows.
// - ES_RIGHT or ES_CENTER align the text; the default is left;
// - ES_NUMBER refuses typed characters other than the digits 0 to 9 (pasted
//   text is taken as it is, so the field may still hold anything);
// - entering the field (by mouse, Tab or from the program) sends EN_SETFOCUS
//   with the control id to the parent;
// - Tab selects the whole text; leaving the field keeps the selection, which
//   shows only while the field has the focus.
class EditControl final : public QLineEdit, public StyledControl {
public:
    EditControl(QWidget* parent, DWORD style);

    // Replaces the whole text for the program. Text the user has changed since
    // the program last wrote the field is replaced as an edit, which Ctrl+Z
    // undoes: what was typed and not yet read is never lost for good. That is
    // the one step the field's history keeps; text the program wrote itself
    // is replaced outright. True when the field goes back over the user's
    // typing to the text the program wrote before ("50" typed, "30" again).
    bool ReplaceText(const QString& text);

    // The toolkit's private control inside a line edit, which keeps the text
    // and, through its signals, reports the selection to screen readers: the
    // child of class QWidgetLineControl, or null where the toolkit has none.
    static QObject* LineControlOf(const QLineEdit& field);
    // Selects the whole text of field without reporting it, for the field to
    // report with its focus.
    static void SelectAllQuietly(QLineEdit& field);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ShowSelection(bool shown);

    bool m_digitsOnly;
    // What ReplaceText last put into the field.
    QString m_written;
};
