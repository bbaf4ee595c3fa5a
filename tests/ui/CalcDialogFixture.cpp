/*
 * Builds the calculator dialog the way the program does, shows it for input, and drives it through
 * widget lookups, a pointer driver and key clicks. Message boxes are captured by a hook that the
 * recorder installs when it is constructed and swaps back out when it is destroyed. The fixture's
 * colours are applied before Create so the dialog is built with them.
 */
#include "tests/ui/CalcDialogFixture.h"

#include "platform/dialog/DialogTemplate.h"
#include "platform/internal/Controls.h"
#include "platform/internal/WindowHandle.h"
#include "platform/internal/dialog/DialogColors.h"
#include "res/CalcDlgIds.h"
#include "res/DialogColours.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <cstring>

MessageBoxRecorder::MessageBoxRecorder()
    : m_previous(SetMessageBoxHook([this](const MessageBoxRequest& request) {
        requests.push_back(request);
        return IDOK;
    }))
{
}

MessageBoxRecorder::~MessageBoxRecorder()
{
    // Puts back whatever hook was active before, so recorders must be destroyed in the reverse
    // order of their creation.
    SetMessageBoxHook(std::move(m_previous));
}

void UseCalculatorColours()
{
    SetApplicationDialogColors({kDialogBackground, kDialogText});
}

int ControlWithCaption(const char* caption)
{
    for (const DialogControlTemplate& control : FindDialogTemplate(IDD_CALC_DIALOG)->controls) {
        if (std::strcmp(control.caption, caption) == 0)
            return control.id;
    }
    // ADD_FAILURE lets the test go on. The 0 it returns then reaches whatever control lookup
    // follows.
    ADD_FAILURE() << "no control captioned " << caption;
    return 0;
}

CalcDialogTest::CalcDialogTest()
{
    UseCalculatorColours();
    EXPECT_TRUE(m_dialog.Create());
    ShowForInput(Window());
    m_pointer = std::make_unique<PointerDriver>(Window());
}

CalcDialogTest::~CalcDialogTest()
{
    // The driver was made for this window, so it goes first.
    m_pointer.reset();
    m_dialog.DestroyWindow();
}

QWidget& CalcDialogTest::Window()
{
    return *ToWidget(m_dialog.GetSafeHwnd());
}

QWidget& CalcDialogTest::Control(int id)
{
    return *ToWidget(m_dialog.GetDlgItem(id));
}

QString CalcDialogTest::Text(int id)
{
    return qobject_cast<QLineEdit*>(&Control(id))->text();
}

void CalcDialogTest::Paste(int id, const QString& text)
{
    qobject_cast<QLineEdit*>(&Control(id))->setText(text);
}

void CalcDialogTest::Click(int id)
{
    const QPoint middle = Control(id).geometry().center();
    m_pointer->MoveTo(middle);
    m_pointer->Click(middle);
}

void CalcDialogTest::PressKey(Qt::Key key)
{
    QTest::keyClick(Window().windowHandle(), key);
}

int CalcDialogTest::FocusId()
{
    QWidget* focus = Window().focusWidget();
    // 0 when no widget in the window has the focus.
    return focus != nullptr ? ControlId(*focus) : 0;
}

QImage CalcDialogTest::Grab()
{
    return Window().grab().toImage();
}
