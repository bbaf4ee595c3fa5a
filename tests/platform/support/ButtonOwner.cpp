/*
 * Builds the message map that sends click notifications from control ids 0 to 0xFFFF to OnClicked.
 * When no entry matches, it falls back to the plain window's map.
 */
#include "tests/platform/support/ButtonOwner.h"

const MessageMap* ButtonOwner::GetThisMessageMap()
{
    static constexpr MessageEntry entries[] = {
        OnCommandRange<BN_CLICKED, 0, 0xFFFF, &ButtonOwner::OnClicked>(),
    };
    static constexpr MessageMap map{&CWnd::GetThisMessageMap, entries};
    return &map;
}
