#pragma once

#include "platform/CPoint.h"
#include "platform/Messages.h"
#include "platform/WinTypes.h"

#include <span>
#include <type_traits>

class CCmdTarget;

// One message as window procedures see it.
struct MSG {
    UINT message = WM_NULL;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
};

// How a class binds messages and commands to its member functions: windows and
// the application alike (CCmdTarget). Each class that handles messages has a static table whose base is its base
// class's table:
//
//     const MessageMap* CMyButton::GetThisMessageMap()
//     {
//         static constexpr MessageEntry entries[] = {
//             OnMessage<WM_MOUSEMOVE, &CMyButton::OnMouseMove>(),
//             OnCommand<BN_CLICKED, 1000, &CMyButton::OnSeven>(),
//         };
//         static constexpr MessageMap map{&CButton::GetThisMessageMap, entries};
//         return &map;
//     }
//     const MessageMap* CMyButton::GetMessageMap() const { return GetThisMessageMap(); }
//
// The message picks the handler's form, checked when the table is compiled:
//   WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_NCLBUTTONDOWN: void (UINT nFlags, CPoint point)
//   WM_SIZE:                                                      void (UINT nType, int cx, int cy)
//   WM_PAINT, WM_DESTROY and every other message:                 void ()
//   WM_DRAWITEM, OCM_DRAWITEM:                                    void (int nIDCtl, LPDRAWITEMSTRUCT)
//   commands (OnCommand, OnCommandRange):                         void () or void (UINT nID)
// The first entry that matches, searching the derived table before its bases,
// handles the message; a message no entry matches gets the default processing.
enum class HandlerForm { Plain, Mouse, Size, DrawItem, CommandId };

constexpr HandlerForm FormOfMessage(UINT message)
{
    switch (message) {
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_NCLBUTTONDOWN:
        return HandlerForm::Mouse;
    case WM_SIZE:
        return HandlerForm::Size;
    case WM_DRAWITEM:
    case OCM_DRAWITEM:
        return HandlerForm::DrawItem;
    default:
        return HandlerForm::Plain;
    }
}

struct MessageEntry {
    UINT message = WM_NULL;
    UINT notifyCode = 0;
    UINT firstId = 0;
    UINT lastId = 0;
    void (*invoke)(CCmdTarget& target, const MSG& msg) = nullptr;

    constexpr bool Matches(const MSG& msg) const
    {
        if (msg.message != message) {
            return false;
        }
        if (message != WM_COMMAND) {
            return true;
        }
        const UINT id = LOWORD(msg.wParam);
        return HIWORD(msg.wParam) == notifyCode && id >= firstId && id <= lastId;
    }
};

struct MessageMap {
    const MessageMap* (*base)() = nullptr;
    std::span<const MessageEntry> entries;
};

// The entry for msg in map or its bases, or null.
const MessageEntry* FindMessageEntry(const MessageMap* map, const MSG& msg);

namespace message_map_detail {

template <typename Window, HandlerForm Form>
struct Traits {
    using Class = Window;
    static constexpr HandlerForm form = Form;
};

// One declaration per handler signature, only ever named in decltype: a
// handler of any other signature matches none and does not compile.
template <typename Window>
Traits<Window, HandlerForm::Plain> TraitsOf(void (Window::*)());
template <typename Window>
Traits<Window, HandlerForm::Mouse> TraitsOf(void (Window::*)(UINT, CPoint));
template <typename Window>
Traits<Window, HandlerForm::Size> TraitsOf(void (Window::*)(UINT, int, int));
template <typename Window>
Traits<Window, HandlerForm::DrawItem> TraitsOf(void (Window::*)(int, LPDRAWITEMSTRUCT));
template <typename Window>
Traits<Window, HandlerForm::CommandId> TraitsOf(void (Window::*)(UINT));

template <auto Handler>
using HandlerTraits = decltype(TraitsOf(Handler));

template <auto Handler>
constexpr HandlerForm FormOfHandler = HandlerTraits<Handler>::form;

// A table is only consulted for an object of its own class or one derived from
// it, so the downcast is sound.
template <auto Handler>
auto& Receiver(CCmdTarget& target)
{
    using Class = typename HandlerTraits<Handler>::Class;
    static_assert(std::is_base_of_v<CCmdTarget, Class>, "handlers belong to classes with message tables");
    return static_cast<Class&>(target);
}

template <auto Handler>
void Invoke(CCmdTarget& target, const MSG& msg)
{
    auto& receiver = Receiver<Handler>(target);
    constexpr HandlerForm form = FormOfHandler<Handler>;
    if constexpr (form == HandlerForm::Plain) {
        (receiver.*Handler)();
    } else if constexpr (form == HandlerForm::Mouse) {
        (receiver.*Handler)(static_cast<UINT>(msg.wParam), CPoint(GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam)));
    } else if constexpr (form == HandlerForm::Size) {
        (receiver.*Handler)(static_cast<UINT>(msg.wParam), GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam));
    } else if constexpr (form == HandlerForm::DrawItem) {
        // The draw-item request travels in the message's pointer-sized parameter.
        (receiver.*Handler)(static_cast<int>(msg.wParam),
                            reinterpret_cast<LPDRAWITEMSTRUCT>(msg.lParam)); // NOLINT(performance-no-int-to-ptr)
    } else {
        (receiver.*Handler)(LOWORD(msg.wParam));
    }
}

} // namespace message_map_detail

// Binds a window message (not WM_COMMAND) to a handler.
template <UINT Message, auto Handler>
constexpr MessageEntry OnMessage()
{
    static_assert(Message != WM_COMMAND, "commands are bound with OnCommand");
    static_assert(message_map_detail::FormOfHandler<Handler> == FormOfMessage(Message),
                  "the handler's parameters do not fit this message");
    return MessageEntry{Message, 0, 0, 0, &message_map_detail::Invoke<Handler>};
}

// Binds a notification from the controls numbered First to Last.
template <UINT NotifyCode, UINT First, UINT Last, auto Handler>
constexpr MessageEntry OnCommandRange()
{
    constexpr HandlerForm form = message_map_detail::FormOfHandler<Handler>;
    static_assert(First <= Last && Last <= 0xFFFF, "control ids are 16-bit");
    static_assert(form == HandlerForm::Plain || form == HandlerForm::CommandId,
                  "command handlers are void () or void (UINT nID)");
    return MessageEntry{WM_COMMAND, NotifyCode, First, Last, &message_map_detail::Invoke<Handler>};
}

// Binds a notification from one control, e.g. OnCommand<BN_CLICKED, 1000, &CMyDlg::OnSeven>().
template <UINT NotifyCode, UINT Id, auto Handler>
constexpr MessageEntry OnCommand()
{
    return OnCommandRange<NotifyCode, Id, Id, Handler>();
}
