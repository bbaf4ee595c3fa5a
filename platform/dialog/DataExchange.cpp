#include "platform/dialog/DataExchange.h"

#include "platform/CWnd.h"
#include "platform/core/NumberText.h"
#include "platform/dialog/CDialog.h"
#include "platform/dialog/MessageBox.h"
#include "platform/internal/Controls.h"
#include "platform/internal/QtText.h"
#include "platform/internal/WidgetText.h"
#include "platform/internal/access/Announcer.h"
#include "platform/internal/dialog/DialogStyles.h"
#include "platform/internal/dialog/EditControl.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>
#include <optional>

namespace {

CString ControlText(const QWidget& control)
{
    return FromQString(WidgetText(control));
}

// Screen readers present only the focused field's changes: a new text is
// announced, so a new result is heard whatever has the focus. Typing the
// write goes back over is named so ("a1 back to 30"): the user has not yet
// had it read.
void SetControlText(QWidget& control, const CString& text)
{
    if (ControlText(control) == text) {
        return;
    }
    const QString value = ToQString(text);
    bool restored = false;
    if (auto* edit = dynamic_cast<EditControl*>(&control)) {
        restored = edit->ReplaceText(value);
    } else {
        SetWidgetText(control, value);
    }
    AnnounceNewText(control, restored ? QStringLiteral("back to ") + value : value);
}

// A cleared exclusive radio button would refuse to be cleared; the group is
// kept consistent by the caller setting every button of it. A button the
// program selects is announced ("Radian").
void SetButtonChecked(QAbstractButton& button, bool checked)
{
    if (button.isChecked() == checked) {
        return;
    }
    const bool exclusive = button.autoExclusive();
    button.setAutoExclusive(false);
    button.setChecked(checked);
    button.setAutoExclusive(exclusive);
    if (checked) {
        AnnounceNewText(button, QString());
    }
}

} // namespace

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl)
{
    if (pDX->HasFailed() || rControl.GetSafeHwnd() != nullptr) {
        return;
    }
    if (HWND control = pDX->PrepareCtrl(nIDC)) {
        rControl.SubclassWindow(control);
    }
}

void DDX_Text(CDataExchange* pDX, int nIDC, double& value)
{
    if (pDX->HasFailed()) {
        return;
    }
    HWND control = pDX->PrepareEditCtrl(nIDC);
    if (control == nullptr) {
        return;
    }
    if (!pDX->m_bSaveAndValidate) {
        SetControlText(*control, CString::FromUtf8(NumberText::Format(value)));
        return;
    }
    // The whole text is read, and every spelling of zero is a number: the
    // program writes "-0" itself.
    const std::optional<double> number = NumberText::Parse(ControlText(*control).ToUtf8());
    if (!number) {
        AfxMessageBox(CString(u"Please enter a number."), MB_OK | MB_ICONEXCLAMATION);
        pDX->Fail();
        return;
    }
    value = *number;
}

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value)
{
    if (pDX->HasFailed()) {
        return;
    }
    HWND control = pDX->PrepareEditCtrl(nIDC);
    if (control == nullptr) {
        return;
    }
    if (pDX->m_bSaveAndValidate) {
        value = ControlText(*control);
    } else {
        SetControlText(*control, value);
    }
}

void DDX_Radio(CDataExchange* pDX, int nIDC, int& value)
{
    if (pDX->HasFailed()) {
        return;
    }
    HWND first = pDX->PrepareCtrl(nIDC);
    if (first == nullptr) {
        return;
    }
    const std::vector<HWND>& controls = pDX->m_pDlgWnd->GetControls();
    const auto start = std::find(controls.begin(), controls.end(), first);
    if (pDX->m_bSaveAndValidate) {
        value = -1;
    }
    int index = 0;
    for (auto control = start; control != controls.end(); ++control) {
        if (control != start && (ControlStyle(**control) & WS_GROUP)) {
            break;
        }
        auto* radio = qobject_cast<QRadioButton*>(*control);
        if (radio == nullptr) {
            continue;
        }
        if (pDX->m_bSaveAndValidate) {
            if (radio->isChecked()) {
                value = index;
            }
        } else {
            SetButtonChecked(*radio, index == value);
        }
        ++index;
    }
}

void DDX_Check(CDataExchange* pDX, int nIDC, int& value)
{
    if (pDX->HasFailed()) {
        return;
    }
    auto* box = qobject_cast<QCheckBox*>(pDX->PrepareCtrl(nIDC));
    if (box == nullptr) {
        return;
    }
    if (pDX->m_bSaveAndValidate) {
        const Qt::CheckState state = box->checkState();
        value = state == Qt::Checked ? 1 : state == Qt::PartiallyChecked ? 2 : 0;
        return;
    }
    if (value < 0 || value > 2) {
        value = 0;
    }
    if (value == 2) {
        box->setTristate(true);
    }
    box->setCheckState(value == 1 ? Qt::Checked : value == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
}
