#pragma once

class QObject;

// The toolkit's bridge to the accessibility bus once it has joined, else null.
// The toolkit keeps it private: the bridge registers itself on a connection of
// its own, named "a11y", as the device event controller.
QObject* ToolkitBridge();

// Switches the toolkit's accessibility on or off through the bridge's own
// slot, enabledChanged(bool); false when there is no bridge or no slot.
bool SwitchToolkit(bool on);
