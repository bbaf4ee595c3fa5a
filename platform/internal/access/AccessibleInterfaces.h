#pragma once

// Puts the program's own accessible interfaces ahead of the toolkit's, which
// name a plain top-level widget a filler and whose edit fields answer some
// requests for a piece of text by never returning:
// - a top-level widget made as a dialog window is a dialog;
// - a one-line edit field is a FieldAccessible;
// - a radio button is a RadioAccessible, labelled by its group box;
// - an announcer is a status bar, and its message a notification.
// Call once the application object exists: interfaces installed before it
// come after the toolkit's. Calling again changes nothing.
void InstallAccessibleInterfaces();
