#include "platform/dialog/CDataExchange.h"

#include "platform/CWnd.h"
#include "platform/app/WindowOperations.h"

#include "platform/internal/WindowHandle.h"
#include "platform/internal/dialog/EditControl.h"

#include <QLineEdit>

CDataExchange::CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
    : m_bSaveAndValidate(bSaveAndValidate)
    , m_pDlgWnd(pDlgWnd)
{
}

HWND CDataExchange::PrepareCtrl(int nIDC)
{
    m_hWndLastControl = m_pDlgWnd != nullptr ? m_pDlgWnd->GetDlgItem(nIDC) : nullptr;
    m_bEditLastControl = false;
    return m_hWndLastControl;
}

HWND CDataExchange::PrepareEditCtrl(int nIDC)
{
    HWND control = PrepareCtrl(nIDC);
    m_bEditLastControl = control != nullptr;
    return control;
}

void CDataExchange::Fail()
{
    m_bFailed = true;
    if (m_hWndLastControl == nullptr) {
        return;
    }
    // Selected before the field takes the focus, which may come only once its
    // window is active again (after a message box): screen readers read the
    // value once, with the field.
    if (auto* edit = qobject_cast<QLineEdit*>(ToWidget(m_hWndLastControl)); edit != nullptr && m_bEditLastControl) {
        EditControl::SelectAllQuietly(*edit);
    }
    SetFocus(m_hWndLastControl);
}
