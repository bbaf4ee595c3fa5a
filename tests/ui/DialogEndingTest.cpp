// How the dialog ends when it runs modally, and the application around it.
#include "app/CalcApp.h"
#include "platform/internal/Controls.h"
#include "platform/internal/WindowHandle.h"
#include "platform/internal/dialog/DialogColors.h"
#include "res/CalcDlgIds.h"
#include "tests/ui/CalcDialogFixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace {

// A code that differs from each code the other rows expect, so a row whose action does not end the
// dialog shows up as itself.
constexpr int kNotEnded = -2;

// Runs the dialog modally and, once it shows and takes input, does what the
// user would. A dialog the action did not end is ended with kNotEnded.
int RunModal(CCalcDlg& dialog, const std::function<void(QWidget&)>& action)
{
    // The guard is the context of both timers. Once RunModal returns, it is destroyed and any
    // callback still pending is dropped.
    QObject guard;
    // A zero delay fires only once DoModal's event loop runs, so by then the dialog's window
    // exists.
    QTimer::singleShot(0, &guard, [&] {
        QWidget& window = *ToWidget(dialog.GetSafeHwnd());
        ShowForInput(window);
        action(window);
        // A safety net: after the action, the dialog is ended if it is still open, so an action
        // that does not end it makes DoModal return instead of hanging.
        QTimer::singleShot(500, &guard, [&] {
            // A null handle means the action has already ended the dialog.
            if (dialog.GetSafeHwnd() != nullptr)
                dialog.EndDialog(kNotEnded);
        });
    });
    // Blocks in the dialog's own loop until EndDialog, then returns the code that was passed to
    // it.
    return dialog.DoModal();
}

void ClickControl(QWidget& window, int id)
{
    // A fresh driver bound to the modal window, since this helper has no fixture to hold one.
    PointerDriver pointer(window);
    const QPoint middle = FindControl(window, id)->geometry().center();
    pointer.MoveTo(middle);
    pointer.Click(middle);
}

void Key(QWidget& window, Qt::Key key)
{
    QTest::keyClick(window.windowHandle(), key);
}

struct EndingRow {
    const char* how;
    std::function<void(QWidget&)> action;
    int code;
};

TEST(DialogEndingTest, EndsWithTheCodeOfWhatEndedIt)
{
    UseCalculatorColours();
    // Each row pairs a way of ending the dialog with the code DoModal must return. The last row is
    // a key that must not end it, so the safety timer ends it with kNotEnded.
    const EndingRow rows[] = {
        {"Enter on the focused key", [](QWidget& w) { Key(w, Qt::Key_Return); }, IDOK},
        {"keypad Enter", [](QWidget& w) { Key(w, Qt::Key_Enter); }, IDOK},
        {"Enter in a field",
         [](QWidget& w) {
             ClickControl(w, IDC_A2);
             Key(w, Qt::Key_Return);
         },
         IDOK},
        {"Escape", [](QWidget& w) { Key(w, Qt::Key_Escape); }, IDCANCEL},
        {"OK", [](QWidget& w) { ClickControl(w, 1); }, IDOK},
        {"Close", [](QWidget& w) { ClickControl(w, IDC_CLOSE); }, IDCANCEL},
        {"the window system's close", [](QWidget& w) { w.close(); }, IDCANCEL},
        {"a digit key", [](QWidget& w) { Key(w, Qt::Key_5); }, kNotEnded},
    };
    // Each row gets its own recorder and dialog, so no box or value carries over from the row
    // before.
    for (const EndingRow& row : rows) {
        MessageBoxRecorder boxes;
        CCalcDlg dialog;
        EXPECT_EQ(RunModal(dialog, row.action), row.code) << row.how;
        EXPECT_EQ(dialog.GetSafeHwnd(), nullptr) << row.how;
        EXPECT_TRUE(boxes.requests.empty()) << row.how;
        // Result starting at 0 and staying there shows that none of these keys reached a keypad
        // button, not even the digit 5.
        EXPECT_EQ(dialog.m_dResult, 0.0) << row.how << ": typing must not operate the keypad";
    }
}

TEST(DialogEndingTest, EnterWithAFieldThatIsNotANumberKeepsTheDialogOpen)
{
    UseCalculatorColours();
    MessageBoxRecorder boxes;
    CCalcDlg dialog;
    // Return tries the OK path, whose read fails on "4x". It shows one box, keeps the window open
    // and focuses a2. Escape then cancels.
    const int code = RunModal(dialog, [&](QWidget& window) {
        qobject_cast<QLineEdit*>(FindControl(window, IDC_A2))->setText("4x");
        Key(window, Qt::Key_Return);
        EXPECT_EQ(boxes.requests.size(), 1u);
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(ControlId(*window.focusWidget()), IDC_A2);
        Key(window, Qt::Key_Escape);
    });
    EXPECT_EQ(code, IDCANCEL);
    // The failed read stored nothing, so a2 keeps its starting 45.
    EXPECT_EQ(dialog.m_dA2, 45.0);
}

TEST(DialogEndingTest, TheSpaceBarClicksTheFocusedKey)
{
    UseCalculatorColours();
    CCalcDlg dialog;
    // The focus starts on the 7 key, so Space clicks it and the result becomes 7.
    RunModal(dialog, [&](QWidget& window) {
        Key(window, Qt::Key_Space);
        Key(window, Qt::Key_Escape);
    });
    EXPECT_EQ(dialog.m_dResult, 7.0);
}

// Without a hook the box is a real modal window over the dialog, captioned
// with the executable's name: a small dialog tied to the calculator's window,
// with a title and a close box but no minimise or maximise button, and a
// plain "OK". Closing it puts the focus into the field.
TEST_F(CalcDialogTest, TheRealMessageBoxShowsOverTheDialog)
{
    // An empty hook makes the real box show. The fixture's recorder hook comes back as the return
    // value and is restored below, so its destructor still finds its own chain.
    const MessageBoxHook recorder = SetMessageBoxHook({});
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    Qt::WindowFlags flags;
    Qt::WindowModality modality = Qt::NonModal;
    const QWidget* owner = nullptr;
    bool okHasIcon = true;
    QString okText;
    QTimer poll;
    // UpdateData blocks inside the box's loop. This timer keeps firing there, reads the box, then
    // clicks OK so the call can return.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        // No modal widget until the box is up. Earlier ticks do nothing.
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr)
            return;
        caption = box->windowTitle();
        text = box->text();
        icon = box->icon();
        flags = box->windowFlags();
        modality = box->windowModality();
        owner = box->parentWidget();
        okHasIcon = !box->button(QMessageBox::Ok)->icon().isNull();
        okText = box->button(QMessageBox::Ok)->text();
        box->button(QMessageBox::Ok)->click();
    });
    poll.start(10);
    Paste(IDC_RESULT, "");
    EXPECT_FALSE(m_dialog.UpdateData(TRUE));
    poll.stop();
    SetMessageBoxHook(recorder);
    EXPECT_EQ(caption, "ui_tests");
    EXPECT_EQ(text, "Please enter a number.");
    EXPECT_EQ(icon, QMessageBox::Warning);
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog);
    EXPECT_TRUE(flags.testFlags(Qt::WindowTitleHint | Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(modality, Qt::ApplicationModal);
    EXPECT_EQ(owner, ToWidget(m_dialog.GetSafeHwnd()));
    EXPECT_FALSE(okHasIcon);
    // Strips the mnemonic marker before comparing the button text.
    EXPECT_EQ(okText.remove(u'&'), "OK");
    EXPECT_EQ(FocusId(), IDC_RESULT);
}

TEST(CalcAppTest, RunsTheDialogAsTheMainWindowAndEndsTheProgram)
{
    CCalcApp application;
    CWnd* mainWindow = nullptr;
    // Fires inside the modal loop that InitInstance runs. It records the main window and then
    // presses Escape to end the dialog.
    QTimer::singleShot(0, [&] {
        mainWindow = application.m_pMainWnd;
        QWidget& window = *ToWidget(mainWindow->GetSafeHwnd());
        ShowForInput(window);
        Key(window, Qt::Key_Escape);
    });
    // FALSE means the application ends after the dialog instead of going on to a message loop.
    // m_pMainWnd is cleared by the time it returns.
    EXPECT_EQ(application.InitInstance(), FALSE);
    ASSERT_NE(mainWindow, nullptr);
    EXPECT_EQ(application.m_pMainWnd, nullptr);
    // The application sets the same colours that UseCalculatorColours sets for the fixture.
    ASSERT_TRUE(ApplicationDialogColors().has_value());
    EXPECT_EQ(ApplicationDialogColors()->background, RGB(204, 235, 255));
    EXPECT_EQ(ApplicationDialogColors()->text, RGB(0, 0, 0));
    // The help command is routed and handled. An unrelated id such as 1 is not.
    EXPECT_TRUE(application.OnCmdMsg(ID_HELP));
    EXPECT_FALSE(application.OnCmdMsg(1));
}

} // namespace
