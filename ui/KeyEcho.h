#pragma once

#include "platform/WinTypes.h"
#include "text/CString.h"

// What screen readers hear of a keypad key or Cal beyond what the data
// exchange announces of the fields ("Result 9" when the shown value changes).
// Every press is acknowledged with the value, once:
// - a key that leaves the shown value as it was says it again: "Still 7";
// - an operator key says which operation now waits: "7 plus" when the value
//   stays, ", times" after the exchange's "Result 9" when it changes;
// - any other key whose value changed adds nothing.
// The words are empty when there is nothing to add.
CString KeyAnnouncement(int key, const CString& shownBefore, const CString& shownAfter);

// One press, told once the key has done its work. While no screen reader
// listens it neither reads the value nor makes words.
class KeyEcho {
public:
    // result is the shown value, read now and again by Say.
    explicit KeyEcho(const double& result);

    void Say(HWND window, int key) const;

private:
    const double& m_result;
    bool m_listening;
    CString m_shownBefore;
};
