#include "ui/CalcDlg.h"

#include "engine/KeyCodes.h"
#include "expr/CExprEvaluator.h"
#include "platform/CPaintDC.h"
#include "platform/app/WindowOperations.h"
#include "platform/dialog/DataExchange.h"
#include "res/CalcDlgIds.h"
#include "res/SkinBitmapIds.h"
#include "ui/KeyEcho.h"
#include "ui/WindowFrame.h"

#include <algorithm>
#include <cassert>

CCalcDlg::CCalcDlg(CWnd* pParent)
    : CDialog(IDD_CALC_DIALOG, pParent)
    , m_strExpress(u"exp(sin(a1)*cos(a2)+cos(a1)*sin(a2))")
    , m_engine(m_calcState, m_dResult, m_nAngleMode, m_nInv, [this] { UpdateData(FALSE); })
{
}

CCalcDlg::~CCalcDlg() = default;

CSkinButton& CCalcDlg::SkinButton(int controlId)
{
    const auto position = std::find(kSkinButtonIds.begin(), kSkinButtonIds.end(), controlId);
    assert(position != kSkinButtonIds.end() && "not a skinned button");
    return m_skinButtons[static_cast<std::size_t>(position - kSkinButtonIds.begin())];
}

void CCalcDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    for (std::size_t index = 0; index < kSkinButtonIds.size(); ++index) {
        DDX_Control(pDX, kSkinButtonIds[index], m_skinButtons[index]);
    }
    DDX_Text(pDX, IDC_RESULT, m_dResult);
    DDX_Text(pDX, IDC_A1, m_dA1);
    DDX_Text(pDX, IDC_A2, m_dA2);
    DDX_Text(pDX, IDC_EXPRESS, m_strExpress);
    DDX_Radio(pDX, IDC_ANGLE, m_nAngleMode);
    DDX_Check(pDX, IDC_INV, m_nInv);
}

BOOL CCalcDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowText(CString(u"Raruvid Udodidevud"));
    CenterWindow();
    LoadSkins();
    CRect client;
    GetClientRect(&client);
    // Close fills the gap the caption bar leaves in the top-right corner.
    MoveWindow(SkinButton(IDC_CLOSE).GetSafeHwnd(), client.Width() - kCloseButtonWidth, 0, kCloseButtonWidth,
               kCaptionBarHeight, TRUE);
    return TRUE;
}

void CCalcDlg::LoadSkins()
{
    for (std::size_t index = 0; index < kSkinButtonIds.size(); ++index) {
        if (kSkinButtonIds[index] == IDC_CLOSE) {
            continue;
        }
        m_skinButtons[index].m_bDrawCaption = TRUE;
        m_skinButtons[index].LoadSkinBitmaps(false, UINT{IDB_KEY_NORMAL}, UINT{IDB_KEY_PRESSED}, UINT{IDB_KEY_HOVER},
                                             UINT{IDB_KEY_NORMAL});
    }
    // Close shows its face at its own size and no caption: the face is a cross.
    SkinButton(IDC_CLOSE).LoadSkinBitmaps(false, UINT{IDB_CLOSE_NORMAL}, UINT{IDB_CLOSE_PRESSED}, UINT{IDB_CLOSE_HOVER},
                                          UINT{IDB_CLOSE_NORMAL});
}

// The key is looked up once: the digits go to number entry with their digit, "." to the point,
// every other key to the engine as the key it is. Screen readers hear every press, also one
// that leaves the value as it was.
void CCalcDlg::OnKeypadKey(UINT nID)
{
    const KeypadKeyRow* key = FindKeypadKey(static_cast<int>(nID));
    if (key == nullptr) {
        return;
    }
    const KeyEcho echo(m_dResult);
    switch (key->kind) {
    case KeyKind::Digit:
        m_engine.OnDigit(key->digit);
        break;
    case KeyKind::Point:
        m_engine.OnPoint();
        break;
    default:
        m_engine.OnKey(*key);
        break;
    }
    echo.Say(GetSafeHwnd(), key->controlId);
}

// Inv, Angle and Radian have changed their control; reading every field brings
// the new mode into m_nAngleMode and m_nInv.
void CCalcDlg::OnModeClick()
{
    UpdateData(TRUE);
}

// Formula functions work in radians, so the keypad follows whenever the
// formula line is entered.
void CCalcDlg::OnExpressSetFocus()
{
    m_nAngleMode = AngleMode::kRadians;
    UpdateData(FALSE);
}

void CCalcDlg::OnCal()
{
    // A field that is not a number has been reported and now holds the focus.
    // Evaluating with the values of an older read and writing them back would
    // overwrite what the user typed, so Cal stops here.
    if (!UpdateData(TRUE)) {
        return;
    }
    const KeyEcho echo(m_dResult);
    CExprEvaluator evaluator(m_strExpress);
    evaluator.BindVariable(m_dA1, CString(u"a1"));
    evaluator.BindVariable(m_dA2, CString(u"a2"));
    evaluator.Evaluate();
    m_dResult = evaluator.m_dAnswer;
    UpdateData(FALSE);
    echo.Say(GetSafeHwnd(), IDC_CAL);
}

// The background, the painted caption bar, the static texts and the group box
// all drag the window.
void CCalcDlg::OnLButtonDown(UINT, CPoint point)
{
    PostMessage(WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(point.x, point.y));
    Default();
}

void CCalcDlg::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    PaintWindowFrame(dc, client);
    CString caption;
    GetWindowText(caption);
    PaintWindowCaption(dc, caption, m_fontCaption);
}

// WM_SIZE and WM_DESTROY keep the default processing.
const MessageMap* CCalcDlg::GetThisMessageMap()
{
    using Dlg = CCalcDlg;
    static constexpr MessageEntry entries[] = {
        OnCommand<BN_CLICKED, IDC_ANGLE, &Dlg::OnModeClick>(),
        OnCommand<BN_CLICKED, IDC_RADIAN, &Dlg::OnModeClick>(),
        OnCommand<BN_CLICKED, IDC_INV, &Dlg::OnModeClick>(),
        OnCommand<BN_CLICKED, IDC_CAL, &Dlg::OnCal>(),
        OnCommand<BN_CLICKED, IDC_CLOSE, &CDialog::OnCancel>(),
        OnCommand<EN_SETFOCUS, IDC_EXPRESS, &Dlg::OnExpressSetFocus>(),
        // Every keypad key; the controls above whose numbers lie among the keys' are matched first.
        OnCommandRange<BN_CLICKED, kFirstKeypadKey, kLastKeypadKey, &Dlg::OnKeypadKey>(),
        OnMessage<WM_LBUTTONDOWN, &Dlg::OnLButtonDown>(),
        OnMessage<WM_PAINT, &Dlg::OnPaint>(),
    };
    static constexpr MessageMap map{&CDialog::GetThisMessageMap, entries};
    return &map;
}

const MessageMap* CCalcDlg::GetMessageMap() const
{
    return GetThisMessageMap();
}
