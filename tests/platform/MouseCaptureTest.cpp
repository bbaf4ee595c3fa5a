#include "platform/internal/MouseCapture.h"
#include "platform/CButton.h"
#include "platform/internal/ButtonControl.h"
#include "platform/internal/Controls.h"
#include "platform/internal/WindowHandle.h"
#include "tests/platform/support/ButtonOwner.h"
#include "tests/platform/support/PointerDriver.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

// The capture on Qt's offscreen platform: the layer routes the window's
// pointer events to the holder itself, as on every platform.

namespace {

constexpr int buttonId = 1000;

class OwnerWindow : public ButtonOwner {
public:
    const MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }
    static const MessageMap* GetThisMessageMap()
    {
        static constexpr MessageEntry entries[] = {
            OnMessage<WM_MOUSEMOVE, &OwnerWindow::OnMouseMove>(),
        };
        static constexpr MessageMap map{&ButtonOwner::GetThisMessageMap, entries};
        return &map;
    }
    void OnClicked(UINT nID) override { clicks.push_back(nID); }
    void OnMouseMove(UINT, CPoint) { ++moves; }

    std::vector<UINT> clicks;
    int moves = 0;
};

// Records the moves and capture cancellations it is sent; it may keep
// WM_CANCELMODE from the default processing.
class RecordingButton : public CButton {
public:
    const MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }
    static const MessageMap* GetThisMessageMap()
    {
        static constexpr MessageEntry entries[] = {
            OnMessage<WM_MOUSEMOVE, &RecordingButton::OnMouseMove>(),
            OnMessage<WM_CANCELMODE, &RecordingButton::OnCancelMode>(),
        };
        static constexpr MessageMap map{&CButton::GetThisMessageMap, entries};
        return &map;
    }
    void OnMouseMove(UINT, CPoint point)
    {
        moves.push_back(point);
        Default();
    }
    void OnCancelMode()
    {
        ++cancellations;
        if (passCancellations)
            Default();
    }

    bool passCancellations = true;
    int cancellations = 0;
    std::vector<CPoint> moves;
};

class MouseCaptureTest : public ::testing::Test {
protected:
    MouseCaptureTest()
    {
        m_window.resize(200, 100);
        owner.SubclassWindow(ToHandle(&m_window));
        control = new ButtonControl(&m_window);
        SetControlId(*control, buttonId);
        control->setGeometry(10, 10, 48, 21);
        button.SubclassWindow(ToHandle(control));
        ShowForInput(m_window);
        pointer.emplace(m_window);
    }

    static constexpr QPoint inside{30, 20};

    QWidget m_window;
    OwnerWindow owner;
    ButtonControl* control = nullptr;
    RecordingButton button;
    std::optional<PointerDriver> pointer;
};

TEST_F(MouseCaptureTest, TheHolderIsToldAndLosesTheCaptureOnceThePointerCannotReachIt)
{
    QWidget other;
    other.resize(50, 50);
    // What takes the pointer away, whether the capture is refused until then,
    // and how the test gives the pointer back.
    struct Loss {
        const char* name;
        std::function<void()> take;
        bool refusedMeanwhile;
        std::function<void()> giveBack;
    };
    const Loss losses[] = {
        {"a modal window opens",
         [&] {
             other.setWindowModality(Qt::ApplicationModal);
             other.show();
         },
         true,
         [&] {
             other.hide();
             other.setWindowModality(Qt::NonModal);
         }},
        // An inactive window still takes the pointer.
        {"another window is activated", [&] { ShowForInput(other); }, false,
         [&] {
             other.hide();
             ShowForInput(m_window);
         }},
        {"the window is hidden", [&] { m_window.hide(); }, true, [&] { ShowForInput(m_window); }},
        {"the window is disabled", [&] { m_window.setEnabled(false); }, true, [&] { m_window.setEnabled(true); }},
        {"the holder is hidden", [&] { control->hide(); }, true, [&] { control->show(); }},
        {"the holder is disabled", [&] { control->setEnabled(false); }, true, [&] { control->setEnabled(true); }},
    };
    for (const Loss& loss : losses) {
        button.cancellations = 0;
        button.SetCapture();
        ASSERT_EQ(CWnd::GetCapture(), &button) << loss.name;
        loss.take();
        EXPECT_EQ(button.cancellations, 1) << loss.name;
        EXPECT_EQ(CWnd::GetCapture(), nullptr) << loss.name;
        if (loss.refusedMeanwhile) {
            button.SetCapture();
            EXPECT_EQ(CWnd::GetCapture(), nullptr) << loss.name << ": taken while the pointer cannot reach it";
        }
        loss.giveBack();
        button.SetCapture();
        EXPECT_EQ(CWnd::GetCapture(), &button) << loss.name << ": taken again afterwards";
        ReleaseCapture();
    }
}

TEST_F(MouseCaptureTest, AHolderThatKeepsTheCancellationToItselfLosesTheCaptureAllTheSame)
{
    button.passCancellations = false;
    button.SetCapture();
    control->setEnabled(false);
    EXPECT_EQ(button.cancellations, 1);
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
}

// The user keeps the button down while another window comes up, comes back
// and lets go over the button: the press ended with the capture.
TEST_F(MouseCaptureTest, APressWhoseCaptureIsTakenAwayEndsWithoutAClick)
{
    QWidget other;
    other.resize(50, 50);
    pointer->Press(inside);
    ASSERT_TRUE(control->isDown());
    ASSERT_EQ(CWnd::GetCapture(), &button);
    ShowForInput(other);
    EXPECT_FALSE(control->isDown());
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
    other.hide();
    ShowForInput(m_window);
    pointer->MoveTo(inside + QPoint(2, 1));
    pointer->Release(inside + QPoint(2, 1));
    EXPECT_TRUE(owner.clicks.empty());
    EXPECT_FALSE(control->isDown());
}

// The button takes the capture during a press that Qt delivered: Qt must
// still see the release, or it keeps sending the window's moves to the button.
TEST_F(MouseCaptureTest, APressThatBeganWithoutTheCaptureIsFinishedByQt)
{
    pointer->MoveTo(inside);
    pointer->Click(inside);
    ASSERT_EQ(owner.clicks, std::vector<UINT>{buttonId});
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
    button.moves.clear();
    owner.moves = 0;
    pointer->MoveTo(QPoint(150, 70));
    EXPECT_TRUE(button.moves.empty());
    EXPECT_GT(owner.moves, 0);
}

// A press on the window whose release never came, as when the compositor
// took the press for a window move: the first move without buttons shows it
// over, and goes to the holder like every move after it.
TEST_F(MouseCaptureTest, APressWhoseReleaseWentElsewhereKeepsNoMoveFromTheHolder)
{
    const QPoint background(150, 70);
    pointer->Press(background);
    button.SetCapture();
    button.moves.clear();
    owner.moves = 0;
    QMouseEvent move(QEvent::MouseMove, QPointF(background), m_window.mapToGlobal(QPointF(background)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_window.windowHandle(), &move);
    EXPECT_EQ(button.moves, std::vector<CPoint>{CPoint(140, 60)});
    EXPECT_EQ(owner.moves, 0);
    ReleaseCapture();
    pointer->Release(background);
}

TEST_F(MouseCaptureTest, ThePointerLeavingTheWindowReachesTheHolderAsAMoveJustOutsideTheWindow)
{
    struct Row {
        const char* name;
        QPoint last;
        QPoint outside;
    };
    // The window is 200 x 100; the holder's corner is at 10,10.
    const Row rows[] = {
        {"through the top", QPoint(120, 3), QPoint(120, -1)},
        {"through the left", QPoint(2, 60), QPoint(-1, 60)},
        {"through the bottom", QPoint(90, 97), QPoint(90, 100)},
        {"through the right", QPoint(196, 40), QPoint(200, 40)},
    };
    for (const Row& row : rows) {
        button.SetCapture();
        pointer->MoveTo(row.last);
        button.moves.clear();
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(m_window.windowHandle(), &leave);
        ASSERT_EQ(button.moves.size(), 1u) << row.name;
        EXPECT_EQ(button.moves.front(), CPoint(row.outside.x() - 10, row.outside.y() - 10)) << row.name;
        ReleaseCapture();
    }
}

TEST_F(MouseCaptureTest, WithoutTheCaptureTheWindowsOwnPointerEventsGoWhereThePointerIs)
{
    button.SetCapture();
    ReleaseCapture();
    button.moves.clear();
    pointer->MoveTo(QPoint(150, 70));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(m_window.windowHandle(), &leave);
    EXPECT_TRUE(button.moves.empty());
    pointer->MoveTo(inside);
    EXPECT_FALSE(button.moves.empty());
}

TEST_F(MouseCaptureTest, AHolderThatIsDestroyedLeavesNoCaptureBehind)
{
    button.SetCapture();
    delete control;
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
    pointer->MoveTo(QPoint(150, 70));
    EXPECT_GT(owner.moves, 0) << "the window's own moves reach it again";
}

// While the program runs, the capture going back during a pointer event it
// routed, or with a cancel, is followed at once by a move to the widget under
// the pointer: the button itself after a click with the pointer held still,
// the window's background after a release off the button. Nothing while a
// modal window blocks the window, and nothing without MovesOnRelease.
TEST_F(MouseCaptureTest, TheWidgetUnderThePointerIsToldWhenTheCaptureGoesBack)
{
    const QPoint background(150, 70);
    struct Row {
        const char* name;
        bool movesOnRelease;
        QPoint release;
        std::vector<CPoint> buttonMoves;
        int ownerMoves;
    };
    const Row rows[] = {
        {"released over the button", true, inside, {CPoint(inside.x() - 10, inside.y() - 10)}, 0},
        {"released over the background", true, background, {}, 1},
        {"without MovesOnRelease", false, inside, {}, 0},
    };
    for (const Row& row : rows) {
        std::optional<MouseCapture::MovesOnRelease> movesOnRelease;
        if (row.movesOnRelease) {
            movesOnRelease.emplace();
        }
        pointer->MoveTo(inside);
        button.SetCapture();
        pointer->Press(inside);
        pointer->MoveTo(row.release);
        button.moves.clear();
        owner.moves = 0;
        pointer->Release(row.release);
        EXPECT_EQ(CWnd::GetCapture(), nullptr) << row.name;
        EXPECT_EQ(button.moves, row.buttonMoves) << row.name;
        EXPECT_EQ(owner.moves, row.ownerMoves) << row.name;
    }

    const MouseCapture::MovesOnRelease movesOnRelease;
    QWidget modal;
    modal.resize(50, 50);
    modal.setWindowModality(Qt::ApplicationModal);
    pointer->MoveTo(inside);
    button.SetCapture();
    button.moves.clear();
    button.cancellations = 0;
    owner.moves = 0;
    modal.show();
    EXPECT_EQ(button.cancellations, 1);
    // The pointer leaving for the modal window may reach the holder, just outside itself.
    const auto overTheButton = [](CPoint point) {
        return point.x >= 0 && point.y >= 0 && point.x < 48 && point.y < 21;
    };
    EXPECT_TRUE(std::ranges::none_of(button.moves, overTheButton)) << "a window blocked by a modal one";
    EXPECT_EQ(owner.moves, 0);
}

// Entering a window onto a control is a move over the control: it learns at
// once where the pointer is, also where the window system reports the entry
// alone.
TEST_F(MouseCaptureTest, ThePointerEnteringAControlIsAMoveOverIt)
{
    pointer->MoveTo(QPoint(150, 70));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(m_window.windowHandle(), &leave);
    button.moves.clear();
    const QPointF point(inside);
    QEnterEvent enter(point, point, m_window.mapToGlobal(point));
    QCoreApplication::sendEvent(m_window.windowHandle(), &enter);
    EXPECT_EQ(button.moves, std::vector<CPoint>{CPoint(inside.x() - 10, inside.y() - 10)});
}

// The toolkit also tells a control of entries it is not to hear as moves:
// one as its window is hidden, one outside it as a press of another button
// ends, and any while another widget holds the capture.
TEST_F(MouseCaptureTest, AnEntryIsAMoveOnlyForAControlThatHasThePointer)
{
    const auto movesAfterEntry = [this](QPoint point) {
        button.moves.clear();
        QEnterEvent enter(point, control->mapTo(&m_window, point), control->mapToGlobal(point));
        QCoreApplication::sendEvent(control, &enter);
        return button.moves.size();
    };
    EXPECT_EQ(movesAfterEntry({5, 5}), 1U) << "over the control";
    EXPECT_EQ(movesAfterEntry({60, 5}), 0U) << "outside the control";
    MouseCapture::Take(m_window, [](QWidget&) { MouseCapture::Release(); });
    EXPECT_EQ(movesAfterEntry({5, 5}), 0U) << "while the window holds the capture";
    MouseCapture::Release();
    m_window.hide();
    EXPECT_EQ(movesAfterEntry({5, 5}), 0U) << "in a hidden window";
}

} // namespace
