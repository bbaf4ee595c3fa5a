/*
 * Runs CSkinButton against a window layer built on Qt widgets. The fixture builds a 240 x 100
 * window filled with the dialog colour and subclasses it with OwnerWindow, which records every
 * click. It then adds the owner-drawn keys 7 and 8, each subclassed by a CSkinButton loaded with
 * the key faces. A PointerDriver then moves, presses and releases the pointer. The tests read the
 * button's face state, its capture flag and the window capture. They also read pixels, either from
 * a fresh paint (Shown) or from what the screen last showed (OnScreen). The face colours expected
 * come from the key and close fixtures.
 */
#include "skin/CSkinButton.h"

#include "engine/KeyCodes.h"
#include "res/CalcDlgIds.h"

#include "platform/internal/ButtonControl.h"
#include "platform/internal/Controls.h"
#include "platform/internal/DrawingObjectCount.h"
#include "platform/internal/WindowHandle.h"
#include "res/SkinBitmapIds.h"
#include "tests/platform/support/ButtonOwner.h"
#include "tests/platform/support/ImageProbe.h"
#include "tests/platform/support/PointerDriver.h"
#include "tests/skin/SkinFixtures.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr UINT sevenId = KEY_DIGIT_7;
constexpr UINT eightId = KEY_DIGIT_8;
// The same colour as the fixture window's palette, so it is what shows wherever a button paints
// nothing.
constexpr COLORREF dialogBackground = RGB(204, 235, 255);

// The dialog's stand-in: records each click with the face state the clicked
// button showed while the handler ran.
class OwnerWindow : public ButtonOwner {
public:
    // The current message's lParam carries the clicked button's handle. A button that is not a
    // CSkinButton is recorded with face -1.
    void OnClicked(UINT nID) override
    {
        auto* button =
            dynamic_cast<CSkinButton*>(CWnd::FromHandlePermanent(reinterpret_cast<HWND>(GetCurrentMessage()->lParam)));
        // The face state is taken while the handler runs, so tests can tell that a click is
        // delivered while the face is still Pressed.
        clicks.push_back({nID, button != nullptr ? button->m_nFaceState : -1});
    }

    struct Click {
        UINT id;
        int faceDuringHandler;
        // Defaulted equality lets a whole vector of clicks be compared with an expected one.
        friend bool operator==(const Click&, const Click&) = default;
    };
    std::vector<Click> clicks;
};

class SkinButtonTest : public ::testing::Test {
protected:
    SkinButtonTest()
    {
        m_window.resize(240, 100);
        m_window.setAutoFillBackground(true);
        QPalette palette = m_window.palette();
        // The same colour as dialogBackground, so uncovered pixels of a button compare equal to
        // it.
        palette.setColor(QPalette::Window, QColor(204, 235, 255));
        m_window.setPalette(palette);
        // The window the buttons become children of is the one OwnerWindow subclasses.
        owner.SubclassWindow(ToHandle(&m_window));
        // Two 40 x 20 keys side by side: 7 covers x 10 to 49 and 8 covers x 50 to 89, both y 10 to
        // 29.
        seven = AddButton(sevenId, u"7", QRect(10, 10, 40, 20), sevenButton);
        eight = AddButton(eightId, u"8", QRect(50, 10, 40, 20), eightButton);
        ShowForInput(m_window);
        // Created only once the window is shown for input, hence the optional.
        pointer.emplace(m_window);
    }

    ButtonControl* AddButton(UINT id, const char16_t* caption, QRect geometry, CSkinButton& button)
    {
        // Parented to the window, which deletes it; the caller keeps only the raw pointer.
        auto* control = new ButtonControl(&m_window);
        SetControlId(*control, static_cast<int>(id));
        SetControlStyle(*control, BS_OWNERDRAW);
        control->setText(QString::fromUtf16(caption));
        control->setGeometry(geometry);
        control->show();
        button.SubclassWindow(ToHandle(control));
        // Caption mode is turned on before loading, because the caption is taken when the faces
        // load.
        button.m_bDrawCaption = TRUE;
        // The normal face is also given as the disabled face.
        button.LoadSkinBitmaps(false, IDB_KEY_NORMAL, IDB_KEY_PRESSED, IDB_KEY_HOVER, IDB_KEY_NORMAL);
        return control;
    }

    // What the user sees of a button.
    QImage Shown(const QWidget* control) { return m_window.grab(control->geometry()).toImage(); }
    // What the screen shows of a button: what was drawn last, where Shown
    // paints the button afresh.
    QImage OnScreen(const QWidget* control)
    {
        // Lets pending paints reach the screen before it is grabbed.
        QCoreApplication::processEvents();
        const QRect area = control->geometry();
        const QPixmap shot = m_window.screen()->grabWindow(m_window.winId(), area.x(), area.y(), area.width(),
                                                           area.height());
        return shot.toImage();
    }
    // The colour of the face's bottom-right quadrant, which the caption leaves alone.
    std::string FaceOnScreen(const QWidget* control) { return ColourText(PixelAt(OnScreen(control), 39, 19)); }

    // The point pairs lie in window coordinates: the two in each key differ, so a second move is a
    // real move inside the same key; outside is in neither key.
    static constexpr QPoint inSeven{20, 15};
    static constexpr QPoint alsoInSeven{22, 16};
    static constexpr QPoint inEight{60, 15};
    static constexpr QPoint alsoInEight{62, 16};
    static constexpr QPoint outside{150, 70};

    // Members are destroyed in reverse order, so the pointer driver and both CSkinButtons go
    // before the window that owns their controls.
    QWidget m_window;
    OwnerWindow owner;
    CSkinButton sevenButton;
    CSkinButton eightButton;
    ButtonControl* seven = nullptr;
    ButtonControl* eight = nullptr;
    std::optional<PointerDriver> pointer;
};

// The first move onto the key hovers it and takes the capture; the move off ends both.
TEST_F(SkinButtonTest, HoverFollowsThePointerAndGivesTheCaptureBack)
{
    pointer->MoveTo(inSeven);
    EXPECT_EQ(sevenButton.m_nFaceState, CSkinButton::Hover);
    EXPECT_TRUE(sevenButton.m_bCaptured);
    EXPECT_EQ(CWnd::GetCapture(), &sevenButton);
    pointer->MoveTo(alsoInSeven);
    EXPECT_EQ(sevenButton.m_nFaceState, CSkinButton::Hover);

    pointer->MoveTo(outside);
    EXPECT_EQ(sevenButton.m_nFaceState, CSkinButton::Normal);
    EXPECT_FALSE(sevenButton.m_bCaptured);
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
}

// While 7 holds the capture the move onto 8 goes to 7, which only lets go; 8 lights up on the
// following move.
TEST_F(SkinButtonTest, TheNeighbourLightsUpOnTheMoveAfterTheFirstButtonLetGo)
{
    pointer->MoveTo(inSeven);
    pointer->MoveTo(inEight);
    EXPECT_EQ(sevenButton.m_nFaceState, CSkinButton::Normal);
    EXPECT_EQ(eightButton.m_nFaceState, CSkinButton::Normal);
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
    pointer->MoveTo(alsoInEight);
    EXPECT_EQ(eightButton.m_nFaceState, CSkinButton::Hover);
    EXPECT_EQ(CWnd::GetCapture(), &eightButton);
}

// The release clicks while the face is still Pressed; afterwards the face stays Normal, with the
// pointer over the key, until the pointer moves again.
TEST_F(SkinButtonTest, OneClickRunsTheHandlerWhilePressedThenNormalThenHoverAgain)
{
    pointer->MoveTo(inSeven);
    pointer->Press(inSeven);
    EXPECT_EQ(sevenButton.m_nFaceState, CSkinButton::Pressed);
    EXPECT_TRUE(seven->isDown());
    EXPECT_EQ(FaceOnScreen(seven), ColourText(keyPressedFace.bottomRight));
    pointer->Release(inSeven);
    EXPECT_EQ(owner.clicks, (std::vector<OwnerWindow::Click>{{sevenId, CSkinButton::Pressed}}));
    EXPECT_EQ(sevenButton.m_nFaceState, CSkinButton::Normal);
    EXPECT_FALSE(seven->isDown());
    EXPECT_TRUE(seven->hasFocus());
    EXPECT_EQ(FaceOnScreen(seven), ColourText(keyNormalFace.bottomRight)) << "the pointer held still after the click";
    pointer->MoveTo(alsoInSeven);
    EXPECT_EQ(sevenButton.m_nFaceState, CSkinButton::Hover);
    EXPECT_EQ(FaceOnScreen(seven), ColourText(keyHoverFace.bottomRight));
}

// Once the pointer can no longer reach the key no move will end its hover or
// press: they end at once, on the screen too, the capture goes back, no click
// follows, and the next move over the key hovers again.
TEST_F(SkinButtonTest, LosingThePointerEndsTheHoverOrThePress)
{
    // The window used either as a modal over the key or to take activation from the fixture
    // window.
    QWidget other;
    other.resize(40, 30);
    struct Loss {
        const char* name;
        bool pressed;
        std::function<void()> take;
        std::function<void()> giveBack;
    };
    const auto openModal = [&] {
        other.setWindowModality(Qt::ApplicationModal);
        other.show();
    };
    const auto closeModal = [&] {
        other.hide();
        other.setWindowModality(Qt::NonModal);
        ShowForInput(m_window);
    };
    // Only the second case presses before taking the pointer away; each giveBack undoes its take.
    const Loss losses[] = {
        {"a modal window opens over the hovered key", false, openModal, closeModal},
        {"a modal window opens over the pressed key", true, openModal, closeModal},
        {"the window is deactivated", false, [&] { ShowForInput(other); },
         [&] {
             other.hide();
             ShowForInput(m_window);
         }},
        {"the key is disabled", false, [&] { sevenButton.EnableWindow(FALSE); },
         [&] { sevenButton.EnableWindow(TRUE); }},
        {"the key is hidden", false, [&] { seven->hide(); }, [&] { seven->show(); }},
    };
    // Each pass ends with the pointer outside, so the next one starts from a Normal key; the
    // clicks must still be empty after every case.
    for (const Loss& loss : losses) {
        pointer->MoveTo(inSeven);
        if (loss.pressed)
            pointer->Press(inSeven);
        loss.take();
        EXPECT_EQ(sevenButton.m_nFaceState, CSkinButton::Normal) << loss.name;
        EXPECT_FALSE(sevenButton.m_bCaptured) << loss.name;
        EXPECT_EQ(CWnd::GetCapture(), nullptr) << loss.name;
        loss.giveBack();
        // Checked after giveBack, when the key can be seen again, to show the Normal face was
        // redrawn.
        EXPECT_EQ(FaceOnScreen(seven), ColourText(keyNormalFace.bottomRight)) << loss.name;
        if (loss.pressed)
            pointer->Release(inSeven);
        EXPECT_TRUE(owner.clicks.empty()) << loss.name;
        pointer->MoveTo(alsoInSeven);
        EXPECT_EQ(sevenButton.m_nFaceState, CSkinButton::Hover) << loss.name;
        pointer->MoveTo(outside);
    }
}

TEST_F(SkinButtonTest, LosingThePointerLeavesALatchedPressToTheOwner)
{
    // Reloading in latch mode; the Click then latches Pressed and the second Press takes the
    // capture.
    sevenButton.LoadSkinBitmaps(true, IDB_KEY_NORMAL, IDB_KEY_PRESSED, IDB_KEY_HOVER, IDB_KEY_NORMAL);
    pointer->MoveTo(inSeven);
    pointer->Click(inSeven);
    ASSERT_EQ(sevenButton.m_nFaceState, CSkinButton::Pressed);
    pointer->Press(inSeven);
    ASSERT_EQ(CWnd::GetCapture(), &sevenButton);
    // Disabling hands back the capture but keeps the latched face, which only the owner may end.
    sevenButton.EnableWindow(FALSE);
    EXPECT_EQ(sevenButton.m_nFaceState, CSkinButton::Pressed);
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
    pointer->Release(inSeven);
}

TEST_F(SkinButtonTest, ReleasedAfterDraggingOffItDoesNotClick)
{
    pointer->MoveTo(inSeven);
    pointer->Press(inSeven);
    // The capture is held, so the drag off keeps the key Pressed.
    pointer->MoveTo(outside);
    EXPECT_EQ(sevenButton.m_nFaceState, CSkinButton::Pressed);
    pointer->Release(outside);
    EXPECT_TRUE(owner.clicks.empty());
    EXPECT_EQ(sevenButton.m_nFaceState, CSkinButton::Normal);
    // A move outside after the release must not hover seven or take the capture again.
    pointer->MoveTo(outside + QPoint(5, 5));
    EXPECT_EQ(sevenButton.m_nFaceState, CSkinButton::Normal);
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
}

TEST_F(SkinButtonTest, AReleaseWithoutAPressEndsNormalWithoutAClick)
{
    pointer->MoveTo(inSeven);
    // A release with no press before it, sent straight to the key at its own (5, 5).
    SendStrayRelease(*seven, QPointF(5, 5));
    EXPECT_TRUE(owner.clicks.empty());
    EXPECT_EQ(sevenButton.m_nFaceState, CSkinButton::Normal);
    pointer->MoveTo(alsoInSeven);
    EXPECT_EQ(sevenButton.m_nFaceState, CSkinButton::Hover);
}

// The toolkit sends a button the moves of its window while it believes a
// press on it under way, also after that press's release went elsewhere: a
// move from outside the button that does not hold the capture is not the
// pointer coming onto it, and does not reach it.
TEST_F(SkinButtonTest, AMoveFromOutsideItStartsNoHover)
{
    // inEight relative to seven's top-left, (60 - 10, 15 - 10) = (50, 5), which lies right of
    // seven's 40-pixel width.
    const QPointF outsideSeven(inEight - seven->geometry().topLeft());
    QMouseEvent move(QEvent::MouseMove, outsideSeven, seven->mapToGlobal(outsideSeven), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(seven, &move);
    EXPECT_EQ(sevenButton.m_nFaceState, CSkinButton::Normal);
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
}

TEST_F(SkinButtonTest, TheSpaceBarClicksWithoutChangingTheFace)
{
    seven->setFocus();
    QTest::keyClick(m_window.windowHandle(), Qt::Key_Space);
    // The keyboard click runs the handler with the face still Normal.
    EXPECT_EQ(owner.clicks, (std::vector<OwnerWindow::Click>{{sevenId, CSkinButton::Normal}}));
    EXPECT_EQ(sevenButton.m_nFaceState, CSkinButton::Normal);
}

TEST_F(SkinButtonTest, OnlyTheDisabledFaceStateDisablesAndShowsTheDisabledFace)
{
    // Plain disabling keeps the Normal face.
    sevenButton.EnableWindow(FALSE);
    EXPECT_EQ(sevenButton.m_nFaceState, CSkinButton::Normal);
    sevenButton.EnableWindow(TRUE);

    // The Disabled face state disables the control, and going back to Normal enables it again.
    sevenButton.SetFaceState(CSkinButton::Disabled);
    EXPECT_FALSE(seven->isEnabled());
    pointer->MoveTo(inSeven);
    pointer->Click(inSeven);
    EXPECT_EQ(sevenButton.m_nFaceState, CSkinButton::Disabled);
    EXPECT_TRUE(owner.clicks.empty());
    sevenButton.SetFaceState(CSkinButton::Normal);
    EXPECT_TRUE(seven->isEnabled());
}

// The owner sets the face from whatever state the button is in: it shows at once, and only the
// disabled face leaves the button disabled.
TEST_F(SkinButtonTest, TheOwnerSetsTheFaceFromAnyState)
{
    struct Change {
        int from;
        int to;
        bool enabled;
        bool down;
        // The disabled face is the normal one, so Disabled is expected to look Normal.
        COLORREF face; // bottom-right quadrant; the disabled face is the normal one
    };
    using State = CSkinButton::FaceState;
    const Change changes[] = {
        {State::Normal, State::Pressed, true, true, keyPressedFace.bottomRight},
        {State::Disabled, State::Pressed, true, true, keyPressedFace.bottomRight},
        {State::Disabled, State::Hover, true, true, keyHoverFace.bottomRight},
        {State::Pressed, State::Hover, true, true, keyHoverFace.bottomRight},
        {State::Pressed, State::Normal, true, false, keyNormalFace.bottomRight},
        {State::Disabled, State::Normal, true, false, keyNormalFace.bottomRight},
        {State::Normal, State::Disabled, false, false, keyNormalFace.bottomRight},
    };
    for (const Change& change : changes) {
        sevenButton.SetFaceState(change.from);
        // Grabbing the screen flushes the drawing of the from state, so the next grab shows only
        // what the change drew.
        FaceOnScreen(seven);
        sevenButton.SetFaceState(change.to);
        const std::string name = std::to_string(change.from) + " to " + std::to_string(change.to);
        EXPECT_EQ(sevenButton.m_nFaceState, change.to) << name;
        EXPECT_EQ(seven->isEnabled(), change.enabled) << name;
        EXPECT_EQ(seven->isDown(), change.down) << name;
        EXPECT_EQ(FaceOnScreen(seven), ColourText(change.face)) << name;
        // Resets the key before the next pair.
        sevenButton.SetFaceState(State::Normal);
    }
}

TEST_F(SkinButtonTest, FaceStatesOutsideTheRangeActAsNormal)
{
    // The values just past the range and far from it. Each one follows Disabled and then Pressed,
    // so the key starts pressed.
    for (const int state : {4, -1, 1000}) {
        sevenButton.SetFaceState(CSkinButton::Disabled);
        sevenButton.SetFaceState(CSkinButton::Pressed);
        sevenButton.SetFaceState(state);
        EXPECT_EQ(sevenButton.m_nFaceState, CSkinButton::Normal) << state;
        EXPECT_TRUE(seven->isEnabled()) << state;
        EXPECT_FALSE(seven->isDown()) << state;
    }
}

TEST_F(SkinButtonTest, LatchModeKeepsThePressedFaceUntilTheOwnerEndsIt)
{
    // Reloading in latch mode; a press now shows Hover, and the release latches Pressed.
    sevenButton.LoadSkinBitmaps(true, IDB_KEY_NORMAL, IDB_KEY_PRESSED, IDB_KEY_HOVER, IDB_KEY_NORMAL);
    pointer->MoveTo(inSeven);
    pointer->Press(inSeven);
    EXPECT_EQ(sevenButton.m_nFaceState, CSkinButton::Hover);
    pointer->Release(inSeven);
    EXPECT_EQ(owner.clicks.size(), 1u);
    EXPECT_EQ(sevenButton.m_nFaceState, CSkinButton::Pressed);
    pointer->MoveTo(outside);
    pointer->MoveTo(alsoInSeven);
    // Moving off and back on does not touch a latched face.
    EXPECT_EQ(sevenButton.m_nFaceState, CSkinButton::Pressed);
    sevenButton.SetFaceState(CSkinButton::Normal);
    EXPECT_EQ(sevenButton.m_nFaceState, CSkinButton::Normal);
}

TEST_F(SkinButtonTest, LoadingStopsAtTheFirstFaceThatFails)
{
    struct Row {
        const char* name;
        UINT normal, pressed, hover, disabled;
        BOOL result;
        bool hasNormal, hasPressed, hasHover, hasDisabled;
    };
    // Each row reloads the same button, replacing what it held. A failing face stops the load, so
    // that face and every face after it are empty. Zero given as a later face is not loaded and
    // does not fail.
    const Row rows[] = {
        {"all given", IDB_KEY_NORMAL, IDB_KEY_PRESSED, IDB_KEY_HOVER, IDB_KEY_NORMAL, TRUE, true, true, true, true},
        {"faces not given", IDB_KEY_NORMAL, 0, 0x10000, 0, TRUE, true, false, false, false},
        {"no normal face", 0, IDB_KEY_PRESSED, IDB_KEY_HOVER, IDB_KEY_NORMAL, FALSE, false, false, false, false},
        {"normal face missing", 999, IDB_KEY_PRESSED, IDB_KEY_HOVER, IDB_KEY_NORMAL, FALSE, false, false, false, false},
        {"pressed face missing", IDB_KEY_NORMAL, 999, IDB_KEY_HOVER, IDB_KEY_NORMAL, FALSE, true, false, false, false},
        {"hover face missing", IDB_KEY_NORMAL, IDB_KEY_PRESSED, 999, IDB_KEY_NORMAL, FALSE, true, true, false, false},
    };
    // Drawing objects live before this test; the fixture's four faces for seven are among them.
    const int before = LiveDrawingObjects();
    for (const Row& row : rows) {
        EXPECT_EQ(sevenButton.LoadSkinBitmaps(false, row.normal, row.pressed, row.hover, row.disabled), row.result)
            << row.name;
        EXPECT_EQ(sevenButton.m_bmpNormal.GetSafeHandle() != nullptr, row.hasNormal) << row.name;
        EXPECT_EQ(sevenButton.m_bmpPressed.GetSafeHandle() != nullptr, row.hasPressed) << row.name;
        EXPECT_EQ(sevenButton.m_bmpHover.GetSafeHandle() != nullptr, row.hasHover) << row.name;
        EXPECT_EQ(sevenButton.m_bmpDisabled.GetSafeHandle() != nullptr, row.hasDisabled) << row.name;
    }
    // An id passed through MAKEINTRESOURCE loads, while a resource name string does not.
    EXPECT_EQ(sevenButton.LoadSkinBitmaps(false, MAKEINTRESOURCE(IDB_KEY_NORMAL), nullptr, nullptr, nullptr), TRUE);
    EXPECT_EQ(sevenButton.LoadSkinBitmaps(false, u"IDB_KEY_NORMAL", nullptr, nullptr, nullptr), FALSE);
    // The last load failed with nothing loaded, so the four faces the fixture gave seven are gone.
    EXPECT_EQ(LiveDrawingObjects(), before - 4) << "the button holds no face now";
}

// Pixel checks of drawn faces.

// Whether a dark pixel lies in the band of columns, where the caption goes.
bool HasInk(const QImage& image, int fromX, int toX)
{
    // A pixel whose channels sum below 150 counts as ink; toX is exclusive.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = fromX; x < toX; ++x) {
            const COLORREF pixel = PixelAt(image, x, y);
            if (GetRValue(pixel) + GetGValue(pixel) + GetBValue(pixel) < 150)
                return true;
        }
    }
    return false;
}

TEST_F(SkinButtonTest, CaptionModeStretchesTheFaceAndCentresTheCaptionInBlack)
{
    // Shown paints afresh, so this is the caption-mode drawing at the button's 40 x 20 size.
    const QImage image = Shown(seven);
    ASSERT_EQ(image.size(), QSize(40, 20));
    // The 2 x 2 face covers the button in 20 x 10 quadrants.
    EXPECT_EQ(ColourText(PixelAt(image, 0, 0)), ColourText(keyNormalFace.topLeft));
    EXPECT_EQ(ColourText(PixelAt(image, 39, 0)), ColourText(keyNormalFace.topRight));
    EXPECT_EQ(ColourText(PixelAt(image, 0, 19)), ColourText(keyNormalFace.bottomLeft));
    EXPECT_EQ(ColourText(PixelAt(image, 39, 19)), ColourText(keyNormalFace.bottomRight));
    // Columns 19 and 20 straddle the boundary between the left and right quadrants of the
    // stretched face.
    EXPECT_EQ(ColourText(PixelAt(image, 19, 0)), ColourText(keyNormalFace.topLeft));
    EXPECT_EQ(ColourText(PixelAt(image, 20, 0)), ColourText(keyNormalFace.topRight));
    // Ink only in the middle columns 14 to 25 and none within ten pixels of either side, i.e. a
    // centred caption.
    EXPECT_TRUE(HasInk(image, 14, 26));
    EXPECT_FALSE(HasInk(image, 0, 10));
    EXPECT_FALSE(HasInk(image, 30, 40));

    pointer->MoveTo(inSeven);
    EXPECT_EQ(ColourText(PixelAt(Shown(seven), 39, 19)), ColourText(keyHoverFace.bottomRight));
}

TEST_F(SkinButtonTest, TheCaptionIsTakenWhenTheFacesAreLoaded)
{
    // Set after loading, so the wide "W" is not what gets drawn.
    seven->setText("W");
    EXPECT_FALSE(HasInk(Shown(seven), 0, 12)) << "a wide caption would reach the left";
    // Loading with caption mode off must keep the caption taken earlier; m_strCaption stays "7"
    // even after the text becomes "8".
    sevenButton.m_bDrawCaption = FALSE;
    sevenButton.LoadSkinBitmaps(false, IDB_KEY_NORMAL, IDB_KEY_PRESSED, IDB_KEY_HOVER, IDB_KEY_NORMAL);
    sevenButton.m_bDrawCaption = TRUE;
    seven->setText("8");
    const QImage image = Shown(seven);
    EXPECT_EQ(ColourText(PixelAt(image, 39, 19)), ColourText(keyNormalFace.bottomRight));
    EXPECT_TRUE(HasInk(image, 14, 26)) << "the caption kept from caption mode is still drawn";
    EXPECT_EQ(sevenButton.m_strCaption, CString(u"7"));
}

TEST_F(SkinButtonTest, CaptionModeSetAfterLoadingStretchesWithoutText)
{
    eightButton.m_bDrawCaption = FALSE;
    // With the caption emptied and loaded outside caption mode, turning caption mode on afterwards
    // stretches the face with no text.
    eightButton.m_strCaption.Empty();
    eightButton.LoadSkinBitmaps(false, IDB_KEY_NORMAL, IDB_KEY_PRESSED, IDB_KEY_HOVER, IDB_KEY_NORMAL);
    eightButton.m_bDrawCaption = TRUE;
    const QImage image = Shown(eight);
    EXPECT_EQ(ColourText(PixelAt(image, 39, 19)), ColourText(keyNormalFace.bottomRight));
    EXPECT_FALSE(HasInk(image, 0, 40));
}

TEST_F(SkinButtonTest, WithoutCaptionModeTheFaceIsCopiedUnscaledAndCut)
{
    struct Row {
        const char* name;
        QRect geometry;
    };
    // One button smaller than the close face and one larger: inside the face's size its pixels
    // show unscaled from the top-left, and beyond it the dialog background.
    const Row rows[] = {
        {"smaller than the face", QRect(150, 10, 20, 15)},
        {"larger than the face", QRect(150, 10, 30, 25)},
    };
    for (const Row& row : rows) {
        CSkinButton close;
        // Added at x 150, clear of both keys.
        AddButton(IDC_CLOSE, u"Close", row.geometry, close);
        close.m_bDrawCaption = FALSE;
        close.LoadSkinBitmaps(false, IDB_CLOSE_NORMAL, IDB_CLOSE_PRESSED, IDB_CLOSE_HOVER, IDB_CLOSE_NORMAL);
        const QImage image = Shown(ToWidget(close.GetSafeHwnd()));
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const bool onFace = x < closeFaceWidth && y < closeFaceHeight;
                const COLORREF expected = onFace ? CloseFaceColour(IDB_CLOSE_NORMAL, x, y) : dialogBackground;
                ASSERT_EQ(ColourText(PixelAt(image, x, y)), ColourText(expected))
                    << row.name << " at " << x << "," << y;
            }
        }
        // Deletes the control before the local CSkinButton is destroyed at the end of the pass.
        delete ToWidget(close.GetSafeHwnd());
    }
}

TEST_F(SkinButtonTest, AFaceNotGivenLeavesTheButtonUnpainted)
{
    // Zero for the hover and disabled faces, so the Disabled state has nothing to paint and the
    // background shows.
    sevenButton.LoadSkinBitmaps(false, IDB_KEY_NORMAL, IDB_KEY_PRESSED, 0u, 0u);
    sevenButton.SetFaceState(CSkinButton::Disabled);
    const QImage image = Shown(seven);
    EXPECT_EQ(ColourText(PixelAt(image, 0, 0)), ColourText(dialogBackground));
    EXPECT_EQ(ColourText(PixelAt(image, 39, 19)), ColourText(dialogBackground));
}

TEST_F(SkinButtonTest, RepeatedPaintingLeavesNoDrawingObjectBehind)
{
    const int before = LiveDrawingObjects();
    for (int i = 0; i < 50; ++i) {
        // i % 4 walks through the four face states; fifty repaints of both keys must leave the
        // live drawing objects as they were.
        sevenButton.SetFaceState(i % 4);
        seven->repaint();
        eight->repaint();
    }
    EXPECT_EQ(LiveDrawingObjects(), before);
}

} // namespace
