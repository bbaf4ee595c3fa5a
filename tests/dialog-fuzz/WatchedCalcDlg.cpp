/*
 * Checks each exchange that writes values to the controls: afterwards the result field must match
 * m_dResult as NumberText::Format writes it, or the complaint hears both texts. A textChanged hook
 * on the result field, connected in OnInitDialog, marks user edits. It ignores changes made while
 * a write exchange runs, and each write exchange clears the mark.
 */
#include "tests/dialog-fuzz/WatchedCalcDlg.h"

#include "platform/dialog/CDataExchange.h"
#include "platform/internal/WindowHandle.h"
#include "text/NumberText.h"

#include <QLineEdit>

namespace {

QLineEdit* ResultField(const CWnd& dialog)
{
    return qobject_cast<QLineEdit*>(ToWidget(dialog.GetDlgItem(IDC_RESULT)));
}

} // namespace

WatchedCalcDlg::WatchedCalcDlg(Complaint complaint)
    : m_complaint(std::move(complaint))
{
}

BOOL WatchedCalcDlg::OnInitDialog()
{
    const BOOL focusFirst = CCalcDlg::OnInitDialog();
    if (QLineEdit* field = ResultField(*this)) {
        // With the field as the context object, Qt drops this connection when the field is
        // destroyed, so the lambda never runs on a dead field.
        QObject::connect(field, &QLineEdit::textChanged, field, [this] {
            if (!m_refreshing) {
                m_resultEdited = true;
            }
        });
    }
    return focusFirst;
}

QString WatchedCalcDlg::ResultText() const
{
    const QLineEdit* field = ResultField(*this);
    return field != nullptr ? field->text() : QString();
}

QString WatchedCalcDlg::ResultAsWritten() const
{
    return QString::fromStdString(NumberText::Format(m_dResult));
}

void WatchedCalcDlg::DoDataExchange(CDataExchange* pDX)
{
    const bool writing = !pDX->m_bSaveAndValidate;
    // Set only while a write exchange runs, so the text changes the exchange itself makes are not
    // taken for user edits.
    m_refreshing = writing;
    CCalcDlg::DoDataExchange(pDX);
    m_refreshing = false;
    if (!writing) {
        return;
    }
    m_resultEdited = false;
    if (ResultText() != ResultAsWritten()) {
        m_complaint("after a refresh the result field shows \"" + ResultText().toStdString()
                    + "\", but m_dResult is written \"" + ResultAsWritten().toStdString() + "\"");
    }
}
