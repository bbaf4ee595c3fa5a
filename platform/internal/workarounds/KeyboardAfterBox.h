#pragma once

class QWidget;

// Without it, on an X server with no window manager, the keys typed after a
// message box closed were lost: the X server gives the keyboard focus to the
// root window when the focused window goes, and the toolkit does not take it
// back for the window the box belonged to. It shows on X11 alone (Xvfb, or any
// X server without a window manager), with Qt 6.4 (6.8 untried without it); a
// window manager, and on Wayland the compositor, hand the keyboard back
// themselves. e2e.message_box.bare fails without it. It can go when the toolkit
// activates a modal box's parent again as the box closes.
//
// Gives the keyboard back to owner, the window the closed box belonged to,
// where the window system is X11; owner may be null or gone.
void GiveKeyboardBackAfterBox(QWidget* owner);
