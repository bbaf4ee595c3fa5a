#pragma once

#include <string>

// Without it a display that refused the toolkit as it started (a server that
// went between the probe and the toolkit) ended in the toolkit's lines and an
// abort, and a display that went away while the window was open ended in the
// toolkit's exit(1), running the exit handlers of a half-alive toolkit. It
// shows with Qt 6.4 (6.8 untried without it), X11 and Wayland. e2e.no_display
// fails without it (the display going away while the program runs). It can go
// when the toolkit reports a lost or refused display to the program instead of
// ending it.
//
// While a watch exists the toolkit's messages pass through it:
// - during the start (until StartEnded) they are held back. A fatal one
//   after the toolkit said that it could not open the display, or the
//   connection breaking, prints `program: cannot connect to display "name"`
//   instead and ends the process on the spot with status 1, without an
//   abort. Any other fatal one is printed after the held-back ones and ends
//   the process the same way.
// - afterwards, the toolkit's news that the connection broke prints
//   `program: lost the connection to display "name"` and ends the process on
//   the spot with status 1, before the toolkit's own exit.
// Every other message goes on to the handler that was there before. What
// the toolkit says on these occasions is its own private text, which the
// tests in tests/platform/start check against the installed toolkit.
// One watch exists at a time.
class DisplayFailureWatch final {
public:
    DisplayFailureWatch(std::string program, std::string display);
    ~DisplayFailureWatch();
    DisplayFailureWatch(const DisplayFailureWatch&) = delete;
    DisplayFailureWatch& operator=(const DisplayFailureWatch&) = delete;

    // The toolkit has started: the messages held back are passed on.
    void StartEnded();
};
