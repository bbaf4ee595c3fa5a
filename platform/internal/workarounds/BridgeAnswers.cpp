/*
 * Answers the bridge calls that the gate keeps for itself, picked by AnswerInPlaceOfBridge from
 * the call's answer. Edits, actions and focus requests reply at once with whether they will be
 * tried. They then queue the change through Later, which finds the object again by its id and
 * drops the change if the object is gone, invalid or blocked. Copy, extents, offset and scroll run
 * at once, with offsets held inside the text by Clamped. The answers this file has no handler for
 * reply false.
 */
#include "platform/internal/workarounds/BridgeAnswers.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <utility>

namespace {

using Change = std::function<void(QAccessibleInterface&)>;

void Reply(const QDBusMessage& message, const QDBusConnection& connection, const QVariantList& values)
{
    // A call sent with no reply expected gets nothing back, though its work still runs.
    if (message.isReplyRequired()) {
        connection.send(message.createReply(values));
    }
}

int IntArgument(const QDBusMessage& message, int index)
{
    // No bounds check: the signature has been matched before any answer runs.
    return message.arguments().at(index).toInt();
}

// A modal window keeps the mouse and the keyboard from the windows it blocks,
// and so keeps calls from the bus from them too.
bool Blocked(QAccessibleInterface& object)
{
    // An object that is no widget, the application among them, is never blocked; nor is anything
    // while no modal window is active.
    const auto* widget = qobject_cast<QWidget*>(object.object());
    const QWidget* modal = QApplication::activeModalWidget();
    return widget != nullptr && modal != nullptr && widget->window() != modal;
}

// Carries out a change from the event loop, once the reply has gone: the
// caller is not held by what the change sets off, a message box among it.
void Later(QAccessibleInterface& object, Change change)
{
    // The id is captured, not the pointer: by the time the queued call runs the object may be
    // gone, and then looking up the id gives null.
    const QAccessible::Id id = QAccessible::uniqueId(&object);
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [id, change = std::move(change)] {
            QAccessibleInterface* found = QAccessible::accessibleInterface(id);
            // Blocked is checked again, since a modal window may have opened between the reply and
            // this run.
            if (found != nullptr && found->isValid() && !Blocked(*found)) {
                change(*found);
            }
        },
        Qt::QueuedConnection);
}

QString WholeText(QAccessibleInterface& object)
{
    QAccessibleTextInterface* text = object.textInterface();
    // Without a text interface, the Value text stands for the whole text.
    return text != nullptr ? text->text(0, text->characterCount()) : object.text(QAccessible::Value);
}

// A range of offsets held inside a text of the given length; an end of -1 is the text's end.
std::pair<int, int> Clamped(int length, int start, int end)
{
    const int from = std::clamp(start, 0, length);
    // With length 5, start 7 and end 2 give from 5 and to 5, an empty range; end -1 gives to 5.
    const int to = end == -1 ? length : std::clamp(end, from, length);
    return {from, to};
}

QString RangeOf(QAccessibleInterface& object, int start, int end)
{
    const QString whole = WholeText(object);
    const auto [from, to] = Clamped(static_cast<int>(whole.size()), start, end);
    return whole.mid(from, to - from);
}

void CopyRange(QAccessibleInterface& object, const QDBusMessage& message, const QDBusConnection& connection)
{
    // The first two arguments give the range, clamped to the text as it is at the call.
    QGuiApplication::clipboard()->setText(RangeOf(object, IntArgument(message, 0), IntArgument(message, 1)));
    Reply(message, connection, {true});
}

void DeleteRange(QAccessibleInterface& object, int start, int end)
{
    // Clamped against the text as it is when the queued change runs, not at the call.
    const auto [from, to] = Clamped(static_cast<int>(WholeText(object).size()), start, end);
    object.editableTextInterface()->deleteText(from, to);
}

void InsertAt(QAccessibleInterface& object, int position, const QString& text)
{
    const int length = static_cast<int>(WholeText(object).size());
    // A position past the end appends: position 9 in a text of 4 characters inserts at 4.
    object.editableTextInterface()->insertText(std::clamp(position, 0, length), text);
}

// The change an edit asks for. InsertText's length counts the characters of
// its text to insert, no more than the text has.
Change EditOf(QAccessibleInterface& object, const QDBusMessage& message)
{
    const QString member = message.member();
    const QList<QVariant> arguments = message.arguments();
    if (member == u"SetTextContents") {
        return [text = arguments.at(0).toString()](QAccessibleInterface& found) {
            // Replaces all of the current text, whatever its length when the change runs.
            found.editableTextInterface()->replaceText(0, static_cast<int>(WholeText(found).size()), text);
        };
    }
    if (member == u"InsertText" || member == u"PasteText") {
        // PasteText reads the clipboard now, at the call, not when the insert runs.
        QString text = member == u"PasteText" ? QGuiApplication::clipboard()->text() : arguments.at(1).toString();
        if (member == u"InsertText") {
            // A length of 3 on "hello" keeps "hel"; a negative length keeps nothing.
            text.truncate(std::clamp(IntArgument(message, 2), 0, static_cast<int>(text.size())));
        }
        return [position = IntArgument(message, 0), text](QAccessibleInterface& found) {
            InsertAt(found, position, text);
        };
    }
    // Every other member is taken as a deletion of the range in its first two arguments.
    const int start = IntArgument(message, 0);
    const int end = IntArgument(message, 1);
    if (member == u"CutText") {
        // CutText copies at the call, so the clipboard holds the text even if the queued deletion
        // is dropped later.
        QGuiApplication::clipboard()->setText(RangeOf(object, start, end));
    }
    return [start, end](QAccessibleInterface& found) { DeleteRange(found, start, end); };
}

// Only objects with editable text are edited; the edit keeps to their text.
void Edit(QAccessibleInterface& object, const QDBusMessage& message, const QDBusConnection& connection)
{
    // Refused calls reply false and queue nothing.
    if (object.editableTextInterface() == nullptr || Blocked(object)) {
        Reply(message, connection, {false});
        return;
    }
    Change edit = EditOf(object, message);
    // The reply goes before the change: the caller hears true even if the change is dropped later.
    Reply(message, connection, {true});
    Later(object, [edit = std::move(edit)](QAccessibleInterface& found) {
        // Checked again, since the object may no longer have editable text when the change runs.
        if (found.editableTextInterface() != nullptr) {
            edit(found);
        }
    });
}

void RunAction(QAccessibleInterface& object, const QString& name)
{
    QAccessibleActionInterface* actions = object.actionInterface();
    // The name is looked up again when the action runs, so an action that has gone in between is
    // skipped.
    if (actions != nullptr && actions->actionNames().contains(name)) {
        actions->doAction(name);
    }
}

void Act(QAccessibleInterface& object, const QDBusMessage& message, const QDBusConnection& connection)
{
    QAccessibleActionInterface* actions = object.actionInterface();
    const QStringList names = actions != nullptr ? actions->actionNames() : QStringList();
    const int index = IntArgument(message, 0);
    // The index selects from the names the object offers at the call; the name, not the index, is
    // queued.
    if (index < 0 || index >= names.size() || Blocked(object)) {
        Reply(message, connection, {false});
        return;
    }
    Reply(message, connection, {true});
    Later(object, [name = names.at(index)](QAccessibleInterface& found) { RunAction(found, name); });
}

void Focus(QAccessibleInterface& object, const QDBusMessage& message, const QDBusConnection& connection)
{
    const QString focus = QAccessibleActionInterface::setFocusAction();
    QAccessibleActionInterface* actions = object.actionInterface();
    // Focus is offered only to objects that list the toolkit's set-focus action and that no modal
    // window blocks.
    const bool focusable = actions != nullptr && actions->actionNames().contains(focus) && !Blocked(object);
    Reply(message, connection, {focusable});
    if (focusable) {
        Later(object, [focus](QAccessibleInterface& found) { RunAction(found, focus); });
    }
}

// Where the coordinates of a call are counted from: the screen (0), the
// object's window (1) or its parent (2).
QPoint Origin(QAccessibleInterface& object, unsigned coordinateType)
{
    if (coordinateType == 1) {
        const QWindow* window = object.window();
        return window != nullptr ? window->geometry().topLeft() : QPoint();
    }
    if (coordinateType == 2) {
        const QAccessibleInterface* parent = object.parent();
        return parent != nullptr ? parent->rect().topLeft() : QPoint();
    }
    // Screen coordinates, and any other type, need no shift.
    return {};
}

// One line of text: the range lies between its first and last characters.
void ExtentsOfRange(QAccessibleInterface& object, const QDBusMessage& message, const QDBusConnection& connection)
{
    QAccessibleTextInterface& text = *object.textInterface();
    const auto [from, to] = Clamped(text.characterCount(), IntArgument(message, 0), IntArgument(message, 1));
    // An empty range after clamping reports -1, -1 with no size.
    if (to <= from) {
        Reply(message, connection, {-1, -1, 0, 0});
        return;
    }
    // From 2 to 5, the rects of characters 2 and 4 are united; subtracting the origin turns the
    // screen rect into the caller's coordinates.
    const QRect shown = (text.characterRect(from) | text.characterRect(to - 1))
                            .translated(-Origin(object, message.arguments().at(2).toUInt()));
    Reply(message, connection, {shown.x(), shown.y(), shown.width(), shown.height()});
}

void OffsetAt(QAccessibleInterface& object, const QDBusMessage& message, const QDBusConnection& connection)
{
    // Adding the origin turns the caller's point into the screen position that offsetAtPoint is
    // given.
    const QPoint point = QPoint(IntArgument(message, 0), IntArgument(message, 1))
        + Origin(object, message.arguments().at(2).toUInt());
    Reply(message, connection, {object.textInterface()->offsetAtPoint(point)});
}

void Scroll(QAccessibleInterface& object, const QDBusMessage& message, const QDBusConnection& connection)
{
    QAccessibleTextInterface& text = *object.textInterface();
    const auto [from, to] = Clamped(text.characterCount(), IntArgument(message, 0), IntArgument(message, 1));
    // Replies true whatever the scroll did.
    text.scrollToSubstring(from, to);
    Reply(message, connection, {true});
}

} // namespace

void AnswerInPlaceOfBridge(BridgeCalls::Answer answer, QAccessibleInterface& object, const QDBusMessage& message,
                           const QDBusConnection& connection)
{
    switch (answer) {
    case BridgeCalls::CopyText:
        CopyRange(object, message, connection);
        break;
    case BridgeCalls::ChangeText:
        Edit(object, message, connection);
        break;
    case BridgeCalls::DoAction:
        Act(object, message, connection);
        break;
    case BridgeCalls::GrabFocus:
        Focus(object, message, connection);
        break;
    case BridgeCalls::RangeExtents:
        ExtentsOfRange(object, message, connection);
        break;
    case BridgeCalls::OffsetAtPoint:
        OffsetAt(object, message, connection);
        break;
    case BridgeCalls::ScrollSubstring:
        Scroll(object, message, connection);
        break;
    // These answers have no handler here, and the call gets false.
    case BridgeCalls::No:
    case BridgeCalls::Unsupported:
    case BridgeCalls::Bridge:
    case BridgeCalls::BridgeNoReply:
        Reply(message, connection, {false});
        break;
    }
}
