#include "tests/dialog-fuzz/DialogFuzzer.h"

#include "app/CalcApp.h"
#include "platform/dialog/DialogTemplate.h"
#include "platform/internal/DrawingObjectCount.h"
#include "platform/internal/MouseCapture.h"
#include "platform/internal/WindowHandle.h"
#include "res/CalcDlgIds.h"
#include "res/DialogColours.h"
#include "tests/dialog-fuzz/Watchdog.h"
#include "tests/dialog-fuzz/WatchedCalcDlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cstdio>
#include <map>
#include <regex>
#include <utility>

namespace {

// Long enough for a 70,000-character formula under the sanitizers.
constexpr std::chrono::seconds kPatience{120};
// The failure report lists the dialog's last events.
constexpr std::size_t kShownEvents = 400;

ControlKind KindOf(const QWidget& control)
{
    if (qobject_cast<const QLineEdit*>(&control) != nullptr) {
        return ControlKind::Field;
    }
    if (qobject_cast<const QRadioButton*>(&control) != nullptr || qobject_cast<const QCheckBox*>(&control) != nullptr) {
        return ControlKind::Mode;
    }
    if (qobject_cast<const QPushButton*>(&control) != nullptr) {
        return ControlKind::Key;
    }
    return ControlKind::Label;
}

QRect InWindow(const QWidget& window, const QWidget& widget)
{
    return {window.mapFromGlobal(widget.mapToGlobal(QPoint())), widget.size()};
}

const char* FaceName(int face)
{
    switch (face) {
    case CSkinButton::Normal:
        return "normal";
    case CSkinButton::Pressed:
        return "pressed";
    case CSkinButton::Hover:
        return "hover";
    case CSkinButton::Disabled:
        return "disabled";
    default:
        return "unknown";
    }
}

} // namespace

DialogFuzzer::DialogFuzzer(EventSource& source, Options options)
    : m_source(source)
    , m_options(std::move(options))
    , m_watchdog(std::make_unique<Watchdog>(kPatience))
{
    qApp->installEventFilter(this);
}

DialogFuzzer::~DialogFuzzer()
{
    qApp->removeEventFilter(this);
}

FuzzReport DialogFuzzer::Run()
{
    const auto start = std::chrono::steady_clock::now();
    const int drawingObjects = LiveDrawingObjects();
    // As the program's entry and CCalcApp::InitInstance run the calculator,
    // once for each dialog.
    const MouseCapture::MovesOnRelease movesOnRelease;
    CCalcApp application;
    application.SetDialogBkColor(kDialogBackground, kDialogText);
    while (!m_stopping) {
        WatchedCalcDlg dialog([this](const std::string& what) { Fail(what); });
        application.m_pMainWnd = &dialog;
        m_dialog = &dialog;
        m_dialogKnown = false;
        m_haveBaseline = false;
        m_previousDialogEvents = std::exchange(m_dialogEventList, {});
        m_dialogEvents = 0;
        ScheduleStep();
        dialog.DoModal();
        m_windows.SetDialog(nullptr);
        m_dialog = nullptr;
        ++m_report.dialogs;
    }
    // The last dialog is gone, and with it everything it drew with.
    Settle();
    FailOnMessages();
    if (LiveDrawingObjects() != drawingObjects) {
        Fail(std::to_string(LiveDrawingObjects() - drawingObjects) + " drawing objects outlive the dialogs");
    }
    m_report.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return m_report;
}

void DialogFuzzer::ScheduleStep()
{
    if (m_stepPending) {
        return;
    }
    m_stepPending = true;
    const auto step = [this] { Step(); };
    QMetaObject::invokeMethod(this, step, Qt::QueuedConnection);
}

// One event: the last one's checks once the program is idle, then the next
// event. Runs from whatever event loop runs: the dialog's, or a message box's
// opened by the last event, whose handling has not returned yet.
void DialogFuzzer::Step()
{
    m_stepPending = false;
    // Called back from the fuzzer's own wait for the window system: later.
    if (m_delivering > 0 && OpenBox() == nullptr) {
        ScheduleStep();
        return;
    }
    if (m_dialog == nullptr || DialogEnded()) {
        return;
    }
    if (!m_dialogKnown) {
        m_dialogKnown = true;
        m_windows.SetDialog(m_dialog);
        m_controls.clear();
    }
    Settle();
    if (m_haveBaseline) {
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - m_eventStart).count();
        if (seconds > m_report.slowestSeconds) {
            m_report.slowestSeconds = seconds;
            m_report.slowest = m_eventLine;
        }
        CheckAfterEvent();
    }
    if (m_stopping) {
        Finish();
        return;
    }
    m_drawingObjects = LiveDrawingObjects();
    m_haveBaseline = true;
    const std::optional<FuzzEvent> event = m_source.Next(SceneNow());
    if (!event) {
        m_stopping = true;
        Finish();
        return;
    }
    ++m_report.events;
    ++m_dialogEvents;
    const std::string line = std::to_string(m_report.events) + " (dialog " + std::to_string(m_report.dialogs + 1)
        + ", event " + std::to_string(m_dialogEvents) + "): " + Describe(*event);
    if (m_options.verbose) {
        std::printf("%s\n", line.c_str());
        std::fflush(stdout);
    }
    m_watchdog->Starting(line + "\n  replay: " + m_options.replay + " --events " + std::to_string(m_report.events));
    m_eventStart = std::chrono::steady_clock::now();
    m_eventLine = line;
    m_dialogEventList.push_back(*event);
    ++m_delivering;
    m_windows.Deliver(*event);
    --m_delivering;
    // The press whose release has now been handled may no longer show pressed.
    if (m_delivering == 0 && !(m_windows.Buttons() & Qt::LeftButton)) {
        m_pressed.clear();
    }
    ScheduleStep();
}

// Lets the program handle everything the event has set off: posted messages,
// repaints, the window system's answers.
void DialogFuzzer::Settle()
{
    for (int pass = 0; pass < 3; ++pass) {
        QCoreApplication::processEvents();
    }
}

QWidget* DialogFuzzer::DialogWindow() const
{
    return m_dialog != nullptr ? ToWidget(m_dialog->GetSafeHwnd()) : nullptr;
}

bool DialogFuzzer::DialogEnded() const
{
    const QWidget* window = DialogWindow();
    return window == nullptr || (!window->isVisible() && !m_windows.DialogHiddenByUser());
}

// A message box showing runs its own loop, which the event that opened it waits in.
QWidget* DialogFuzzer::OpenBox() const
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isModal() && window->isVisible() && window != DialogWindow()) {
            return window;
        }
    }
    return nullptr;
}

bool DialogFuzzer::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    // The second press of a double click comes as the double click alone.
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && watched->isWidgetType()) {
            m_pressed.emplace_back(static_cast<QWidget*>(watched));
        }
        break;
    case QEvent::Show:
        // A message box runs a loop of its own: the events go on in there.
        if (watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()
            && static_cast<QWidget*>(watched)->isModal() && watched != DialogWindow()) {
            ++m_report.boxes;
            ScheduleStep();
        }
        break;
    default:
        break;
    }
    return false;
}

Scene DialogFuzzer::SceneNow()
{
    QWidget* window = m_windows.Dialog();
    Scene scene;
    if (window == nullptr) {
        return scene;
    }
    if (m_controls.empty()) {
        std::vector<QWidget*> named;
        for (const DialogControlTemplate& control : FindDialogTemplate(IDD_CALC_DIALOG)->controls) {
            if (control.id <= 0 && control.id != IDOK) {
                continue;
            }
            if (QWidget* widget = ToWidget(m_dialog->GetDlgItem(control.id))) {
                named.push_back(widget);
                m_controls.push_back({control.id, widget->geometry(), KindOf(*widget)});
            }
        }
        for (QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!child->isWindow() && std::ranges::find(named, child) == named.end()) {
                m_controls.push_back({-1, child->geometry(), ControlKind::Label});
            }
        }
    }
    scene.window = window->size();
    scene.controls = m_controls;
    QWidget* box = OpenBox();
    if (box != m_box) {
        m_box = box;
        m_boxAge = 0;
    }
    if (box != nullptr) {
        scene.box = InWindow(*window, *box);
        if (const auto* button = box->findChild<QPushButton*>()) {
            scene.boxButton = InWindow(*window, *button);
        }
        scene.boxAge = m_boxAge++;
        ++m_report.boxOpen;
    }
    QWidget* menu = QApplication::activePopupWidget();
    if (menu != m_menu) {
        m_menu = menu;
        m_menuAge = 0;
    }
    if (menu != nullptr) {
        scene.menu = InWindow(*window, *menu);
        scene.menuAge = m_menuAge++;
        ++m_report.menuOpen;
    }
    scene.otherProgram = QRect(window->mapFromGlobal(m_windows.OtherProgramGeometry().topLeft()),
                               m_windows.OtherProgramGeometry().size());
    scene.anyButtonDown = m_windows.Buttons() != Qt::NoButton;
    scene.hidden = m_windows.DialogHiddenByUser();
    scene.minimized = m_windows.DialogMinimized();
    scene.active = m_windows.KeyboardWindow() != nullptr;
    return scene;
}

void DialogFuzzer::CheckAfterEvent()
{
    FailOnMessages();
    const int drawingObjects = LiveDrawingObjects();
    if (drawingObjects != m_drawingObjects) {
        Fail(std::to_string(drawingObjects - m_drawingObjects) + " drawing objects made during the event are alive");
        m_drawingObjects = drawingObjects;
    }
    CheckFaces();
    if (m_dialog->ResultUntouched() && m_dialog->ResultText() != m_dialog->ResultAsWritten()) {
        Fail("the result field shows \"" + m_dialog->ResultText().toStdString() + "\", but m_dResult is written \""
             + m_dialog->ResultAsWritten().toStdString() + "\"");
    }
}

void DialogFuzzer::CheckFaces()
{
    CWnd* holder = CWnd::GetCapture();
    QWidget* holderWidget = holder != nullptr ? ToWidget(holder->GetSafeHwnd()) : nullptr;
    if (holderWidget != nullptr) {
        const QWidget* modal = QApplication::activeModalWidget();
        if (!holderWidget->isVisible() || !holderWidget->isEnabled()
            || (modal != nullptr && modal != holderWidget->window())) {
            Fail("the mouse capture stays with a widget that cannot take mouse input");
        }
    }
    // The toolkit's own pointer grab serves the capture, or a press (a window move) until its release.
    if (QWidget* grabber = QWidget::mouseGrabber(); grabber != nullptr && grabber != holderWidget) {
        if (holderWidget != nullptr) {
            Fail("two widgets hold the pointer: the capture's holder and the toolkit's mouse grabber");
        } else if (!(m_windows.Buttons() & Qt::LeftButton)) {
            Fail("the toolkit's pointer grab stays with no mouse button down");
        }
    }
    bool hovering = false;
    bool pressed = false;
    for (const int id : CCalcDlg::kSkinButtonIds) {
        const CSkinButton& button = m_dialog->SkinButton(id);
        const int face = button.m_nFaceState;
        hovering = hovering || face == CSkinButton::Hover;
        pressed = pressed || face == CSkinButton::Pressed;
        const std::string key = "key " + std::to_string(id);
        QWidget* widget = ToWidget(button.GetSafeHwnd());
        switch (face) {
        case CSkinButton::Normal:
            break;
        case CSkinButton::Pressed:
            if (std::none_of(m_pressed.begin(), m_pressed.end(),
                             [widget](const QPointer<QWidget>& press) { return press == widget; })) {
                Fail(key + " shows its pressed face without a left button down on it");
            }
            break;
        case CSkinButton::Hover:
            if (holder != &button) {
                Fail(key + " shows its hover face without holding the mouse capture");
            }
            break;
        default:
            Fail(key + " shows its " + FaceName(face) + " face");
            break;
        }
    }
    m_report.keyHovering += hovering ? 1 : 0;
    m_report.keyPressed += pressed ? 1 : 0;
    m_report.captureHeld += holder != nullptr ? 1 : 0;
}

// Each line the toolkit wrote is a failure; lines that differ only in the
// names they quote (the fonts tried for one script, say) are one kind.
void DialogFuzzer::FailOnMessages()
{
    std::map<std::string, std::string> kinds;
    for (const std::string& message : m_messages.Take()) {
        static const std::regex kQuoted("\"[^\"]*\"");
        kinds[std::regex_replace(message, kQuoted, "\"...\"")] += "\n    " + message;
    }
    for (const auto& [kind, lines] : kinds) {
        Fail("the toolkit wrote:" + lines, kind);
    }
}

// Reports a failure with the current dialog's events; once for each kind when going on.
void DialogFuzzer::Fail(const std::string& what, const std::string& kind)
{
    if (!m_failureKinds.insert(kind.empty() ? what : kind).second) {
        return;
    }
    std::string report = "after event " + std::to_string(m_report.events) + " (dialog "
        + std::to_string(m_report.dialogs + 1) + ", its event " + std::to_string(m_dialogEvents) + "): " + what
        + (m_options.replay.empty()
               ? ""
               : "\n  replay: " + m_options.replay + " --events " + std::to_string(m_report.events))
        + "\n  the dialog's events up to it:\n";
    const std::size_t shown = std::min(m_dialogEventList.size(), kShownEvents);
    if (shown < m_dialogEventList.size()) {
        report += "    (" + std::to_string(m_dialogEventList.size() - shown) + " events before these)\n";
    }
    for (auto event = m_dialogEventList.end() - static_cast<std::ptrdiff_t>(shown); event != m_dialogEventList.end();
         ++event) {
        report += "    " + Describe(*event) + "\n";
    }
    if (!m_options.quiet) {
        std::fprintf(stderr, "dialog fuzzer: FAILED %s", report.c_str());
    }
    // The dialog before may have left a button down or a window moved: its events replay first.
    std::vector<FuzzEvent> events = m_previousDialogEvents;
    events.insert(events.end(), m_dialogEventList.begin(), m_dialogEventList.end());
    m_report.findings.push_back({kind.empty() ? what : kind, std::move(report), std::move(events)});
    if (!m_options.keepGoing) {
        m_stopping = true;
    }
}

// Ends the run from inside: an open menu or box is closed first, the dialog
// last, each from the loop it runs in.
void DialogFuzzer::Finish()
{
    if (QWidget* menu = QApplication::activePopupWidget()) {
        menu->close();
        ScheduleStep();
        return;
    }
    if (QWidget* box = OpenBox()) {
        box->close();
        ScheduleStep();
        return;
    }
    m_dialog->EndDialog(IDCANCEL);
}
