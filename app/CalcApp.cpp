/*
 * Runs the calculator dialog modally as the main window, after setting the dialog colours, and
 * adds a Help command entry on top of the base application's message map.
 */
#include "app/CalcApp.h"

#include "res/DialogColours.h"
#include "ui/CalcDlg.h"

CCalcApp::CCalcApp() = default;

CCalcApp::~CCalcApp() = default;

BOOL CCalcApp::InitInstance()
{
    AfxEnableControlContainer();
    Enable3dControlsStatic();
    CCalcDlg dlg;
    SetDialogBkColor(kDialogBackground, kDialogText);
    m_pMainWnd = &dlg;
    dlg.DoModal();
    // The dialog has ended: no message loop is started, the program ends.
    return FALSE;
}

const MessageMap* CCalcApp::GetThisMessageMap()
{
    static constexpr MessageEntry entries[] = {
        OnCommand<CN_COMMAND, ID_HELP, &CWinApp::OnHelp>(),
    };
    // Messages with no entry here fall through to the base map.
    static constexpr MessageMap map{&CWinApp::GetThisMessageMap, entries};
    return &map;
}

const MessageMap* CCalcApp::GetMessageMap() const
{
    return GetThisMessageMap();
}
