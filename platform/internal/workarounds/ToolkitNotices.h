#pragma once

// Lines the toolkit writes on stderr about what neither the program nor its
// user causes or can act on; the program otherwise prints nothing.
// - Its bridge to the accessibility bus, about a screen reader: one listens
//   for an event the bridge never sends ("Subscription string not handled:
//   "Window:Destroy:"", Qt 6.8 with Orca 48), or answered a key later than the
//   bridge waits (0.1 s) ("QSpiApplication::keyEventError ... NoReply", Qt 6.4).
// - Its font database, for text in a script a font lacks the tables to shape
//   (Mongolian, for one): a line for every installed font it tries, "OpenType
//   support missing for "DejaVu Sans", script 11" (Qt 6.4 a warning, Qt 6.8
//   information). The text is drawn all the same, by a font that has them.
// - Its bus library, for a call from another program that names no method of
//   the program's objects ("QDBusConnection: couldn't handle call to ..., no
//   slot matched", "Could not find slot ...", Qt 6.8). The caller is answered
//   with the bus's error all the same.
// Each can go when the toolkit no longer writes it by default; the tests that
// show them are named in README.md. QuietToolkitNotices keeps exactly these
// lines off stderr; every other message goes on to the handler installed
// before the last call. Call it before the application object exists.
void QuietToolkitNotices();

#include <QtGlobal>

class QString;

// Whether a message, by its type, logging category and text, is one of these
// notices: what QuietToolkitNotices keeps back.
bool IsToolkitNotice(QtMsgType type, const char* category, const QString& message);
