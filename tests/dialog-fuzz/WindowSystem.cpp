/*
 * Acts as a desktop for the offscreen platform. Deliver turns each FuzzEvent into toolkit mouse,
 * key, input-method and activation calls, then RevertFocus passes the focus on if its window went
 * away. Pointer position, held buttons, the press window and the window under the pointer persist
 * between events, so a press and its release act as one grab. A plain QWindow shown at a fixed
 * rectangle is the other program's window, and takes the focus on Deactivate and Minimize. Mouse
 * times come from a static counter, so they keep rising across instances.
 */
#include "tests/dialog-fuzz/WindowSystem.h"

#include "platform/CWnd.h"
#include "platform/internal/WindowHandle.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QEnterEvent>
#include <QInputMethodEvent>
#include <QInputMethodQueryEvent>
#include <QTest>

namespace {

// Beyond a double click apart; `quick` presses follow within one.
constexpr ulong kMouseEventGap = 1000;
// Press adds one of these two gaps to the time, so whether two presses form a double click depends
// on which gap the second press took.
constexpr ulong kQuickGap = 40;

// Where another program's window stands on the offscreen platform's 800 x 600
// screen: beside the centred calculator, overlapping its right edge.
constexpr QRect kOtherProgram(540, 40, 240, 180);

// Open menus are Popup-type windows, and WindowAt gives them the top layer.
bool IsPopup(const QWindow& window)
{
    return window.type() == Qt::Popup;
}

// The text keys type as the desktop's keyboard layouts give it.
QString KeyText(int key, Qt::KeyboardModifiers modifiers)
{
    // Ctrl, Alt or Meta chords type no text, so the widget sees only the key code, as for the
    // paste's Ctrl+V.
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        return {};
    }
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Each control key gives its ASCII control character as text.
        return QStringLiteral("\r");
    case Qt::Key_Tab:
        return QStringLiteral("\t");
    case Qt::Key_Backspace:
        return QStringLiteral("\b");
    case Qt::Key_Escape:
        return QStringLiteral("\x1b");
    case Qt::Key_Delete:
        return QStringLiteral("\x7f");
    case Qt::Key_Space:
        return QStringLiteral(" ");
    default:
        break;
    }
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        // Digits ignore Shift: Key_7 gives '0' + 7, which is "7", with or without Shift.
        return QString(QChar(u'0' + (key - Qt::Key_0)));
    }
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        // Shift picks the capital: Key_C with Shift gives 'A' + 2, which is "C". Caps Lock plays
        // no part.
        const char16_t letter = (modifiers & Qt::ShiftModifier) ? u'A' : u'a';
        return QString(QChar(static_cast<char16_t>(letter + (key - Qt::Key_A))));
    }
    // Any other key, such as an arrow or a function key, types nothing.
    return {};
}

} // namespace

ulong WindowSystem::s_timestamp = 0;

// Shown once here and never hidden by this class, so Deactivate and Minimize find it to activate.
WindowSystem::WindowSystem()
    : m_otherProgram(std::make_unique<QWindow>())
{
    m_otherProgram->setGeometry(kOtherProgram);
    m_otherProgram->setTitle(QStringLiteral("another program"));
    m_otherProgram->show();
}

WindowSystem::~WindowSystem() = default;

// m_dialogWidget is a QPointer, so it turns null if the widget is destroyed before the next
// SetDialog. A new dialog starts as not hidden by the user.
void WindowSystem::SetDialog(CWnd* dialog)
{
    m_dialog = dialog;
    m_dialogWidget = dialog != nullptr ? ToWidget(dialog->GetSafeHwnd()) : nullptr;
    m_hiddenByUser = false;
}

bool WindowSystem::DialogMinimized() const
{
    return m_dialogWidget && (m_dialogWidget->windowState() & Qt::WindowMinimized);
}

QRect WindowSystem::OtherProgramGeometry() const
{
    return kOtherProgram;
}

bool WindowSystem::Usable(const QWindow* window) const
{
    // A null window never counts, so callers can pass focusWindow() straight in.
    return window != nullptr && window->isVisible() && !(window->windowStates() & Qt::WindowMinimized);
}

QWindow* WindowSystem::DialogWindow() const
{
    return m_dialogWidget ? m_dialogWidget->windowHandle() : nullptr;
}

// A modal window of the program's other than the calculator: its message box.
bool WindowSystem::IsBox(const QWindow& window) const
{
    // Decided by exclusion: any modal window that is not a popup, not the calculator and not the
    // other program's window.
    return !IsPopup(window) && window.modality() != Qt::NonModal && &window != DialogWindow()
        && &window != m_otherProgram.get();
}

// Menus above message boxes above the calculator above the other program.
QWindow* WindowSystem::WindowAt(QPoint global) const
{
    // Within one layer, the order of topLevelWindows decides between overlapping windows: the
    // first usable one containing the point wins.
    const auto under = [this, global](const auto& inLayer) -> QWindow* {
        for (QWindow* window : QGuiApplication::topLevelWindows()) {
            if (inLayer(*window) && Usable(window) && window->geometry().contains(global)) {
                return window;
            }
        }
        return nullptr;
    };
    if (QWindow* menu = under([](const QWindow& window) { return IsPopup(window); })) {
        return menu;
    }
    if (QWindow* box = under([this](const QWindow& window) { return IsBox(window); })) {
        return box;
    }
    // IsBox excludes the calculator, so it is checked on its own, below every box.
    if (QWindow* dialog = DialogWindow(); Usable(dialog) && dialog->geometry().contains(global)) {
        return dialog;
    }
    // The other program's window is tested against the fixed rectangle. A point outside every
    // layer is the desktop (null). For example, (700, 100) lies within x 540..780 and y 40..220,
    // so it goes to the other program unless a window of the program covers it.
    return kOtherProgram.contains(global) ? m_otherProgram.get() : nullptr;
}

QWindow* WindowSystem::TopmostProgramWindow() const
{
    // The first usable box found ranks topmost. With no box, the calculator is returned if usable,
    // else null, as while it is hidden or minimized.
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (IsBox(*window) && Usable(window)) {
            return window;
        }
    }
    QWindow* dialog = DialogWindow();
    return Usable(dialog) ? dialog : nullptr;
}

QWindow* WindowSystem::KeyboardWindow() const
{
    // Focus on the other program's window, or on a hidden or minimized one, gives null, so keys
    // and commits are dropped.
    QWindow* focus = QGuiApplication::focusWindow();
    return focus != m_otherProgram.get() && Usable(focus) ? focus : nullptr;
}

QPoint WindowSystem::Resolve(const FuzzEvent& event) const
{
    // With no calculator, Move keeps the pointer where it is, and MovePointer then sends nothing.
    if (!m_dialogWidget) {
        return m_pointer;
    }
    // With a known control id the point counts from the control's top-left, taken from its
    // geometry; otherwise it counts from the dialog. For example, (3, 4) on a control at (10, 20)
    // becomes (13, 24) in the dialog, then screen coordinates.
    QPoint point = event.point;
    if (event.control != 0 && m_dialog != nullptr) {
        if (QWidget* control = ToWidget(m_dialog->GetDlgItem(event.control))) {
            point += control->geometry().topLeft();
        }
    }
    return m_dialogWidget->mapToGlobal(point);
}

void WindowSystem::Deliver(const FuzzEvent& event)
{
    switch (event.action) {
    case FuzzAction::Move:
        MovePointer(Resolve(event));
        break;
    case FuzzAction::Press:
        // The press's gap is added here; Press adds none itself, while MovePointer and Release add
        // their own.
        s_timestamp += event.quick ? kQuickGap : kMouseEventGap;
        Press(event.button);
        break;
    case FuzzAction::Release:
        Release(event.button);
        break;
    case FuzzAction::Key:
        SendKey(event);
        break;
    case FuzzAction::Commit:
        Commit(event.text);
        break;
    case FuzzAction::Paste:
        // The paste goes through the real clipboard and a Ctrl+V key, so the focused widget's own
        // paste handling runs.
        QGuiApplication::clipboard()->setText(event.text);
        SendKey(FuzzEvent::KeyPress(Qt::Key_V, Qt::ControlModifier));
        break;
    case FuzzAction::Deactivate:
        Activate(m_otherProgram.get());
        break;
    case FuzzAction::Activate:
        Activate(TopmostProgramWindow());
        break;
    case FuzzAction::Hide:
        // The calculator is hidden only while it is the topmost program window, that is while no
        // message box is open.
        if (m_dialogWidget && TopmostProgramWindow() == DialogWindow()) {
            m_hiddenByUser = true;
            m_dialogWidget->hide();
        }
        break;
    case FuzzAction::Show:
        // Show undoes only a Hide from this class, not a hide the program did itself.
        if (m_dialogWidget && m_hiddenByUser) {
            m_hiddenByUser = false;
            m_dialogWidget->show();
            Activate(TopmostProgramWindow());
        }
        break;
    case FuzzAction::Minimize:
        // Skipped while hidden by Hide, because showMinimized would also show the window.
        if (m_dialogWidget && !m_hiddenByUser) {
            m_dialogWidget->showMinimized();
            // The window manager gives the focus to the next window.
            Activate(m_otherProgram.get());
        }
        break;
    case FuzzAction::Restore:
        if (m_dialogWidget && DialogMinimized()) {
            m_dialogWidget->showNormal();
            Activate(TopmostProgramWindow());
        }
        break;
    case FuzzAction::CloseRequest:
        // sendEvent returns only after the program has handled the close, including any modal loop
        // that handling opens.
        if (QWindow* window = TopmostProgramWindow()) {
            QCloseEvent close;
            QCoreApplication::sendEvent(window, &close);
        }
        break;
    }
    // Runs after every event, including those that closed or hid the focused window.
    RevertFocus();
}

void WindowSystem::MovePointer(QPoint global)
{
    // The window system reports no move to where the pointer is already.
    if (global == m_pointer) {
        return;
    }
    m_pointer = global;
    // Every move advances the time by a full gap, so two presses with a move between them never
    // form a double click.
    s_timestamp += kMouseEventGap;
    // Buttons that went down on the desktop keep the pointer the desktop's until all are up: no
    // moves are sent, and Enter and Leave wait for the release.
    if (m_buttons != Qt::NoButton && m_pressOnDesktop) {
        return;
    }
    // Implicit grab: moves go to the press window while it stays usable. If it went away, moves go
    // to whatever is under the pointer.
    if (m_buttons != Qt::NoButton && m_pressWindow && Usable(m_pressWindow)) {
        SendMouse(m_pressWindow, QEvent::MouseMove, Qt::NoButton);
        return;
    }
    EnterUnderPointer();
    if (m_under) {
        SendMouse(m_under, QEvent::MouseMove, Qt::NoButton);
    }
}

// Leave for the window the pointer has left, Enter for the one it is over now.
void WindowSystem::EnterUnderPointer()
{
    // Recomputed on each call, so a window that opens or closes under a still pointer is noticed
    // on the next move, press or release.
    QWindow* under = WindowAt(m_pointer);
    if (under == m_under) {
        return;
    }
    // The QPointer copy skips Leave when the window is already destroyed, and m_under is already
    // null while the Leave handler runs.
    if (QPointer<QWindow> left = m_under) {
        m_under = nullptr;
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(left, &leave);
    }
    m_under = under;
    if (under != nullptr) {
        const QPointF local = under->mapFromGlobal(QPointF(m_pointer));
        // For a top-level window the local and scene positions coincide; the global position is
        // the pointer.
        QEnterEvent enter(local, local, QPointF(m_pointer));
        QCoreApplication::sendEvent(under, &enter);
    }
}

void WindowSystem::Press(Qt::MouseButton button)
{
    // A second press of a button already down is ignored.
    if (m_buttons & button) {
        return;
    }
    // Only the first button chooses the grab window and activates it; later buttons join the same
    // grab.
    if (m_buttons == Qt::NoButton) {
        EnterUnderPointer();
        m_pressWindow = m_under;
        m_pressOnDesktop = m_under == nullptr;
        // A window blocked by the message box activates the box instead, as the window managers do.
        if (m_pressWindow == DialogWindow()) {
            // With no box open, this simply activates the calculator.
            Activate(TopmostProgramWindow());
        } else if (m_pressWindow && !IsPopup(*m_pressWindow)) {
            // A press on the other program's window activates it, taking the focus from the
            // program; presses on menus activate nothing.
            Activate(m_pressWindow);
        }
    }
    m_buttons |= button;
    // The press is dropped when it lands on the desktop or the grab window is no longer usable.
    if (m_pressWindow && Usable(m_pressWindow)) {
        SendMouse(m_pressWindow, QEvent::MouseButtonPress, button);
    }
}

void WindowSystem::Release(Qt::MouseButton button)
{
    if (!(m_buttons & button)) {
        return;
    }
    // A release follows whatever came before it by the quick gap.
    m_buttons &= ~button;
    s_timestamp += kQuickGap;
    // A grab ends with its window: the release then goes where the pointer is.
    const QPointer<QWindow> target = m_pressWindow && Usable(m_pressWindow) ? m_pressWindow : m_under;
    // Read before the grab state is reset below.
    const bool onDesktop = m_pressOnDesktop;
    // The grab ends only when the last button is up: releasing one of two held buttons keeps it.
    if (m_buttons == Qt::NoButton) {
        m_pressWindow = nullptr;
        m_pressOnDesktop = false;
    }
    if (target && !onDesktop) {
        SendMouse(target, QEvent::MouseButtonRelease, button);
    }
    // Only now is the window under the pointer learnt, sending the Enter and Leave that were held
    // back during the grab.
    if (m_buttons == Qt::NoButton) {
        EnterUnderPointer();
    }
}

void WindowSystem::SendMouse(QWindow* window, QEvent::Type type, Qt::MouseButton button)
{
    const QPointF local = window->mapFromGlobal(QPointF(m_pointer));
    // m_buttons already reflects this event: it includes the button on a press and excludes it on
    // a release. The modifiers are the toolkit's current ones.
    qt_handleMouseEvent(window, local, QPointF(m_pointer), m_buttons, button, type,
                        QGuiApplication::keyboardModifiers(), static_cast<int>(s_timestamp));
}

void WindowSystem::SendKey(const FuzzEvent& event)
{
    // With the focus outside the program, the whole key is dropped, modifiers included.
    QWindow* window = KeyboardWindow();
    if (window == nullptr) {
        return;
    }
    // The event's own text takes precedence over the layout's. For example, Key_A with Shift and
    // no text types "A".
    const QString text = event.text.isEmpty() ? KeyText(event.key, event.modifiers) : event.text;
    // A QPointer, because a modifier press may close the window before the main key is sent.
    const QPointer<QWindow> target = window;
    const Qt::KeyboardModifiers modifiers = event.modifiers;
    // Modifier keys go down first and come up last, each telling the ones held.
    struct Modifier {
        Qt::KeyboardModifier flag;
        Qt::Key key;
    };
    static constexpr Modifier kModifiers[] = {
        {Qt::ShiftModifier, Qt::Key_Shift}, {Qt::ControlModifier, Qt::Key_Control}, {Qt::AltModifier, Qt::Key_Alt}};
    // Each modifier press carries only the modifiers already down. Shift+Ctrl sends Shift with
    // none, then Control with Shift.
    Qt::KeyboardModifiers held;
    for (const Modifier& modifier : kModifiers) {
        if (target && (modifiers & modifier.flag)) {
            qt_handleKeyEvent(target, QEvent::KeyPress, modifier.key, held);
            held |= modifier.flag;
        }
    }
    if (target) {
        // The main key carries all its modifiers, Meta included, though no Meta key press is sent.
        qt_handleKeyEvent(target, QEvent::KeyPress, event.key, modifiers, text);
    }
    // The press may have closed the window: the release goes where the focus is now.
    if (QWindow* now = KeyboardWindow()) {
        qt_handleKeyEvent(now, QEvent::KeyRelease, event.key, modifiers, text);
    }
    // Modifiers come up in reverse order, each release carrying the ones still held after it. Each
    // release goes to the current focus window, since it may have changed.
    for (auto modifier = std::rbegin(kModifiers); modifier != std::rend(kModifiers); ++modifier) {
        if (modifiers & modifier->flag) {
            held &= ~modifier->flag;
            if (QWindow* now = KeyboardWindow()) {
                qt_handleKeyEvent(now, QEvent::KeyRelease, modifier->key, held);
            }
        }
    }
}

// An input method gives its text only to a widget that takes input-method text.
void WindowSystem::Commit(const QString& text)
{
    // No text is committed while the other program, or no usable window, has the focus.
    if (KeyboardWindow() == nullptr) {
        return;
    }
    QObject* focus = QGuiApplication::focusObject();
    if (focus == nullptr) {
        return;
    }
    // Asks the focus object whether it accepts input-method text; one that does not gets nothing.
    QInputMethodQueryEvent query(Qt::ImEnabled);
    QCoreApplication::sendEvent(focus, &query);
    if (!query.value(Qt::ImEnabled).toBool()) {
        return;
    }
    // A commit with no preedit text, so the text arrives in one piece.
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QCoreApplication::sendEvent(focus, &commit);
}

// The window system activates at once; the program hears of it before the next event.
void WindowSystem::Activate(QWindow* window)
{
    // A missing, unusable or already focused window is left alone, which avoids a needless run of
    // the event loop.
    if (window == nullptr || !Usable(window) || window == QGuiApplication::focusWindow()) {
        return;
    }
    window->requestActivate();
    // Runs the pending events, so the program has handled the activation before Deliver goes on.
    QCoreApplication::processEvents();
}

void WindowSystem::RevertFocus()
{
    QWindow* focus = QGuiApplication::focusWindow();
    // Focus on the other program stays where it is. Only a missing, hidden or minimized focus
    // window hands the focus to the topmost program window.
    if (focus == m_otherProgram.get() || Usable(focus)) {
        return;
    }
    Activate(TopmostProgramWindow());
}
