/*
 * Keeps the application object in a file-level pointer that the constructor sets and the
 * destructor clears. Any title left empty falls back to the executable's base name.
 */
#include "platform/app/WinApp.h"

#include "platform/internal/QtText.h"
#include "platform/internal/dialog/DialogColors.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

// Points at the most recently constructed application. AfxGetApp and AfxGetAppName read it.
CWinApp* g_application = nullptr;

CString ExecutableName()
{
    // Before the toolkit's application object exists there is no file path to read, so the name is
    // empty then.
    if (QCoreApplication::instance() == nullptr) {
        return CString();
    }
    // completeBaseName drops only the last extension: "/opt/calc.tar.gz" gives "calc.tar".
    return FromQString(QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName());
}

} // namespace

CWinApp::CWinApp(LPCTSTR lpszAppName)
    : m_strAppName(lpszAppName)
{
    g_application = this;
}

CWinApp::~CWinApp()
{
    // Only this object is forgotten, so destroying a different instance leaves the pointer in
    // place.
    if (g_application == this) {
        g_application = nullptr;
    }
}

BOOL CWinApp::InitInstance()
{
    return TRUE;
}

int CWinApp::ExitInstance()
{
    return 0;
}

void CWinApp::SetDialogBkColor(COLORREF clrCtlBk, COLORREF clrCtlText)
{
    SetApplicationDialogColors({clrCtlBk, clrCtlText});
}

BOOL CWinApp::Enable3dControlsStatic()
{
    return TRUE;
}

void CWinApp::OnHelp()
{
    // The program has no help content, so a help request shows nothing.
}

BOOL CWinApp::OnCmdMsg(UINT nID)
{
    // The id goes in the low word and CN_COMMAND in the high word, the form this table lookup
    // matches against.
    const MSG msg{WM_COMMAND, MAKEWPARAM(nID, CN_COMMAND), 0};
    const MessageEntry* entry = FindMessageEntry(GetMessageMap(), msg);
    if (entry == nullptr) {
        return FALSE;
    }
    entry->invoke(*this, msg);
    return TRUE;
}

const MessageMap* CWinApp::GetThisMessageMap()
{
    // Has no entries of its own and chains to CCmdTarget's table. Derived applications supply
    // their own maps.
    static constexpr MessageMap map{&CCmdTarget::GetThisMessageMap, {}};
    return &map;
}

const MessageMap* CWinApp::GetMessageMap() const
{
    return GetThisMessageMap();
}

void CWinApp::InitAppName()
{
    if (m_strAppName.IsEmpty()) {
        m_strAppName = ExecutableName();
    }
}

CWinApp* AfxGetApp()
{
    return g_application;
}

CString AfxGetAppName()
{
    if (g_application != nullptr && !g_application->m_strAppName.IsEmpty()) {
        return g_application->m_strAppName;
    }
    return ExecutableName();
}

BOOL AfxEnableControlContainer()
{
    return TRUE;
}
