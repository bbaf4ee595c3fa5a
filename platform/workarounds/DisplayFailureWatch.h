#pragma once

#include <string>

// Turns the toolkit's failure to reach the display into the program's one
// line and status 1. Left alone, the toolkit aborts after lines of its own
// when its platform cannot open the display as it starts, and when the
// connection breaks later it calls exit(1), which runs the exit handlers of a
// half-alive toolkit. While a watch exists the toolkit's messages pass
// through it:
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
