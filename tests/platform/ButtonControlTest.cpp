/*
 * Drives an owner-drawn button control through real pointer and key input. It checks what its
 * owner and its bound button see: clicks, capture, focus, draw requests and the font held while
 * drawing. The fixture binds an owner to a window and makes a child control with id 1000 and the
 * owner-draw style. It then binds a recording button to that control, shows the window and only
 * then makes the pointer driver. Points are in window coordinates, against the button's 48 x 21
 * area at (10, 10).
 */
#include "platform/internal/ButtonControl.h"
#include "platform/CButton.h"
#include "platform/CDC.h"
#include "platform/CFont.h"
#include "platform/internal/Controls.h"
#include "platform/internal/ToolkitFont.h"
#include "platform/internal/WindowHandle.h"
#include "tests/platform/support/ButtonOwner.h"
#include "tests/platform/support/PointerDriver.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QTest>
#include <QWidget>

#include <vector>

namespace {

constexpr int buttonId = 1000;

// The owner: records every notification it gets.
class OwnerWindow : public ButtonOwner {
public:
    void OnClicked(UINT nID) override { clicks.push_back(nID); }

    std::vector<UINT> clicks;
};

// A bound owner-drawn button that records its draw requests and the mouse
// messages it sees; it may keep presses from the platform button.
class RecordingButton : public CButton {
public:
    const MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }
    static const MessageMap* GetThisMessageMap()
    {
        static constexpr MessageEntry entries[] = {
            OnMessage<WM_MOUSEMOVE, &RecordingButton::OnMouseMove>(),
            OnMessage<WM_LBUTTONDOWN, &RecordingButton::OnLButtonDown>(),
        };
        static constexpr MessageMap map{&CButton::GetThisMessageMap, entries};
        return &map;
    }
    void OnMouseMove(UINT, CPoint point)
    {
        moves.push_back(point);
        Default();
    }
    void OnLButtonDown(UINT, CPoint)
    {
        // Without Default the base button never sees the press, which is why the skipped-press
        // test gets no click.
        if (passPresses)
            Default();
    }
    void DrawItem(LPDRAWITEMSTRUCT item) override
    {
        requests.push_back(*item);
        // Selecting a probe font returns the font held when drawing began; it is put back straight
        // after, so the context ends as it started.
        CFont probe;
        probe.CreateFont(-5, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, u"Sans");
        CFont* held = item->pDC->SelectObject(&probe);
        // An empty QFont stands for no held font, or for one with no toolkit font.
        heldFonts.push_back(held != nullptr && ToolkitFont::Of(*held) != nullptr ? *ToolkitFont::Of(*held) : QFont());
        item->pDC->SelectObject(held);
    }

    bool passPresses = true;
    std::vector<CPoint> moves;
    std::vector<DRAWITEMSTRUCT> requests;
    std::vector<QFont> heldFonts;
};

class ButtonControlTest : public ::testing::Test {
protected:
    ButtonControlTest()
    {
        m_window.resize(200, 100);
        owner.SubclassWindow(ToHandle(&m_window));
        control = new ButtonControl(&m_window);
        SetControlId(*control, buttonId);
        SetControlStyle(*control, BS_OWNERDRAW);
        control->setGeometry(10, 10, 48, 21);
        button.SubclassWindow(ToHandle(control));
        ShowForInput(m_window);
        // The driver is made last, once the window is shown; the optional lets it be built in the
        // constructor body.
        pointer.emplace(m_window);
    }

    // (30, 20) lies in the button's area, x 10..57 and y 10..30; (150, 70) lies in the window but
    // off the button.
    static constexpr QPoint inside{30, 20};
    static constexpr QPoint outside{150, 70};

    QWidget m_window;
    OwnerWindow owner;
    ButtonControl* control = nullptr;
    RecordingButton button;
    std::optional<PointerDriver> pointer;
};

TEST_F(ButtonControlTest, ClicksOnlyWhenReleasedOverItAfterAPressOnIt)
{
    pointer->Click(inside);
    EXPECT_EQ(owner.clicks, std::vector<UINT>{buttonId});
    EXPECT_TRUE(control->hasFocus());
    EXPECT_EQ(CWnd::GetCapture(), nullptr);

    // Dragged off and released outside: no click, capture given back.
    pointer->Press(inside);
    // The press on the button gives it the capture.
    EXPECT_EQ(CWnd::GetCapture(), &button);
    pointer->MoveTo(outside);
    pointer->Release(outside);
    EXPECT_EQ(owner.clicks.size(), 1u);
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
    EXPECT_FALSE(control->isDown());
}

TEST_F(ButtonControlTest, AReleaseWithoutAPressNeverClicksAndGivesTheCaptureBack)
{
    // Qt's routing never delivers such a release, so it is sent straight to
    // the button, pushed and holding the capture.
    pointer->MoveTo(inside);
    button.SetState(TRUE);
    button.SetCapture();
    // (20, 10) is in the control's own coordinates.
    SendStrayRelease(*control, QPointF(20, 10));
    EXPECT_TRUE(owner.clicks.empty());
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
}

TEST_F(ButtonControlTest, APressOutsideReachingItThroughTheCaptureDoesNotArmAClick)
{
    // With the capture already held, the press at outside is routed to the button even though it
    // is off its area.
    button.SetCapture();
    pointer->Press(outside);
    pointer->MoveTo(inside);
    button.SetState(TRUE);
    // Looking pushed and released over it still gives no click, because the press began outside.
    pointer->Release(inside);
    EXPECT_TRUE(owner.clicks.empty());
}

TEST_F(ButtonControlTest, SpaceBarOnTheFocusedButtonClicks)
{
    control->setFocus();
    QTest::keyClick(m_window.windowHandle(), Qt::Key_Space);
    EXPECT_EQ(owner.clicks, std::vector<UINT>{buttonId});
}

TEST_F(ButtonControlTest, AHandlerThatSkipsDefaultKeepsThePressFromTheButton)
{
    button.passPresses = false;
    pointer->Click(inside);
    EXPECT_TRUE(owner.clicks.empty());
}

TEST_F(ButtonControlTest, PaintAsksTheOwnerWhichPassesTheRequestToDrawItem)
{
    QFont font("Sans");
    font.setPixelSize(17);
    control->setFont(font);
    button.requests.clear();
    button.heldFonts.clear();
    button.SetState(TRUE);
    // repaint paints at once, so the request is recorded before the checks run.
    control->repaint();
    ASSERT_FALSE(button.requests.empty());
    const DRAWITEMSTRUCT& request = button.requests.back();
    EXPECT_EQ(request.CtlType, ODT_BUTTON);
    EXPECT_EQ(request.CtlID, static_cast<UINT>(buttonId));
    EXPECT_EQ(ToWidget(request.hwndItem), control);
    // The item rectangle is in the control's own coordinates, with the 48 x 21 size set by
    // setGeometry.
    EXPECT_EQ(request.rcItem, CRect(0, 0, 48, 21));
    EXPECT_TRUE(request.itemState & ODS_SELECTED);
    // The font DrawItem found held is the control's 17-pixel font.
    EXPECT_EQ(button.heldFonts.back().pixelSize(), 17);
}

TEST_F(ButtonControlTest, TheCaptureHolderSeesMovesOutsideItself)
{
    // SetCapture returns the previous holder, which is none here.
    EXPECT_EQ(button.SetCapture(), nullptr);
    EXPECT_EQ(CWnd::GetCapture(), &button);
    button.moves.clear();
    pointer->MoveTo(QPoint(2, 95));
    ASSERT_FALSE(button.moves.empty());
    // Window point (2, 95) less the button's origin (10, 10) gives (-8, 85).
    EXPECT_EQ(button.moves.back(), CPoint(-8, 85));
    EXPECT_TRUE(ReleaseCapture());
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
    button.moves.clear();
    // A different point from the last, so the pointer really moves.
    pointer->MoveTo(QPoint(3, 95));
    EXPECT_TRUE(button.moves.empty());
}

TEST_F(ButtonControlTest, ADisabledButtonGetsNoMouseMessages)
{
    button.EnableWindow(FALSE);
    button.moves.clear();
    pointer->MoveTo(inside);
    pointer->Click(inside);
    EXPECT_TRUE(button.moves.empty());
    EXPECT_TRUE(owner.clicks.empty());
    EXPECT_TRUE(button.EnableWindow(TRUE)) << "it was disabled";
}

TEST_F(ButtonControlTest, EitherSideMayGoFirst)
{
    // The control goes on working with no button bound to it.
    button.UnsubclassWindow();
    control->repaint();
    pointer->Click(inside);
    EXPECT_EQ(owner.clicks, std::vector<UINT>{buttonId}) << "the control works unbound";

    button.SubclassWindow(ToHandle(control));
    // Deleting the control while it is bound clears the button's handle. The calls after this run
    // on a button with no window and must report that nothing was done.
    delete control;
    EXPECT_EQ(button.GetSafeHwnd(), nullptr);
    button.SetWindowText(CString(u"gone"));
    button.InvalidateRect(nullptr);
    button.UpdateWindow();
    EXPECT_EQ(button.SendMessage(BM_SETSTATE, TRUE), 0);
    EXPECT_EQ(button.SetCapture(), nullptr);
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
}

} // namespace
