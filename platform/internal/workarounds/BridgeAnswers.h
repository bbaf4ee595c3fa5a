#pragma once

#include "platform/internal/workarounds/BridgeCalls.h"

class QAccessibleInterface;
class QDBusConnection;
class QDBusMessage;

// What the gate answers in place of the toolkit's bridge (see BridgeCalls::
// Answer): edits of text, actions and focus requests are answered at once and
// carried out from the event loop, on the object if it is still there and no
// modal window blocks it; offsets are clamped to the text; a range's extents
// come from its first and last characters. The call's signature and the range
// of its last argument are checked already.
void AnswerInPlaceOfBridge(BridgeCalls::Answer answer, QAccessibleInterface& object, const QDBusMessage& message,
                           const QDBusConnection& connection);
