/*
 * Produces the calculator dialog's input events one at a time for the fuzzer. Each call to
 * RandomEvents::Next gets a Scene (window size, control rectangles, open box or menu and their
 * ages, button and window state). When the queue m_planned is empty, Next picks a weighted gesture
 * and queues all of its events, then hands out the front one. The planning helpers draw points on
 * controls, on the background, or just outside the window, and keys from fixed chord tables, using
 * m_random. A box or menu left open too long makes Next drop the rest of the gesture and plan its
 * dismissal instead.
 */
#include "tests/dialog-fuzz/EventSource.h"

#include "res/CalcDlgIds.h"
#include "tests/dialog-fuzz/FuzzTexts.h"

#include <array>
#include <span>

namespace {

// A key code with its modifiers, kept in the tables below and turned into a key press by KeyOf.
struct Chord {
    int key;
    Qt::KeyboardModifiers modifiers;
};

// Default-constructed flags, meaning no modifier held.
constexpr Qt::KeyboardModifiers kNone;
constexpr Qt::KeyboardModifiers kShift = Qt::ShiftModifier;
constexpr Qt::KeyboardModifiers kControl = Qt::ControlModifier;
constexpr Qt::KeyboardModifiers kControlShift = Qt::ControlModifier | Qt::ShiftModifier;

// Keys a person presses between clicks, Enter and Escape apart: they end the dialog.
constexpr std::array kKeys = {
    Chord{Qt::Key_Tab, kNone},        Chord{Qt::Key_Backtab, kShift},
    Chord{Qt::Key_Space, kNone},      Chord{Qt::Key_Backspace, kNone},
    Chord{Qt::Key_Delete, kNone},     Chord{Qt::Key_Left, kNone},
    Chord{Qt::Key_Right, kNone},      Chord{Qt::Key_Up, kNone},
    Chord{Qt::Key_Down, kNone},       Chord{Qt::Key_Home, kNone},
    Chord{Qt::Key_End, kShift},       Chord{Qt::Key_Home, kShift},
    Chord{Qt::Key_A, kControl},       Chord{Qt::Key_C, kControl},
    Chord{Qt::Key_X, kControl},       Chord{Qt::Key_V, kControl},
    Chord{Qt::Key_Z, kControl},       Chord{Qt::Key_Z, kControlShift},
    Chord{Qt::Key_Y, kControl},       Chord{Qt::Key_Insert, kShift},
    Chord{Qt::Key_Insert, kControl},  Chord{Qt::Key_Backspace, kControl},
    Chord{Qt::Key_F1, kNone},         Chord{Qt::Key_Menu, kNone},
    Chord{Qt::Key_1, kNone},          Chord{Qt::Key_7, kNone},
    Chord{Qt::Key_0, kNone},          Chord{Qt::Key_A, kNone},
    Chord{Qt::Key_X, kShift},         Chord{Qt::Key_Period, kNone},
    Chord{Qt::Key_Minus, kNone},      Chord{Qt::Key_Plus, kShift},
    Chord{Qt::Key_Asterisk, kShift},  Chord{Qt::Key_Slash, kNone},
    Chord{Qt::Key_ParenLeft, kShift}, Chord{Qt::Key_E, kNone},
};

// What ends the dialog, or shows why it cannot.
constexpr std::array kEndingKeys = {
    Chord{Qt::Key_Return, kNone},
    Chord{Qt::Key_Enter, Qt::KeypadModifier},
    Chord{Qt::Key_Escape, kNone},
};

// The keys that answer a message box.
constexpr std::array kBoxKeys = {
    Chord{Qt::Key_Return, kNone},
    Chord{Qt::Key_Space, kNone},
    Chord{Qt::Key_Escape, kNone},
    Chord{Qt::Key_Tab, kNone},
};

// Next compares a Scene's box or menu age with these for equality, so it plans one forced
// dismissal per box or menu: when the age reaches 30 (20 for a menu). Ages count from 0 while the
// same box or menu stays open.
constexpr int kBoxPatience = 30;
constexpr int kMenuPatience = 20;

FuzzEvent KeyOf(const Chord& chord)
{
    return FuzzEvent::KeyPress(chord.key, chord.modifiers);
}

// The key a keyboard sends with a typed character: the letter or symbol's own
// key (upper case for letters), Shift for capitals, and for text outside
// ASCII the character's code, as X11 keyboards map keysyms to keys.
FuzzEvent TypedKey(const QString& character)
{
    // A two-unit string is a surrogate pair, one character beyond the BMP, and is joined into one
    // code point; the string must not be empty.
    const char32_t code = character.size() == 2 ? QChar::surrogateToUcs4(character[0], character[1])
                                                : character[0].unicode();
    switch (code) {
    case u'\t':
        return FuzzEvent::KeyPress(Qt::Key_Tab);
    case u'\n':
    case u'\r':
        return FuzzEvent::KeyPress(Qt::Key_Return);
    default:
        break;
    }
    // Qt's letter keys use the upper-case ASCII code, so 'q' (0x71) becomes 0x71 - 0x61 + 0x41 =
    // 0x51, Qt::Key_Q, with no modifier, while the text stays "q".
    if (code >= u'a' && code <= u'z') {
        return FuzzEvent::KeyPress(static_cast<int>(code - u'a' + u'A'), kNone, character);
    }
    if (code >= u'A' && code <= u'Z') {
        return FuzzEvent::KeyPress(static_cast<int>(code), kShift, character);
    }
    // The other control characters have no key of their own.
    if (code < 0x20) {
        return FuzzEvent::KeyPress(Qt::Key_unknown, kNone, character);
    }
    // Qt's key codes for Latin-1 characters match their upper-case code points: '+' stays 0x2B
    // (Qt::Key_Plus), and 'é' (U+00E9) becomes 0xC9 (Qt::Key_Eacute).
    return FuzzEvent::KeyPress(static_cast<int>(QChar::toUpper(code)), kNone, character);
}

} // namespace

RandomEvents::RandomEvents(std::uint64_t seed, long long count)
    : m_random(seed)
    , m_left(count)
{
}

std::optional<FuzzEvent> RandomEvents::Next(const Scene& scene)
{
    // Once count events have been given out, or if count was zero or negative, the source is
    // empty, and the fuzzer stops.
    if (m_left <= 0) {
        return std::nullopt;
    }
    // A box or menu left open too long: the user gives up what they were doing and closes it.
    if ((scene.box && scene.boxAge == kBoxPatience) || (scene.menu && scene.menuAge == kMenuPatience)) {
        // Whatever remained of the interrupted gesture is thrown away, so the dismissal comes
        // next.
        m_planned.clear();
        PlanDismissal(scene);
    }
    // Some gestures can plan nothing: a click on a control that is not in the scene, or an ending
    // whose button is missing. Then another gesture is drawn.
    while (m_planned.empty()) {
        PlanGesture(scene);
    }
    --m_left;
    FuzzEvent event = m_planned.front();
    m_planned.pop_front();
    return event;
}

void RandomEvents::PlanGesture(const Scene& scene)
{
    enum Gesture {
        Hover,
        ClickKey,
        ClickField,
        ClickMode,
        ClickCal,
        ClickElsewhere,
        Drag,
        Keys,
        Typing,
        Paste,
        Commit,
        WindowAction,
        Ending,
        Answer,
        Count
    };
    // The weights are relative. With no box or menu and the window shown they add up to 104, and a
    // key click gets 26 of them.
    std::array<int, Count> weights{};
    weights[Hover] = 18;
    weights[ClickKey] = 26;
    weights[ClickField] = 7;
    weights[ClickMode] = 6;
    weights[ClickCal] = 4;
    weights[ClickElsewhere] = 4;
    weights[Drag] = 7;
    weights[Keys] = 12;
    weights[Typing] = 8;
    weights[Paste] = 6;
    weights[Commit] = 2;
    // While the window is hidden or minimized, window actions become far likelier.
    // PlanWindowAction then only shows or restores it, so the dialog soon becomes usable again.
    weights[WindowAction] = scene.hidden || scene.minimized ? 30 : 3;
    weights[Ending] = 1;
    // Answer is only possible with a box or menu open; it falls through to the default case,
    // PlanDismissal.
    weights[Answer] = scene.box || scene.menu ? 8 : 0;
    switch (m_random.Weighted(weights)) {
    case Hover:
        for (int moves = m_random.Between(1, 4); moves > 0; --moves) {
            m_planned.push_back(FuzzEvent::MoveTo(AnyPoint(scene)));
        }
        break;
    case ClickKey:
        PlanClick(scene, PointOn(PickControl(scene, ControlKind::Key).rect));
        break;
    case ClickField:
        PlanClick(scene, PointOn(PickControl(scene, ControlKind::Field).rect));
        break;
    case ClickMode:
        PlanClick(scene, PointOn(PickControl(scene, ControlKind::Mode).rect));
        break;
    case ClickCal:
        // Plans nothing when the dialog has no IDC_CAL control; Next's loop then draws again.
        for (const SceneControl& control : scene.controls) {
            if (control.id == IDC_CAL) {
                PlanClick(scene, PointOn(control.rect));
            }
        }
        break;
    case ClickElsewhere:
        PlanClick(scene, m_random.Chance(0.5) ? Background(scene) : Outside(scene));
        break;
    case Drag:
        PlanDrag(scene);
        break;
    case Keys:
        PlanKeys(scene);
        break;
    case Typing:
        PlanTyping(scene);
        break;
    case Paste:
        if (m_random.Chance(0.6)) {
            FocusField(scene);
        }
        if (m_random.Chance(0.5)) {
            m_planned.push_back(FuzzEvent::KeyPress(Qt::Key_A, kControl));
        }
        m_planned.push_back(FuzzEvent::WithText(FuzzAction::Paste, FuzzTexts::Pasted(m_random)));
        break;
    case Commit:
        if (m_random.Chance(0.5)) {
            FocusField(scene);
        }
        m_planned.push_back(FuzzEvent::WithText(
            FuzzAction::Commit, m_random.Chance(0.5) ? FuzzTexts::Typed(m_random) : FuzzTexts::Pasted(m_random)));
        break;
    case WindowAction:
        PlanWindowAction(scene);
        break;
    case Ending:
        PlanEnding(scene);
        break;
    default:
        PlanDismissal(scene);
        break;
    }
}

// A press and release of one button at point, now and then with a jiggle
// between them or a second click soon after.
void RandomEvents::PlanClick(const Scene&, QPoint point)
{
    // The pointer arrives up to 3 pixels off and then lands on the point, so the control sees a
    // move before the press.
    m_planned.push_back(FuzzEvent::MoveTo(point + QPoint(m_random.Between(-3, 3), m_random.Between(-3, 3))));
    m_planned.push_back(FuzzEvent::MoveTo(point));
    static constexpr std::array kButtons = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
    static constexpr std::array kButtonWeights = {92, 5, 3};
    // Weighted returns an index into kButtonWeights, which also indexes kButtons: mostly the left
    // button.
    const Qt::MouseButton button = kButtons[static_cast<std::size_t>(m_random.Weighted(kButtonWeights))];
    // One click in twenty is a double click; Press gets true for the second press.
    const int clicks = m_random.Chance(0.05) ? 2 : 1;
    for (int click = 0; click < clicks; ++click) {
        m_planned.push_back(FuzzEvent::Press(button, click > 0));
        if (m_random.Chance(0.1)) {
            m_planned.push_back(FuzzEvent::MoveTo(point + QPoint(m_random.Between(-2, 2), m_random.Between(-2, 2))));
        }
        m_planned.push_back(FuzzEvent::Release(button));
    }
}

// A press somewhere, the pointer away over anything, on and off the window,
// and the release there; sometimes a second button joins in.
void RandomEvents::PlanDrag(const Scene& scene)
{
    QPoint start;
    switch (m_random.Below(4)) {
    case 0:
        start = PointOn(PickControl(scene, ControlKind::Key).rect);
        break;
    case 1:
        start = Background(scene);
        break;
    case 2:
        // A start in the top 21 rows of the window, across its whole width.
        start = QPoint(m_random.Between(0, scene.window.width() - 1), m_random.Between(0, 20));
        break;
    default:
        start = AnyPoint(scene);
        break;
    }
    m_planned.push_back(FuzzEvent::MoveTo(start));
    m_planned.push_back(FuzzEvent::Press());
    const bool second = m_random.Chance(0.1);
    for (int moves = m_random.Between(1, 5); moves > 0; --moves) {
        m_planned.push_back(FuzzEvent::MoveTo(AnyPoint(scene)));
        // The extra right click comes on the last move, while the first button is still down.
        if (second && moves == 1) {
            m_planned.push_back(FuzzEvent::Press(Qt::RightButton));
            m_planned.push_back(FuzzEvent::Release(Qt::RightButton));
        }
    }
    // While the button is down: a key, the window taken away, or the dialog ended.
    static constexpr std::array kMeanwhileWeights = {70, 20, 6, 4};
    static constexpr std::array kWindowTakenAway = {FuzzAction::Deactivate, FuzzAction::Minimize, FuzzAction::Hide,
                                                    FuzzAction::Activate};
    // Index 0 (weight 70) adds nothing, 1 a key, 2 the window taken away followed by a move, and 3
    // an ending key, in the order of kMeanwhileWeights.
    switch (m_random.Weighted(kMeanwhileWeights)) {
    case 1:
        m_planned.push_back(KeyOf(m_random.Pick(std::span<const Chord>(kKeys))));
        break;
    case 2:
        m_planned.push_back(FuzzEvent::Window(m_random.Pick(std::span<const FuzzAction>(kWindowTakenAway))));
        m_planned.push_back(FuzzEvent::MoveTo(AnyPoint(scene)));
        break;
    case 3:
        m_planned.push_back(KeyOf(m_random.Pick(std::span<const Chord>(kEndingKeys))));
        break;
    default:
        break;
    }
    // The release is always planned, even after the window was taken away or the dialog ended, so
    // the drag's button does not stay down.
    m_planned.push_back(FuzzEvent::Release());
}

void RandomEvents::PlanKeys(const Scene&)
{
    for (int keys = m_random.Between(1, 3); keys > 0; --keys) {
        m_planned.push_back(KeyOf(m_random.Pick(std::span<const Chord>(kKeys))));
    }
}

void RandomEvents::PlanTyping(const Scene& scene)
{
    if (m_random.Chance(0.5)) {
        FocusField(scene);
    }
    if (m_random.Chance(0.4)) {
        m_planned.push_back(FuzzEvent::KeyPress(Qt::Key_A, kControl));
    }
    const QString text = FuzzTexts::Typed(m_random);
    // Surrogate pairs go out as one key; a lone surrogate goes out as a key of its own. The loop's
    // own increment adds the last step, so index moves by length.
    for (qsizetype index = 0; index < text.size(); ++index) {
        const qsizetype length =
            text[index].isHighSurrogate() && index + 1 < text.size() && text[index + 1].isLowSurrogate() ? 2 : 1;
        m_planned.push_back(TypedKey(text.mid(index, length)));
        index += length - 1;
    }
}

void RandomEvents::PlanWindowAction(const Scene& scene)
{
    // Hidden takes precedence over minimized, and either is undone before anything else is tried.
    if (scene.hidden) {
        m_planned.push_back(FuzzEvent::Window(FuzzAction::Show));
        return;
    }
    if (scene.minimized) {
        m_planned.push_back(FuzzEvent::Window(FuzzAction::Restore));
        return;
    }
    static constexpr std::array kActions = {FuzzAction::Deactivate, FuzzAction::Activate, FuzzAction::Minimize,
                                            FuzzAction::Hide};
    static constexpr std::array kWeights = {40, 30, 15, 15};
    // Hide is never chosen while a message box is open.
    static constexpr std::array kWeightsWithBox = {40, 30, 15, 0};
    const int action = m_random.Weighted(scene.box ? kWeightsWithBox : kWeights);
    m_planned.push_back(FuzzEvent::Window(kActions[static_cast<std::size_t>(action)]));
    if (m_random.Chance(0.7)) {
        m_planned.push_back(FuzzEvent::MoveTo(AnyPoint(scene)));
    }
}

void RandomEvents::PlanEnding(const Scene& scene)
{
    switch (m_random.Below(5)) {
    case 0:
    case 1:
        m_planned.push_back(KeyOf(m_random.Pick(std::span<const Chord>(kEndingKeys))));
        break;
    case 2:
        m_planned.push_back(FuzzEvent::Window(FuzzAction::CloseRequest));
        break;
    default: {
        // OK and Close are only ever clicked here, because PickControl leaves them out.
        const int id = m_random.Chance(0.5) ? IDOK : IDC_CLOSE;
        for (const SceneControl& control : scene.controls) {
            if (control.id == id) {
                PlanClick(scene, PointOn(control.rect));
            }
        }
        break;
    }
    }
}

// Answers the open message box, or closes the open menu, as a user does.
void RandomEvents::PlanDismissal(const Scene& scene)
{
    // Every button is released first, so a press left over from a drag cannot keep the box or menu
    // from taking the answer.
    if (scene.anyButtonDown) {
        m_planned.push_back(FuzzEvent::Release(Qt::LeftButton));
        m_planned.push_back(FuzzEvent::Release(Qt::RightButton));
        m_planned.push_back(FuzzEvent::Release(Qt::MiddleButton));
    }
    // An inactive window is activated first, so a key press reaches the box or menu.
    if (!scene.active) {
        m_planned.push_back(FuzzEvent::Window(FuzzAction::Activate));
    }
    if (scene.menu) {
        if (m_random.Chance(0.5)) {
            m_planned.push_back(FuzzEvent::KeyPress(Qt::Key_Escape));
        } else {
            // Half the time the menu is closed by clicking on it, and otherwise by clicking away
            // from it.
            PlanClick(scene, m_random.Chance(0.5) ? PointOn(*scene.menu) : Background(scene));
        }
        return;
    }
    if (!scene.box) {
        return;
    }
    switch (m_random.Below(4)) {
    case 0:
        m_planned.push_back(KeyOf(m_random.Pick(std::span<const Chord>(kBoxKeys))));
        break;
    case 1:
        m_planned.push_back(FuzzEvent::Window(FuzzAction::CloseRequest));
        break;
    case 2:
        PlanClick(scene, PointOn(*scene.box));
        break;
    default:
        // Aims at the box's button when the scene has one, otherwise at the middle of the box.
        PlanClick(scene, scene.boxButton ? scene.boxButton->center() : scene.box->center());
        break;
    }
}

void RandomEvents::FocusField(const Scene& scene)
{
    // Seven times in ten the field is clicked; otherwise focus moves by 1 to 8 Tabs, which may
    // land on any control.
    if (m_random.Chance(0.7)) {
        PlanClick(scene, PointOn(PickControl(scene, ControlKind::Field).rect));
        return;
    }
    for (int tabs = m_random.Between(1, 8); tabs > 0; --tabs) {
        m_planned.push_back(FuzzEvent::KeyPress(Qt::Key_Tab));
    }
}

// The middle, anywhere inside, or at or just beyond an edge.
QPoint RandomEvents::PointOn(QRect rect)
{
    // Two cases in five give the centre, two a point inside, one a point on the edge grid. For
    // QRect(10, 20, 30, 15), right() is 39 and bottom() is 34, so xs are {9, 10, 11, 24, 38, 39,
    // 40} and ys are {19, 20, 21, 27, 33, 34, 35}.
    switch (m_random.Below(5)) {
    case 0:
    case 1:
        return rect.center();
    case 2:
    case 3:
        return {m_random.Between(rect.left(), rect.right()), m_random.Between(rect.top(), rect.bottom())};
    default: {
        const std::array xs = {rect.left() - 1,  rect.left(),  rect.left() + 1, rect.center().x(),
                               rect.right() - 1, rect.right(), rect.right() + 1};
        const std::array ys = {rect.top() - 1,    rect.top(),    rect.top() + 1,   rect.center().y(),
                               rect.bottom() - 1, rect.bottom(), rect.bottom() + 1};
        return {m_random.Pick(std::span<const int>(xs)), m_random.Pick(std::span<const int>(ys))};
    }
    }
}

QPoint RandomEvents::AnyPoint(const Scene& scene)
{
    // Out of ten cases, two go outside the window, one to the other program, one to the box (or
    // the background), three to a control, and three anywhere in the window. The control case
    // needs scene.controls to hold at least one entry.
    switch (m_random.Below(10)) {
    case 0:
    case 1:
        return Outside(scene);
    case 2:
        return PointOn(scene.otherProgram);
    case 3:
        if (scene.box) {
            return PointOn(*scene.box);
        }
        return Background(scene);
    case 4:
    case 5:
    case 6:
        return PointOn(
            scene.controls[static_cast<std::size_t>(m_random.Below(static_cast<int>(scene.controls.size())))].rect);
    default:
        return {m_random.Between(0, scene.window.width() - 1), m_random.Between(0, scene.window.height() - 1)};
    }
}

// A point of the window that no control takes: the frame, the caption bar,
// the background, a label.
QPoint RandomEvents::Background(const Scene& scene)
{
    QPoint point;
    // Gives up after 20 tries and returns the last point, even if a control takes it.
    for (int attempt = 0; attempt < 20; ++attempt) {
        point = {m_random.Between(0, scene.window.width() - 1), m_random.Between(0, scene.window.height() - 1)};
        bool taken = false;
        for (const SceneControl& control : scene.controls) {
            // Labels do not count as taken, so a point on a label is background.
            taken = taken || (control.kind != ControlKind::Label && control.rect.contains(point));
        }
        if (!taken) {
            break;
        }
    }
    return point;
}

QPoint RandomEvents::Outside(const Scene& scene)
{
    // Draws again until the point lies outside the window but within 80 pixels of it. A point
    // whose x equals the window width already counts as outside, because the rectangle contains at
    // most width - 1.
    constexpr int margin = 80;
    const QRect window(QPoint(), scene.window);
    QPoint point;
    do {
        point = {m_random.Between(-margin, scene.window.width() + margin),
                 m_random.Between(-margin, scene.window.height() + margin)};
    } while (window.contains(point));
    return point;
}

const SceneControl& RandomEvents::PickControl(const Scene& scene, ControlKind kind)
{
    std::vector<const SceneControl*> matching;
    for (const SceneControl& control : scene.controls) {
        // OK and Close are left out so that ordinary clicks do not end the dialog. At least one
        // control of the asked kind must match, otherwise there is nothing to index.
        if (control.kind == kind && control.id != IDOK && control.id != IDC_CLOSE) {
            matching.push_back(&control);
        }
    }
    return *matching[static_cast<std::size_t>(m_random.Below(static_cast<int>(matching.size())))];
}
