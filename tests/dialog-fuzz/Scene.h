#pragma once

#include <QRect>
#include <QSize>

#include <optional>
#include <vector>

// What a user sees of the calculator before the next event, in the
// calculator window's coordinates: where its controls are and what is open
// over it. The random events aim at it.
enum class ControlKind {
    Key,   // a push button: a keypad key, Cal, OK or Close
    Field, // an edit field
    Mode,  // Angle, Radian or Inv
    Label, // a static text or the group box, which let the pointer through to the window
};

struct SceneControl {
    int id = 0; // -1 for the labels
    QRect rect;
    ControlKind kind = ControlKind::Label;
};

struct Scene {
    QSize window;
    std::vector<SceneControl> controls;
    // A message box and its OK button, while one is open.
    std::optional<QRect> box;
    std::optional<QRect> boxButton;
    // A context menu, while one is open.
    std::optional<QRect> menu;
    QRect otherProgram;
    bool anyButtonDown = false;
    bool hidden = false;
    bool minimized = false;
    // The program has the keyboard (the calculator or its message box).
    bool active = false;
    // How many events the open box or menu has stayed open.
    int boxAge = 0;
    int menuAge = 0;
};
