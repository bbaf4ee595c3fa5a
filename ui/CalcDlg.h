#pragma once

#include "engine/CalcEngine.h"
#include "engine/CalcState.h"
#include "engine/KeyCodes.h"
#include "platform/core/CString.h"
#include "platform/dialog/CDialog.h"
#include "platform/dialog/MessageBox.h"
#include "res/CalcDlgIds.h"
#include "skin/CSkinButton.h"

#include <array>

// The calculator window: dialog 258 with its keypad, the formula line and the
// result field. It owns every piece of the calculator's state, binds it to the
// controls, hands each keypad key to the keypad engine and Cal to the formula
// evaluator, and paints its own frame. It is dragged by its background and
// ends on Close, OK, Enter or Escape.
class CCalcDlg : public CDialog {
public:
    // The 39 skinned push buttons in data-exchange order.
    static constexpr std::array<int, 39> kSkinButtonIds = {
        KEY_COSH,     KEY_E,          KEY_SINH,    KEY_TANH,     KEY_POWER,       KEY_CUBE,      KEY_TAN,
        KEY_SIN,      KEY_PI,         KEY_LOG,     KEY_COS,      KEY_LN,          KEY_FACTORIAL, IDC_CAL,
        IDOK,         IDC_CLOSE,      KEY_POINT,   KEY_SUBTRACT, KEY_SQUARE,      KEY_NEGATE,    KEY_PERCENT,
        KEY_MULTIPLY, KEY_RECIPROCAL, KEY_EQUALS,  KEY_DIVIDE,   KEY_CLEAR_ENTRY, KEY_CLEAR,     KEY_BACKSPACE,
        KEY_ADD,      KEY_DIGIT_9,    KEY_DIGIT_8, KEY_DIGIT_7,  KEY_DIGIT_6,     KEY_DIGIT_5,   KEY_DIGIT_4,
        KEY_DIGIT_3,  KEY_DIGIT_2,    KEY_DIGIT_1, KEY_DIGIT_0,
    };

    explicit CCalcDlg(CWnd* pParent = nullptr);
    ~CCalcDlg() override;

    BOOL OnInitDialog() override;
    const MessageMap* GetMessageMap() const override;
    static const MessageMap* GetThisMessageMap();

    // The skinned button bound to a control, by its number (one of kSkinButtonIds).
    CSkinButton& SkinButton(int controlId);

    std::array<CSkinButton, kSkinButtonIds.size()> m_skinButtons;
    double m_dResult = 0.0;
    double m_dA1 = 30.0;
    double m_dA2 = 45.0;
    CString m_strExpress;
    int m_nAngleMode = 0;
    int m_nInv = 0;
    CalcState m_calcState;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    void OnDigitKey(UINT nID);
    void OnPointKey();
    void OnKeypadKey(UINT nID);
    void OnModeClick();
    void OnCal();
    void OnExpressSetFocus();
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnPaint();
    void LoadSkins();

    CalcEngine m_engine;
};
