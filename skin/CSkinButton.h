#pragma once

#include "platform/CBitmap.h"
#include "platform/CBitmapButton.h"
#include "text/CString.h"

// The skinned push button: an owner-drawn button whose whole face is one of
// four bitmaps picked by its face state, in caption mode stretched over the
// button with the caption drawn on it, else copied at its own size.
//
// It follows the pointer itself through the mouse capture to show the hover
// face (there is no leave notification), shows the pressed face from the
// press until the click has been handled, and leaves the click itself, the
// focus and the pushed state to the platform button. When the platform takes
// the capture away (WM_CANCELMODE) the hover or press ends with the normal
// face. It keeps and draws its faces itself, and it never notifies the
// parent itself.
class CSkinButton : public CBitmapButton {
public:
    enum FaceState : int {
        Normal = 0,
        Pressed = 1,
        Hover = 2,
        Disabled = 3,
    };

    CSkinButton();
    ~CSkinButton() override;

    const MessageMap* GetMessageMap() const override;
    static const MessageMap* GetThisMessageMap();

    // Ids of 0 mean that face is not given; ids keep their low 16 bits. Reads
    // the window text, so call it once the button is bound. Pass ids as UINT
    // (0u, not 0) to pick this form.
    BOOL LoadSkinBitmaps(bool bLatch, UINT nNormal, UINT nPressed, UINT nHover, UINT nDisabled);
    // Null names mean that face is not given; the normal face is required.
    BOOL LoadSkinBitmaps(bool bLatch, LPCTSTR lpszNormal, LPCTSTR lpszPressed, LPCTSTR lpszHover, LPCTSTR lpszDisabled);
    void SetFaceState(int nState);
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

    BOOL m_bDrawCaption = FALSE;
    CString m_strCaption;
    BOOL m_bCaptured = FALSE;
    int m_nFaceState = Normal;
    CBitmap m_bmpPressed;
    CBitmap m_bmpHover;
    CBitmap m_bmpNormal;
    CBitmap m_bmpDisabled;

protected:
    void PreSubclassWindow() override;

private:
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnCancelMode();
    void BeginHover();
    void EndHover();
    CBitmap& FaceFor(int nState);
    void DrawFace(CDC& target, CBitmap& face, const CRect& item);

    bool m_bLatch = false;
};
