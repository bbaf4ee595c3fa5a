#pragma once

#include "tests/dialog-fuzz/EventSource.h"
#include "tests/dialog-fuzz/Scene.h"
#include "tests/dialog-fuzz/ToolkitMessages.h"
#include "tests/dialog-fuzz/WindowSystem.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <chrono>
#include <set>
#include <string>
#include <vector>

class WatchedCalcDlg;
class Watchdog;

struct Finding {
    // What failed, the same for every run that fails the same way.
    std::string kind;
    // What failed, with the events that led to it.
    std::string report;
    // The events the dialog had been sent, up to the failure, after those
    // of the dialog before it.
    std::vector<FuzzEvent> events;
};

struct FuzzReport {
    long long events = 0;
    int dialogs = 0;
    int boxes = 0;
    double seconds = 0;
    // After how many events the dialog stood so: what the checks had to look at.
    long long keyHovering = 0;
    long long keyPressed = 0;
    long long captureHeld = 0;
    long long boxOpen = 0;
    long long menuOpen = 0;
    // The event that took longest to handle, with what followed until idle.
    double slowestSeconds = 0;
    std::string slowest;
    // Each different failure once, with the events that led to it.
    std::vector<Finding> findings;
};

// Runs the calculator dialog as the program does (modal, as the main window
// of the application object) on Qt's offscreen platform and feeds it events
// from a source through a WindowSystem, one at a time from the dialog's own
// event loop, and from a message box's loop while one is open. Whenever the
// dialog ends it starts a new one. Once the program is idle after each event
// it checks that
// - the toolkit and the program wrote no message (qWarning and the rest);
// - every drawing object made during the event has been released;
// - the mouse capture is held by at most one widget, one that can take mouse
//   input (shown, enabled, not blocked by a modal window), and the toolkit's
//   own pointer grab serves the capture or a press whose button is still down;
// - a key shows its hover face only while it holds the capture, and its
//   pressed face only while the left button is down after a press on it (or
//   while the click of that press is being handled; the calculator latches
//   no key);
// - the result field shows m_dResult as the dialog writes it, unless the
//   user has changed the field since the last refresh (WatchedCalcDlg checks
//   every refresh itself).
// An event that never returns is caught by a watchdog.
class DialogFuzzer final : public QObject {
public:
    struct Options {
        // Go on after a failure, to find the others, rather than stop at the first.
        bool keepGoing = false;
        // Print every event as it is sent.
        bool verbose = false;
        // Print no failure report, only return it.
        bool quiet = false;
        // The line a failure prints to replay the run.
        std::string replay;
    };

    DialogFuzzer(EventSource& source, Options options);
    ~DialogFuzzer() override;

    FuzzReport Run();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ScheduleStep();
    void Step();
    void Settle();
    void CheckAfterEvent();
    void CheckFaces();
    void FailOnMessages();
    void Fail(const std::string& what, const std::string& kind = {});
    Scene SceneNow();
    QWidget* DialogWindow() const;
    bool DialogEnded() const;
    QWidget* OpenBox() const;
    void Finish();

    EventSource& m_source;
    Options m_options;
    ToolkitMessages m_messages;
    WindowSystem m_windows;
    std::unique_ptr<Watchdog> m_watchdog;
    WatchedCalcDlg* m_dialog = nullptr;
    bool m_dialogKnown = false;
    std::vector<SceneControl> m_controls;
    bool m_stepPending = false;
    int m_delivering = 0;
    bool m_stopping = false;
    bool m_haveBaseline = false;
    int m_drawingObjects = 0;
    // When the last event started, and what it was.
    std::chrono::steady_clock::time_point m_eventStart;
    std::string m_eventLine;
    // The widgets a left press reached since the left button was last
    // released and that release handled.
    std::vector<QPointer<QWidget>> m_pressed;
    QPointer<QWidget> m_box;
    int m_boxAge = 0;
    QPointer<QWidget> m_menu;
    int m_menuAge = 0;
    // The current dialog's events and the last one's, for the failure report.
    std::vector<FuzzEvent> m_dialogEventList;
    std::vector<FuzzEvent> m_previousDialogEvents;
    long long m_dialogEvents = 0;
    FuzzReport m_report;
    std::set<std::string> m_failureKinds;
};
