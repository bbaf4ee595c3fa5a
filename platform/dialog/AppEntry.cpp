#include "platform/dialog/WinApp.h"
#include "platform/internal/access/AccessibilityStatus.h"

#include <QApplication>

namespace {

// The name the toolkit is given when the program was started without one.
char g_fallbackName[] = "raruvid";

} // namespace

// The program's entry: the application object exists already (a global), so
// start the toolkit and let the application run. InitInstance returning FALSE
// ends the program at once; otherwise the toolkit's loop runs until it quits.
// The program takes no command line: the toolkit gets the program's name alone,
// so its own options (-reverse, -style, -platform ...) do not act.
int RunApplication(int argc, char** argv)
{
    AccessibilityStatus::JoinBusAtStart();
    char* name = argc > 0 && argv[0] != nullptr ? argv[0] : g_fallbackName;
    int toolkitArgc = 1;
    char* toolkitArgv[] = {name, nullptr};
    QApplication toolkit(toolkitArgc, toolkitArgv);
    const AccessibilityStatus accessibility;
    // Lets the compositor match the windows to the installed desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.raruvid.Raruvid"));
    CWinApp* application = AfxGetApp();
    if (application == nullptr) {
        return 1;
    }
    application->InitAppName();
    if (application->InitInstance()) {
        QApplication::exec();
    }
    return application->ExitInstance();
}

int main(int argc, char** argv)
{
    return RunApplication(argc, argv);
}
