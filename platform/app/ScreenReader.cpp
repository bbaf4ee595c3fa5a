/*
 * Hands announcements to the toolkit's announcer, skipping a null window or empty words so that
 * nothing is queued for them.
 */
#include "platform/app/ScreenReader.h"

#include "platform/internal/QtText.h"
#include "platform/internal/access/Announcer.h"

#include "platform/internal/WindowHandle.h"

#include <QWidget>

bool ScreenReaderListens()
{
    return Announcer::Listening();
}

void AnnounceToScreenReaders(HWND hWnd, const CString& words)
{
    if (hWnd != nullptr && !words.IsEmpty()) {
        AnnounceInWindow(*ToWidget(hWnd), ToQString(words));
    }
}
