#pragma once

// The toolkit's bridge to the accessibility bus warns on stderr about what a
// screen reader does that the program neither causes nor can change, and
// that no user can act on:
// - a screen reader listens for an event the bridge never sends ("Subscription
//   string not handled: "Window:Destroy:"", from Qt 6.8 on, with Orca 48);
// - a screen reader answered a key later than the bridge waits (0.1 s), so the
//   key went on without the answer ("QSpiApplication::keyEventError ...
//   NoReply", Qt 6.4), and its late answer found no key waiting.
// QuietBridgeChatter keeps exactly these off stderr; every other message, the
// bridge's included, goes on to the handler installed before.
void QuietBridgeChatter();
