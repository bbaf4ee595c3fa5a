#pragma once

#include "engine/AngleMode.h"
#include "engine/CalcEngine.h"
#include "engine/CalcState.h"
#include "platform/CFont.h"
#include "platform/dialog/CDialog.h"
#include "res/CalcDlgIds.h"
#include "res/DialogTemplate258.h"
#include "skin/CSkinButton.h"
#include "text/CString.h"

#include <array>

// The calculator window: dialog 258 with its keypad, the formula line and the
// result field. It owns every piece of the calculator's state, binds it to the
// controls, hands each keypad key to the keypad engine and Cal to the formula
// evaluator, and paints its own frame. It is dragged by its background and
// ends on Close, OK, Enter or Escape.
class CCalcDlg : public CDialog {
public:
    // The skinned push buttons, every push button of the template, in template order.
    static constexpr const auto& kSkinButtonIds = kCalcSkinButtonIds;

    explicit CCalcDlg(CWnd* pParent = nullptr);
    ~CCalcDlg() override;

    BOOL OnInitDialog() override;
    const MessageMap* GetMessageMap() const override;
    static const MessageMap* GetThisMessageMap();

    // The skinned button bound to a control, by its number (one of kSkinButtonIds).
    CSkinButton& SkinButton(int controlId);

    double m_dResult = 0.0;
    double m_dA1 = 30.0;
    double m_dA2 = 45.0;
    CString m_strExpress;
    int m_nAngleMode = AngleMode::kDegrees;
    int m_nInv = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    void OnKeypadKey(UINT nID);
    void OnModeClick();
    void OnCal();
    void OnExpressSetFocus();
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnPaint();
    void LoadSkins();

    std::array<CSkinButton, kSkinButtonIds.size()> m_skinButtons;
    CalcState m_calcState;
    CalcEngine m_engine;
    // Made on the first paint, kept for the window's life.
    CFont m_fontCaption;
};
