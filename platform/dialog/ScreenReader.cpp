/*
 * Screen reader calls handed on to the announcer; an announcement is dropped when the window is
 * null or the text is empty.
 */
#include "platform/dialog/ScreenReader.h"

#include "platform/internal/QtText.h"
#include "platform/internal/access/Announcer.h"

#include <QWidget>

bool ScreenReaderListens()
{
    return Announcer::Listening();
}

void AnnounceToScreenReaders(HWND hWnd, const CString& words)
{
    if (hWnd != nullptr && !words.IsEmpty()) {
        AnnounceInWindow(*hWnd, ToQString(words));
    }
}
