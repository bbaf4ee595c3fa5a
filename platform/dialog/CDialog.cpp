/*
 * Builds a dialog's toolkit window from its template and subclasses it so messages reach this
 * object. The window, controls, manager and mover live in a Toolkit struct that ReleaseWindow
 * tears down. DoModal is Create followed by a nested event loop that EndDialog, or a window
 * destroyed meanwhile, quits. m_bEnded lets a dialog ended during OnInitDialog skip that loop.
 * UpdateData runs DoDataExchange with m_bExchanging set, and WindowProc uses that flag to drop
 * control notifications the exchange itself raises.
 */
#include "platform/dialog/CDialog.h"

#include "platform/app/WinApp.h"
#include "platform/app/WindowOperations.h"
#include "platform/dialog/CDataExchange.h"
#include "platform/dialog/DialogStyles.h"
#include "platform/internal/ControlData.h"
#include "platform/internal/WindowHandle.h"
#include "platform/internal/dialog/DialogBuilder.h"
#include "platform/internal/dialog/DialogManager.h"
#include "platform/internal/dialog/WindowMover.h"

#include <QEventLoop>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace {

// Help is the application's: its main window gets the command.
void SendHelpCommand()
{
    if (CWinApp* application = AfxGetApp(); application != nullptr && application->m_pMainWnd != nullptr) {
        application->m_pMainWnd->SendMessage(WM_COMMAND, MAKEWPARAM(ID_HELP, BN_CLICKED));
    }
}

} // namespace

struct CDialog::Toolkit {
    std::unique_ptr<QWidget> window;
    // The controls in template order.
    std::vector<QWidget*> controls;
    std::unique_ptr<DialogManager> manager;
    std::unique_ptr<WindowMover> mover;
    // Set while DoModal runs its loop; EndDialog quits it. It outlives the
    // window, which may be destroyed while the loop runs.
    std::unique_ptr<QEventLoop> modalLoop;
};

// The parent is ignored. The Toolkit is allocated here so every later method can use m_toolkit
// without a null check.
CDialog::CDialog(UINT nIDTemplate, CWnd*)
    : m_nIDTemplate(nIDTemplate)
    , m_toolkit(std::make_unique<Toolkit>())
{
}

CDialog::~CDialog()
{
    // The derived parts are gone: the window goes without WM_DESTROY.
    ReleaseWindow();
}

BOOL CDialog::Create()
{
    const DialogTemplate* dialogTemplate = FindDialogTemplate(m_nIDTemplate);
    // A second Create on a live window fails instead of building a duplicate.
    if (m_toolkit->window != nullptr || dialogTemplate == nullptr) {
        return FALSE;
    }
    DialogWindow built = BuildDialogWindow(*dialogTemplate);
    // When subclassing fails the built window stays with the local and is not kept, so the dialog
    // remains without a window.
    if (!SubclassWindow(ToHandle(built.window.get()))) {
        return FALSE;
    }
    m_toolkit->window = std::move(built.window);
    m_toolkit->controls = std::move(built.controls);
    // The manager is given the controls in template order and SendHelpCommand as its help
    // callback.
    m_toolkit->manager = std::make_unique<DialogManager>(*m_toolkit->window, m_toolkit->controls, &SendHelpCommand);
    m_toolkit->mover = std::make_unique<WindowMover>(*m_toolkit->window);
    // Reset before OnInitDialog, so an EndDialog from inside it is what DoModal sees. A window
    // destroyed without EndDialog leaves -1 as the result.
    m_nModalResult = -1;
    m_bEnded = false;
    // FALSE from OnInitDialog means the override placed the focus itself.
    if (OnInitDialog()) {
        FocusFirstTabStop();
    }
    return TRUE;
}

int CDialog::DoModal()
{
    // -1 when the template is missing or the window exists already.
    if (!Create()) {
        return -1;
    }
    // An EndDialog during OnInitDialog set m_bEnded, so the window is never shown and no loop
    // runs.
    if (!m_bEnded) {
        m_toolkit->window->setWindowModality(Qt::ApplicationModal);
        m_toolkit->window->show();
        m_toolkit->window->activateWindow();
        m_toolkit->modalLoop = std::make_unique<QEventLoop>();
        // Blocks here while processing events, until EndDialog or ReleaseWindow calls quit.
        m_toolkit->modalLoop->exec(QEventLoop::DialogExec);
        // Dropped as soon as the loop returns, so a later EndDialog or ReleaseWindow finds no loop
        // to quit.
        m_toolkit->modalLoop.reset();
    }
    // EndDialog only hid the window, so it is destroyed here, with WM_DESTROY reaching the
    // handlers first.
    DestroyWindow();
    return m_nModalResult;
}

BOOL CDialog::DestroyWindow()
{
    if (m_toolkit->window == nullptr) {
        return FALSE;
    }
    // Sent while the window and controls still exist, so handlers can still read them.
    SendMessage(WM_DESTROY);
    ReleaseWindow();
    return TRUE;
}

void CDialog::ReleaseWindow()
{
    // Clears the main window pointer when it is this dialog, so SendHelpCommand stops sending to
    // it once its window is gone.
    if (CWinApp* application = AfxGetApp(); application != nullptr && application->m_pMainWnd == this) {
        application->m_pMainWnd = nullptr;
    }
    // A window destroyed while DoModal runs ends its loop too.
    if (m_toolkit->modalLoop != nullptr) {
        m_toolkit->modalLoop->quit();
    }
    // The manager and mover were built on the window, so they go before it. The raw control
    // pointers are dropped before the window is deleted.
    m_toolkit->manager.reset();
    m_toolkit->mover.reset();
    UnsubclassWindow();
    m_toolkit->controls.clear();
    m_toolkit->window.reset();
}

void CDialog::EndDialog(int nResult)
{
    // The result and the flag are set even without a window, so a call made from OnInitDialog
    // makes DoModal skip its loop.
    m_nModalResult = nResult;
    m_bEnded = true;
    if (m_toolkit->window != nullptr) {
        // Hidden, not destroyed: DoModal destroys it after its loop returns.
        m_toolkit->window->hide();
    }
    if (m_toolkit->modalLoop != nullptr) {
        m_toolkit->modalLoop->quit();
    }
}

BOOL CDialog::UpdateData(BOOL bSaveAndValidate)
{
    if (m_toolkit->window == nullptr) {
        return FALSE;
    }
    // The outer value is saved, so a nested UpdateData restores it instead of clearing the flag
    // while the outer exchange still runs.
    const bool outer = std::exchange(m_bExchanging, true);
    CDataExchange exchange(this, bSaveAndValidate);
    DoDataExchange(&exchange);
    m_bExchanging = outer;
    return exchange.HasFailed() ? FALSE : TRUE;
}

BOOL CDialog::OnInitDialog()
{
    // Writes the members into the controls before the dialog is shown. A failed write does not
    // stop initialisation.
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK()
{
    // A failed read leaves the dialog open, with the focus on the field that failed.
    if (UpdateData(TRUE)) {
        EndDialog(IDOK);
    }
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

void CDialog::DoDataExchange(CDataExchange*)
{
}

void CDialog::FocusFirstTabStop()
{
    const std::vector<QWidget*>& controls = m_toolkit->controls;
    const auto first = std::find_if(controls.begin(), controls.end(), [](const QWidget* control) {
        // isHidden checks only the control's own flag, so the controls of a dialog not yet shown
        // still qualify. With no match the focus is left alone.
        return (ControlStyle(*control) & WS_TABSTOP) && !control->isHidden() && control->isEnabled();
    });
    if (first != controls.end()) {
        (*first)->setFocus(Qt::TabFocusReason);
    }
}

LRESULT CDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // A control's notification during an exchange (a failed field taking the
    // focus sends EN_SETFOCUS) would start another exchange inside this one.
    if (message == WM_COMMAND && lParam != 0 && m_bExchanging) {
        // Only commands that carry a control handle in lParam are dropped. Commands sent with
        // lParam 0, like the help command, still pass.
        return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

LRESULT CDialog::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // A caption press starts a drag from the position packed in lParam. Without a mover, when
    // there is no window, the message falls through.
    if (message == WM_NCLBUTTONDOWN && wParam == HTCAPTION && m_toolkit->mover != nullptr) {
        m_toolkit->mover->Begin(QPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));
        return 0;
    }
    // Commands the dialog does not handle go on to the application.
    if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED && AfxGetApp() != nullptr
        && AfxGetApp()->OnCmdMsg(LOWORD(wParam))) {
        // A click the application's table handles is consumed here, for example ID_HELP when a
        // derived application maps it.
        return 0;
    }
    return CWnd::DefWindowProc(message, wParam, lParam);
}

const MessageMap* CDialog::GetThisMessageMap()
{
    // Enter and Escape reach OnOK and OnCancel through these two entries, as BN_CLICKED of IDOK
    // and IDCANCEL.
    static constexpr MessageEntry entries[] = {
        OnCommand<BN_CLICKED, IDOK, &CDialog::OnOK>(),
        OnCommand<BN_CLICKED, IDCANCEL, &CDialog::OnCancel>(),
    };
    // Chains to CWnd's table for messages these entries do not match.
    static constexpr MessageMap map{&CWnd::GetThisMessageMap, entries};
    return &map;
}

const MessageMap* CDialog::GetMessageMap() const
{
    return GetThisMessageMap();
}
