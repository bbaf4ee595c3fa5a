#include "platform/dialog/DataExchange.h"

#include "platform/CWnd.h"
#include "platform/dialog/DialogStyles.h"
#include "platform/dialog/MessageBox.h"
#include "platform/internal/Controls.h"
#include "platform/internal/QtText.h"
#include "platform/internal/WidgetText.h"
#include "platform/internal/WindowHandle.h"
#include "platform/internal/access/Announcer.h"
#include "platform/internal/dialog/EditControl.h"
#include "text/NumberText.h"

#include <QCheckBox>
#include <QRadioButton>

#include <optional>

namespace {

// Which preparation a binding's control gets: a failure focuses the control,
// and selects the whole text of an edit field.
enum class Prepare { Control, EditField };

// The control a binding exchanges with, prepared as the one a failure returns
// to; null, so the binding does nothing, once the exchange has failed or when
// the dialog has no control nIDC.
QWidget* PrepareBinding(CDataExchange& exchange, int nIDC, Prepare prepare = Prepare::Control)
{
    if (exchange.HasFailed()) {
        return nullptr;
    }
    return ToWidget(prepare == Prepare::EditField ? exchange.PrepareEditCtrl(nIDC) : exchange.PrepareCtrl(nIDC));
}

CString ControlText(const QWidget& control)
{
    return FromQString(WidgetText(control));
}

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
    // Screen readers hear the new text whatever has the focus; a write that
    // went back over the user's typing says so ("a1 back to 30").
    AnnounceNewText(control, restored ? QStringLiteral("back to ") + value : value);
}

// A cleared exclusive radio button would refuse to be cleared; the group is
// kept consistent by the caller setting every button of it.
void SetButtonChecked(QAbstractButton& button, bool checked)
{
    if (button.isChecked() == checked) {
        return;
    }
    const bool exclusive = button.autoExclusive();
    button.setAutoExclusive(false);
    button.setChecked(checked);
    button.setAutoExclusive(exclusive);
    // A selected radio button is announced by its name alone ("Radian").
    if (checked) {
        AnnounceNewText(button, QString());
    }
}

} // namespace

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl)
{
    if (rControl.GetSafeHwnd() != nullptr) {
        return;
    }
    if (QWidget* control = PrepareBinding(*pDX, nIDC)) {
        rControl.SubclassWindow(ToHandle(control));
    }
}

void DDX_Text(CDataExchange* pDX, int nIDC, double& value)
{
    QWidget* control = PrepareBinding(*pDX, nIDC, Prepare::EditField);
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
    QWidget* control = PrepareBinding(*pDX, nIDC, Prepare::EditField);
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
    QWidget* first = PrepareBinding(*pDX, nIDC);
    if (first == nullptr) {
        return;
    }
    if (pDX->m_bSaveAndValidate) {
        value = -1;
    }
    int index = 0;
    for (QWidget* control = first; control != nullptr; control = NextControl(*control)) {
        if (control != first && (ControlStyle(*control) & WS_GROUP)) {
            break;
        }
        auto* radio = qobject_cast<QRadioButton*>(control);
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
    auto* box = qobject_cast<QCheckBox*>(PrepareBinding(*pDX, nIDC));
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
