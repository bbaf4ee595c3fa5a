#pragma once

#include <QPoint>
#include <QString>

#include <string>

// One thing a user or the desktop does to the calculator: a pointer move, a
// press or release of a mouse button, a key, a typed character, text from an
// input method or the clipboard, or something the window manager does to the
// window. The fuzzer checks the dialog after each one.
enum class FuzzAction {
    Move,    // the pointer to `point`
    Press,   // `button` goes down where the pointer is
    Release, // `button` comes up
    Key,     // `key` with `modifiers` pressed and released, typing `text` if any
    Commit,  // an input method commits `text` to the widget with the focus
    Paste,   // another program puts `text` on the clipboard; Ctrl+V pastes it
    Deactivate,
    Activate, // the window manager activates the topmost of the program's windows
    Hide,
    Show,
    Minimize,
    Restore,
    CloseRequest, // the window manager's close button or Alt+F4
};

struct FuzzEvent {
    FuzzAction action = FuzzAction::Move;
    // Move: in the calculator window's coordinates, or from the top-left
    // corner of dialog control `control` when that is not 0. Points outside
    // the window lie on the desktop or on another program's window.
    QPoint point;
    int control = 0;
    Qt::MouseButton button = Qt::LeftButton;
    // Press: so soon after the last press that two make a double click.
    bool quick = false;
    int key = 0;
    Qt::KeyboardModifiers modifiers;
    QString text;

    static FuzzEvent MoveTo(QPoint point);
    static FuzzEvent MoveOnto(int control, QPoint offset);
    static FuzzEvent Press(Qt::MouseButton button = Qt::LeftButton, bool quick = false);
    static FuzzEvent Release(Qt::MouseButton button = Qt::LeftButton);
    static FuzzEvent KeyPress(int key, Qt::KeyboardModifiers modifiers = {}, const QString& text = {});
    static FuzzEvent WithText(FuzzAction action, const QString& text);
    static FuzzEvent Window(FuzzAction action);
};

// One line for the log a failure prints: what happened, with long texts cut
// and characters outside printable ASCII written as \u{...}.
std::string Describe(const FuzzEvent& event);
