#include "platform/app/WinApp.h"
#include "platform/internal/MouseCapture.h"
#include "platform/internal/access/AccessibilityStatus.h"
#include "platform/internal/workarounds/DisplayFailureWatch.h"
#include "platform/internal/workarounds/DisplayProbe.h"
#include "platform/internal/workarounds/ExitWatch.h"
#include "platform/internal/workarounds/ToolkitNotices.h"

#include <QApplication>

#include <cstdio>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace {

// The name the toolkit is given when the program was started without one.
char g_fallbackName[] = "raruvid";

} // namespace

// The program's entry: the application object exists already (a global), so
// start the toolkit and let the application run. InitInstance returning FALSE
// ends the program at once; otherwise the toolkit's loop runs until it quits.
// The program takes no command line: the toolkit gets the program's name and
// the platform that answered alone, so its own options (-reverse, -style,
// -platform ...) do not act.
int RunApplication(int argc, char** argv)
{
    char* name = argc > 0 && argv[0] != nullptr ? argv[0] : g_fallbackName;
    const std::string_view path = name;
    const std::string program(path.substr(path.rfind('/') + 1));
    // Without a display the toolkit would abort; the user is told in one line.
    std::variant<DisplayProbe::Choice, std::string> found = DisplayProbe::Choose();
    auto* const chosen = std::get_if<DisplayProbe::Choice>(&found);
    if (chosen == nullptr) {
        std::fprintf(stderr, "%s: %s\n", program.c_str(), std::get_if<std::string>(&found)->c_str());
        return 1;
    }
    DisplayProbe::Choice& display = *chosen;
    // The display may still fail the toolkit, or go away later.
    DisplayFailureWatch displayFailureWatch(program, display.display);
    QuietToolkitNotices();
    AccessibilityStatus::JoinBusAtStart();
    // Outlives the application object, whose end it watches.
    ExitWatch exitWatch;
    std::string platformOption = "-platform";
    std::vector<char*> toolkitArgv{name};
    if (!display.platform.empty()) {
        toolkitArgv.push_back(platformOption.data());
        toolkitArgv.push_back(display.platform.data());
    }
    int toolkitArgc = static_cast<int>(toolkitArgv.size());
    toolkitArgv.push_back(nullptr);
    QApplication toolkit(toolkitArgc, toolkitArgv.data());
    // The toolkit's own connection now keeps the X server from resetting.
    display.connection.Close();
    displayFailureWatch.StartEnded();
    const AccessibilityStatus accessibility;
    const MouseCapture::MovesOnRelease movesOnRelease;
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
    const int status = application->ExitInstance();
    GuardWaylandClosing(exitWatch, status);
    return status;
}

int main(int argc, char** argv)
{
    return RunApplication(argc, argv);
}
