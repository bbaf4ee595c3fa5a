#pragma once

#include "platform/app/WinApp.h"

// The application: sets the look all its dialogs share, runs the calculator
// dialog as the main window and ends the program when the dialog ends. It has
// no message loop, document or settings of its own.
class CCalcApp : public CWinApp {
public:
    CCalcApp();
    ~CCalcApp() override;

    BOOL InitInstance() override;

    const MessageMap* GetMessageMap() const override;
    static const MessageMap* GetThisMessageMap();
};
