#pragma once

#include "platform/internal/dialog/RadioGroups.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <span>

// The keyboard and window-system handling every dialog gets, whatever control
// has the focus:
// - Enter (either key) sends the dialog the command IDOK, Escape IDCANCEL;
// - F1 asks for help (the dialog passes it to the application);
// - the window system's request to close the window is IDCANCEL.
// - the arrow keys move the selection within a group of radio buttons, whose
//   one tab stop is its selected button (RadioGroups).
// Tab and Shift+Tab walk the tab stops in template order (the controls are
// created in that order) and the space bar clicks the focused button; both are
// the controls' own handling. Other keys go to the focused control: typing
// never operates a button.
class DialogManager final : public QObject {
public:
    // The dialog's controls in template order; they outlive the manager.
    DialogManager(QWidget& dialog, std::span<QWidget* const> controls, std::function<void()> help);
    ~DialogManager() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool HandleKey(QWidget& target, const QKeyEvent& event);
    void SendCommand(int id);

    QPointer<QWidget> m_dialog;
    RadioGroups m_radioGroups;
    std::function<void()> m_help;
};
