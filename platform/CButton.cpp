/*
 * Routes the reflected draw-item message to the virtual DrawItem, whose base version draws
 * nothing, and chains the button's message table onto the window's so unmatched messages reach
 * CWnd's entries.
 */
#include "platform/CButton.h"

void CButton::DrawItem(LPDRAWITEMSTRUCT)
{
    // An owner-drawn button's face is its subclass's to draw.
}

void CButton::SetState(BOOL bHighlight)
{
    SendMessage(BM_SETSTATE, bHighlight != FALSE ? 1 : 0);
}

void CButton::OnDrawItemReflected(int, LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    DrawItem(lpDrawItemStruct);
}

const MessageMap* CButton::GetThisMessageMap()
{
    static constexpr MessageEntry entries[] = {
        OnMessage<OCM_DRAWITEM, &CButton::OnDrawItemReflected>(),
    };
    static constexpr MessageMap map{&CWnd::GetThisMessageMap, entries};
    return &map;
}

const MessageMap* CButton::GetMessageMap() const
{
    return GetThisMessageMap();
}
