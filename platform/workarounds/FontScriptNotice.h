#pragma once

// Text in a script that a font lacks the tables to shape (Mongolian, for
// one) has the toolkit try each installed font in turn, and write a line on
// stderr for every font that lacks them: "OpenType support missing for
// "DejaVu Sans", script 11". The text is still drawn, by the first font that
// has them; a user who pastes such text can do nothing about the lines.
//
// Shows in Qt 6.4 (a warning) and Qt 6.8 (an information line of
// qt.text.font.db), on every display. Without it a11y.bus-fuzz and the
// dialog fuzzer fail on the program's stderr. It can go when the toolkit no
// longer writes the line by default.
//
// QuietFontScriptNotice keeps exactly these lines off stderr; every other
// message goes on to the handler installed before.
void QuietFontScriptNotice();
