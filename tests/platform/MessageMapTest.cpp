/*
 * These tests check message maps. Each window class returns a static table of entries that names
 * its base class's table, and SendMessage searches the most derived table first, then each base in
 * turn. A message that no table handles gets default processing. Default() from a handler passes
 * the message on to the window procedure of a subclassed widget. SubclassWindow binds exactly one
 * window object to one widget, until UnsubclassWindow lets the widget go.
 */
#include "platform/CWnd.h"
#include "platform/internal/ButtonControl.h"
#include "platform/internal/WindowHandle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class BaseWindow : public CWnd {
public:
    // The virtual call lets the look-up start at the table of the object's most derived class.
    const MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }
    static const MessageMap* GetThisMessageMap()
    {
        static constexpr MessageEntry entries[] = {
            OnMessage<WM_PAINT, &BaseWindow::OnPaint>(),
            OnMessage<WM_DESTROY, &BaseWindow::OnDestroy>(),
            OnCommand<BN_CLICKED, 7, &BaseWindow::OnSeven>(),
        };
        // Chaining to CWnd's table makes it the next table searched when no entry here matches.
        static constexpr MessageMap map{&CWnd::GetThisMessageMap, entries};
        return &map;
    }
    void OnPaint() { log.push_back("base paint"); }
    void OnDestroy() { log.push_back("base destroy"); }
    void OnSeven() { log.push_back("base seven"); }

    std::vector<std::string> log;
};

class DerivedWindow : public BaseWindow {
public:
    const MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }
    static const MessageMap* GetThisMessageMap()
    {
        static constexpr MessageEntry entries[] = {
            OnMessage<WM_PAINT, &DerivedWindow::OnPaint>(),
            OnMessage<WM_LBUTTONDOWN, &DerivedWindow::OnLButtonDown>(),
            OnMessage<WM_SIZE, &DerivedWindow::OnSize>(),
            OnCommand<EN_SETFOCUS, 7, &DerivedWindow::OnFocusSeven>(),
            OnCommandRange<BN_CLICKED, 10, 12, &DerivedWindow::OnKey>(),
        };
        // Chaining to BaseWindow is what lets WM_DESTROY and the BN_CLICKED command from id 7
        // reach the base handlers.
        static constexpr MessageMap map{&BaseWindow::GetThisMessageMap, entries};
        return &map;
    }
    void OnPaint() { log.push_back("derived paint"); }
    void OnLButtonDown(UINT flags, CPoint point)
    {
        log.push_back("down " + std::to_string(flags) + " " + std::to_string(point.x) + "," + std::to_string(point.y));
    }
    void OnSize(UINT type, int cx, int cy)
    {
        log.push_back("size " + std::to_string(type) + " " + std::to_string(cx) + "x" + std::to_string(cy));
    }
    void OnFocusSeven() { log.push_back("focus seven"); }
    void OnKey(UINT nID) { log.push_back("key " + std::to_string(nID)); }
};

// Each row sends one message to a new window. WM_PAINT appears in both tables and the derived one
// wins. Id 7 picks its handler by notification code. The range 10 to 12 includes both ends,
// rejects 13, and matches only BN_CLICKED. MAKELPARAM(-3, 40) arrives as the point -3,40.
TEST(MessageMap, TheDerivedTableComesFirstThenItsBases)
{
    struct Row {
        MSG msg;
        const char* expected; // empty: no handler, default processing
    };
    const Row rows[] = {
        {{WM_PAINT, 0, 0}, "derived paint"},
        {{WM_DESTROY, 0, 0}, "base destroy"},
        {{WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(-3, 40)}, "down 1 -3,40"},
        {{WM_SIZE, SIZE_RESTORED, MAKELPARAM(344, 318)}, "size 0 344x318"},
        {{WM_COMMAND, MAKEWPARAM(7, BN_CLICKED), 0}, "base seven"},
        {{WM_COMMAND, MAKEWPARAM(7, EN_SETFOCUS), 0}, "focus seven"},
        {{WM_COMMAND, MAKEWPARAM(10, BN_CLICKED), 0}, "key 10"},
        {{WM_COMMAND, MAKEWPARAM(12, BN_CLICKED), 0}, "key 12"},
        {{WM_COMMAND, MAKEWPARAM(13, BN_CLICKED), 0}, ""},
        {{WM_COMMAND, MAKEWPARAM(10, EN_SETFOCUS), 0}, ""},
        {{WM_MOUSEMOVE, 0, 0}, ""},
    };
    for (const Row& row : rows) {
        // A fresh window per row means its log holds only what this one message caused.
        DerivedWindow window;
        window.SendMessage(row.msg.message, row.msg.wParam, row.msg.lParam);
        // An empty expected string stands for an empty log, that is, no handler ran.
        const std::vector<std::string> expected = *row.expected ? std::vector<std::string>{row.expected}
                                                                : std::vector<std::string>{};
        EXPECT_EQ(window.log, expected) << "message " << row.msg.message << " wParam " << row.msg.wParam;
    }
}

// BM_SETSTATE with TRUE passes through OnSetState and then, by Default(), on to the button's own
// processing. That processing leaves the button pushed.
TEST(MessageMap, DefaultOfASentMessageIsTheWindowProcedure)
{
    // A button's default processing of BM_SETSTATE shows it pushed.
    class Window : public CWnd {
    public:
        const MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }
        static const MessageMap* GetThisMessageMap()
        {
            static constexpr MessageEntry entries[] = {OnMessage<BM_SETSTATE, &Window::OnSetState>()};
            static constexpr MessageMap map{&CWnd::GetThisMessageMap, entries};
            return &map;
        }
        void OnSetState()
        {
            seen = GetCurrentMessage()->wParam;
            Default();
        }
        WPARAM seen = 0;
    };
    ButtonControl control(nullptr);
    Window window;
    // Subclassing the control's handle routes messages sent to the window through its map before
    // the control's own procedure.
    ASSERT_TRUE(window.SubclassWindow(ToHandle(&control)));
    window.SendMessage(BM_SETSTATE, TRUE);
    // TRUE arrives as the wParam 1.
    EXPECT_EQ(window.seen, 1u);
    EXPECT_TRUE(control.isDown());
}

// A null handle is refused. A window object that is already bound refuses a second widget, and a
// bound widget refuses a second object. Once unsubclassed, the handle maps to no object and
// another object may take it.
TEST(MessageMap, AWidgetTakesOneWindowObjectAndAWindowObjectOneWidget)
{
    ButtonControl first(nullptr);
    ButtonControl second(nullptr);
    CWnd window;
    CWnd other;
    EXPECT_FALSE(window.SubclassWindow(nullptr));
    EXPECT_TRUE(window.SubclassWindow(ToHandle(&first)));
    EXPECT_FALSE(window.SubclassWindow(ToHandle(&second)));
    EXPECT_FALSE(other.SubclassWindow(ToHandle(&first)));
    EXPECT_EQ(CWnd::FromHandlePermanent(ToHandle(&first)), &window);
    EXPECT_EQ(ToWidget(window.UnsubclassWindow()), &first);
    EXPECT_EQ(CWnd::FromHandlePermanent(ToHandle(&first)), nullptr);
    EXPECT_TRUE(other.SubclassWindow(ToHandle(&first)));
}

} // namespace
