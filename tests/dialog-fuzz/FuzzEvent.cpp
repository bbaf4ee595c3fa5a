/*
 * Builds FuzzEvent values through small factories and renders any event as one log line with
 * Describe. Each factory sets only the fields its action reads and leaves the rest at the struct's
 * defaults. Describe relies on Quoted, ButtonName and Point to spell out texts, buttons and
 * coordinates.
 */
#include "tests/dialog-fuzz/FuzzEvent.h"

#include <QKeySequence>

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

// Texts longer than this many UTF-16 units are cut in the log, and their full length is added
// after.
constexpr qsizetype kShownCharacters = 48;

std::string Quoted(const QString& text)
{
    std::string quoted = "\"";
    const qsizetype shown = std::min(text.size(), kShownCharacters);
    for (qsizetype index = 0; index < shown; ++index) {
        const char16_t unit = text.at(index).unicode();
        if (unit >= 0x20 && unit < 0x7F && unit != u'"' && unit != u'\\') {
            quoted += static_cast<char>(unit);
        } else {
            char escaped[16];
            std::snprintf(escaped, sizeof escaped, "\\u{%x}", static_cast<unsigned>(unit));
            quoted += escaped;
        }
    }
    quoted += '"';
    // For example, a text of 100 units prints its first 48, then " (100 characters)". The count is
    // in UTF-16 units as well.
    if (shown < text.size()) {
        quoted += " (" + std::to_string(text.size()) + " characters)";
    }
    return quoted;
}

std::string ButtonName(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return "left";
    case Qt::RightButton:
        return "right";
    case Qt::MiddleButton:
        return "middle";
    default:
        // Any other button prints as the number of its flag.
        return std::to_string(static_cast<int>(button));
    }
}

std::string Point(QPoint point)
{
    return std::to_string(point.x()) + ", " + std::to_string(point.y());
}

} // namespace

// Move is the default action, so only the point needs setting. Control stays 0, which Describe
// shows as MoveTo.
FuzzEvent FuzzEvent::MoveTo(QPoint point)
{
    FuzzEvent event;
    event.point = point;
    return event;
}

// The offset goes in point and counts from the control's top-left corner. A control of 0 makes
// this the same event as MoveTo(offset).
FuzzEvent FuzzEvent::MoveOnto(int control, QPoint offset)
{
    FuzzEvent event;
    event.point = offset;
    event.control = control;
    return event;
}

FuzzEvent FuzzEvent::Press(Qt::MouseButton button, bool quick)
{
    FuzzEvent event;
    event.action = FuzzAction::Press;
    event.button = button;
    event.quick = quick;
    return event;
}

FuzzEvent FuzzEvent::Release(Qt::MouseButton button)
{
    FuzzEvent event;
    event.action = FuzzAction::Release;
    event.button = button;
    return event;
}

// Empty text means the key types nothing.
FuzzEvent FuzzEvent::KeyPress(int key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    FuzzEvent event;
    event.action = FuzzAction::Key;
    event.key = key;
    event.modifiers = modifiers;
    event.text = text;
    return event;
}

FuzzEvent FuzzEvent::WithText(FuzzAction action, const QString& text)
{
    FuzzEvent event;
    event.action = action;
    event.text = text;
    return event;
}

FuzzEvent FuzzEvent::Window(FuzzAction action)
{
    FuzzEvent event;
    event.action = action;
    return event;
}

std::string Describe(const FuzzEvent& event)
{
    switch (event.action) {
    case FuzzAction::Move:
        // Control 0 selects the window-coordinate form, matching how MoveOnto and MoveTo differ.
        return event.control != 0 ? "MoveOnto(" + std::to_string(event.control) + ", {" + Point(event.point) + "})"
                                  : "MoveTo({" + Point(event.point) + "})";
    case FuzzAction::Press:
        return "Press(" + ButtonName(event.button) + (event.quick ? ", quick)" : ")");
    case FuzzAction::Release:
        return "Release(" + ButtonName(event.button) + ")";
    case FuzzAction::Key: {
        // The key and modifiers are named through QKeySequence's portable text, for example
        // Ctrl+V, so the log does not depend on the platform's language.
        const QString name = QKeySequence(QKeyCombination(event.modifiers, static_cast<Qt::Key>(event.key)))
                                 .toString(QKeySequence::PortableText);
        return "Key(" + name.toStdString() + (event.text.isEmpty() ? ")" : ", " + Quoted(event.text) + ")");
    }
    case FuzzAction::Commit:
        return "Commit(" + Quoted(event.text) + ")";
    case FuzzAction::Paste:
        return "Paste(" + Quoted(event.text) + ")";
    case FuzzAction::Deactivate:
        return "Deactivate";
    case FuzzAction::Activate:
        return "Activate";
    case FuzzAction::Hide:
        return "Hide";
    case FuzzAction::Show:
        return "Show";
    case FuzzAction::Minimize:
        return "Minimize";
    case FuzzAction::Restore:
        return "Restore";
    case FuzzAction::CloseRequest:
        return "CloseRequest";
    }
    // Reached only for a value outside the listed actions.
    return "?";
}
