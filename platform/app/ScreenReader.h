#pragma once

#include "platform/WinTypes.h"
#include "text/CString.h"

// Words for screen readers about what the program did, beside what the data
// exchange announces of the controls it writes ("Result 9"). While no screen
// reader listens neither does anything, so a caller can skip making the words.

bool ScreenReaderListens();

// Adds words to the next announcement of hWnd's window: what one turn of the
// event loop announces is spoken as one message, its parts joined by commas.
void AnnounceToScreenReaders(HWND hWnd, const CString& words);
