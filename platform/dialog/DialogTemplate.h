#pragma once

#include "platform/WinTypes.h"

#include <cstdint>
#include <span>

// A dialog resource as plain data: what the window platform needs to build the
// dialog and its controls. Positions and sizes are in dialog units.
//
// The program supplies its dialogs as it supplies its bitmaps: the layer
// declares the table (ProgramDialogs) and the executable links exactly one
// definition of it.

// The window class a control is made of; its style value says which variant
// (push, radio or check button, group box; right-aligned text, and so on).
enum class DialogControlClass { Button, Edit, Static };

// The number of a control that has none of its own.
inline constexpr int IDC_STATIC = -1;

// The numbers of the OK and Cancel buttons, which are also the codes a dialog
// ends with (CDialog.h).
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;

struct DialogControlTemplate {
    int id;
    DialogControlClass controlClass;
    const char* caption; // UTF-8; empty when the control has none
    int x;
    int y;
    int width;
    int height;
    std::uint32_t style;
    // What screen readers call the control, in words a person would say
    // ("change sign" for "+/-"), and what they add when asked about it. Without
    // a name a control is named by its caption, and an edit field, which has
    // none, by the static text just before it, its label.
    const char* name = nullptr;
    const char* description = nullptr;
};

struct DialogTemplate {
    std::uint32_t style;
    int fontPointSize;
    const char* fontFace;
    int x;
    int y;
    int width;
    int height;
    // Template order: also the tab order and the z-order (first is topmost).
    std::span<const DialogControlTemplate> controls;
};

struct DialogResource {
    UINT id;
    const DialogTemplate* dialog;
};

// The program's dialog templates, defined by the executable.
std::span<const DialogResource> ProgramDialogs();

// The dialog template with this id, or null when the program has none.
const DialogTemplate* FindDialogTemplate(UINT id);
