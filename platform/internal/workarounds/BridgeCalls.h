#pragma once

#include <array>
#include <string_view>

// The calls on the accessibility bus that the gate (BridgeCallGate.h) lets
// reach the toolkit's bridge, or answers itself: every method and property
// of the interfaces the program's objects offer, as the bridge names them. A
// property read through org.freedesktop.DBus.Properties is "Get" and its
// name, with that call's signature "ss"; a write is "Set" and its name,
// "ssv". The program's objects offer no table, selection, value or image:
// calls on those interfaces are answered as unknown, as is any call this
// table does not name, so the bridge sees only what it answers safely.
namespace BridgeCalls {

enum class Needs {
    Nothing,
    Text,        // the object's text interface
    Application, // the application's own object, at the root of the tree
};

// The value of the last argument, checked before the bridge sees it.
enum class Last {
    Anything,
    CoordinateType, // 0 screen, 1 window, 2 parent
    Boundary,       // 0 to 6: character, word start and end, sentence start and end, line start and end
    Granularity,    // 0 to 4: character, word, sentence, line, paragraph
};

enum class Answer {
    Bridge,        // the bridge answers, safely for any value of these arguments
    BridgeNoReply, // the bridge takes it but sends no reply: the gate replies after it
    No,            // the gate answers false: the bridge does nothing with it either
    Unsupported,   // the gate answers with the bus's error: the bridge's reply is one it cannot send
    CopyText,      // the gate: the bridge edits objects without editable text with unchecked offsets
    ChangeText,
    DoAction, // the gate: the bridge answers only after the action, which may open a modal box
    GrabFocus,
    RangeExtents,  // the gate: the bridge visits every offset of the range, however long
    OffsetAtPoint, // the gate: the bridge reads the object's window without asking whether it has one
    ScrollSubstring,
};

struct Call {
    std::string_view interface;
    std::string_view name;
    std::string_view signature;
    Needs needs;
    Last last;
    Answer answer;
};

inline constexpr std::string_view kAccessible = "org.a11y.atspi.Accessible";
inline constexpr std::string_view kAction = "org.a11y.atspi.Action";
inline constexpr std::string_view kApplication = "org.a11y.atspi.Application";
inline constexpr std::string_view kComponent = "org.a11y.atspi.Component";
inline constexpr std::string_view kText = "org.a11y.atspi.Text";
inline constexpr std::string_view kEditableText = "org.a11y.atspi.EditableText";

using enum Needs;
using enum Last;
using enum Answer;

inline constexpr std::array kCalls = {
    Call{kAccessible, "GetName", "ss", Nothing, Anything, Bridge},
    Call{kAccessible, "GetDescription", "ss", Nothing, Anything, Bridge},
    Call{kAccessible, "GetParent", "ss", Nothing, Anything, Bridge},
    Call{kAccessible, "GetChildCount", "ss", Nothing, Anything, Bridge},
    Call{kAccessible, "GetAccessibleId", "ss", Nothing, Anything, Bridge},
    Call{kAccessible, "GetHelpText", "ss", Nothing, Anything, Bridge},
    Call{kAccessible, "GetChildAtIndex", "i", Nothing, Anything, Bridge},
    Call{kAccessible, "GetChildren", "", Nothing, Anything, Bridge},
    Call{kAccessible, "GetIndexInParent", "", Nothing, Anything, Bridge},
    Call{kAccessible, "GetRelationSet", "", Nothing, Anything, Bridge},
    Call{kAccessible, "GetRole", "", Nothing, Anything, Bridge},
    Call{kAccessible, "GetRoleName", "", Nothing, Anything, Bridge},
    Call{kAccessible, "GetLocalizedRoleName", "", Nothing, Anything, Bridge},
    Call{kAccessible, "GetState", "", Nothing, Anything, Bridge},
    Call{kAccessible, "GetAttributes", "", Nothing, Anything, Bridge},
    Call{kAccessible, "GetApplication", "", Nothing, Anything, Bridge},
    Call{kAccessible, "GetInterfaces", "", Nothing, Anything, Bridge},

    Call{kAction, "GetNActions", "ss", Nothing, Anything, Bridge},
    Call{kAction, "GetActions", "", Nothing, Anything, Bridge},
    Call{kAction, "GetName", "i", Nothing, Anything, Bridge},
    Call{kAction, "GetDescription", "i", Nothing, Anything, Bridge},
    Call{kAction, "GetKeyBinding", "i", Nothing, Anything, Bridge},
    Call{kAction, "DoAction", "i", Nothing, Anything, DoAction},

    Call{kApplication, "GetId", "ss", Application, Anything, Bridge},
    Call{kApplication, "SetId", "ssv", Application, Anything, BridgeNoReply},
    Call{kApplication, "GetToolkitName", "ss", Application, Anything, Bridge},
    Call{kApplication, "GetVersion", "ss", Application, Anything, Bridge},
    Call{kApplication, "GetLocale", "u", Application, Anything, Bridge},

    Call{kComponent, "Contains", "iiu", Nothing, CoordinateType, Bridge},
    Call{kComponent, "GetAccessibleAtPoint", "iiu", Nothing, CoordinateType, Bridge},
    Call{kComponent, "GetExtents", "u", Nothing, CoordinateType, Bridge},
    Call{kComponent, "GetPosition", "u", Nothing, CoordinateType, Bridge},
    Call{kComponent, "GetSize", "", Nothing, Anything, Bridge},
    Call{kComponent, "GetLayer", "", Nothing, Anything, Bridge},
    Call{kComponent, "GetMDIZOrder", "", Nothing, Anything, Bridge},
    Call{kComponent, "GetAlpha", "", Nothing, Anything, Bridge},
    Call{kComponent, "GrabFocus", "", Nothing, Anything, GrabFocus},
    Call{kComponent, "SetExtents", "iiiiu", Nothing, CoordinateType, No},
    Call{kComponent, "SetPosition", "iiu", Nothing, CoordinateType, No},
    Call{kComponent, "SetSize", "ii", Nothing, Anything, No},

    Call{kText, "GetCaretOffset", "ss", Text, Anything, Bridge},
    Call{kText, "GetCharacterCount", "ss", Text, Anything, Bridge},
    Call{kText, "GetText", "ii", Text, Anything, Bridge},
    Call{kText, "SetCaretOffset", "i", Text, Anything, Bridge},
    Call{kText, "GetTextBeforeOffset", "iu", Text, Boundary, Bridge},
    Call{kText, "GetTextAtOffset", "iu", Text, Boundary, Bridge},
    Call{kText, "GetTextAfterOffset", "iu", Text, Boundary, Bridge},
    Call{kText, "GetStringAtOffset", "iu", Text, Granularity, Bridge},
    Call{kText, "GetCharacterAtOffset", "i", Text, Anything, Bridge},
    Call{kText, "GetAttributeValue", "is", Text, Anything, Bridge},
    Call{kText, "GetAttributes", "i", Text, Anything, Bridge},
    Call{kText, "GetAttributeRun", "ib", Text, Anything, Bridge},
    Call{kText, "GetDefaultAttributes", "", Text, Anything, Bridge},
    Call{kText, "GetDefaultAttributeSet", "", Text, Anything, Bridge},
    Call{kText, "GetCharacterExtents", "iu", Text, CoordinateType, Bridge},
    Call{kText, "GetOffsetAtPoint", "iiu", Text, CoordinateType, OffsetAtPoint},
    Call{kText, "GetRangeExtents", "iiu", Text, CoordinateType, RangeExtents},
    Call{kText, "GetBoundedRanges", "iiiiuuu", Text, Anything, Unsupported},
    Call{kText, "GetNSelections", "", Text, Anything, Bridge},
    Call{kText, "GetSelection", "i", Text, Anything, Bridge},
    Call{kText, "AddSelection", "ii", Text, Anything, Bridge},
    Call{kText, "RemoveSelection", "i", Text, Anything, Bridge},
    Call{kText, "SetSelection", "iii", Text, Anything, Bridge},
    Call{kText, "ScrollSubstringTo", "iiu", Text, Anything, ScrollSubstring},

    Call{kEditableText, "CopyText", "ii", Nothing, Anything, CopyText},
    Call{kEditableText, "CutText", "ii", Nothing, Anything, ChangeText},
    Call{kEditableText, "DeleteText", "ii", Nothing, Anything, ChangeText},
    Call{kEditableText, "InsertText", "isi", Nothing, Anything, ChangeText},
    Call{kEditableText, "PasteText", "i", Nothing, Anything, ChangeText},
    Call{kEditableText, "SetTextContents", "s", Nothing, Anything, ChangeText},
};

// The row of a call by its interface and name, or null.
constexpr const Call* Find(std::string_view interface, std::string_view name)
{
    for (const Call& call : kCalls) {
        if (call.interface == interface && call.name == name) {
            return &call;
        }
    }
    return nullptr;
}

// Whether the value of a call's last argument is one the bridge knows.
constexpr bool InRange(Last last, unsigned value)
{
    switch (last) {
    case CoordinateType:
        return value <= 2;
    case Boundary:
        return value <= 6;
    case Granularity:
        return value <= 4;
    case Anything:
        break;
    }
    return true;
}

} // namespace BridgeCalls
