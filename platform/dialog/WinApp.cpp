/*
 * Keeps the current application object in a file-wide pointer that AfxGetApp and AfxGetAppName
 * read. The constructor sets it and the destructor clears it. Most members return fixed answers,
 * while OnCmdMsg searches the command maps.
 */
#include "platform/dialog/WinApp.h"

#include "platform/internal/QtText.h"
#include "platform/internal/dialog/DialogColors.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

CWinApp* g_application = nullptr;

CString ExecutableName()
{
    // applicationFilePath needs an application instance, so before one exists the name is empty.
    if (QCoreApplication::instance() == nullptr) {
        return CString();
    }
    // completeBaseName drops only the last suffix: a file named calc.exe gives calc, and a.b.exe
    // gives a.b.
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
    // Only the registered object clears the pointer, so destroying an older application after a
    // newer one was made leaves the newer one in place.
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
}

BOOL CWinApp::OnCmdMsg(UINT nID)
{
    // The class's own map is searched first and then each base map, so a derived entry shadows a
    // base entry with the same id. The first match runs and ends the search.
    for (const AppCommandMap* map = GetCommandMap(); map != nullptr; map = map->base ? map->base() : nullptr) {
        for (const AppCommandEntry& entry : map->entries) {
            if (entry.id == nID) {
                (this->*entry.handler)();
                return TRUE;
            }
        }
    }
    return FALSE;
}

const AppCommandMap* CWinApp::GetThisCommandMap()
{
    static constexpr AppCommandMap map{nullptr, {}};
    return &map;
}

const AppCommandMap* CWinApp::GetCommandMap() const
{
    return GetThisCommandMap();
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
    // An empty name, whether set or not, falls back to the executable's name.
    if (g_application != nullptr && !g_application->m_strAppName.IsEmpty()) {
        return g_application->m_strAppName;
    }
    return ExecutableName();
}

BOOL AfxEnableControlContainer()
{
    return TRUE;
}
